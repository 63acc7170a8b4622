#include "ExactDecimal.h"

#include "NumberLayout.h"

#include <cstdint>
#include <type_traits>

namespace {

// The digit positions that an exact decimal may use (see the header).
constexpr std::int64_t kHighestPosition = 18;
constexpr std::int64_t kLowestPosition = -36;

// The significant digits of the mantissa as one integer, gathered in one pass: zeros are held
// back until a non-zero digit shows they are inside the significant part.
struct TSignificantPart {
    std::uint64_t Digits = 0;      // from the first non-zero digit to the last one
    std::int64_t First = -1;       // index of the first non-zero digit; -1 when all are zero
    std::int64_t Last = -1;        // index of the last one
    std::int64_t PendingZeros = 0; // zeros since the last non-zero digit
    bool TooLong = false;

    void Take(char digit, std::int64_t index) noexcept
    {
        if (digit == '0') {
            ++PendingZeros;
            return;
        }
        if (First < 0)
            First = index;
        else if (index - First + 1 > kExactSignificantDigits)
            TooLong = true;
        if (!TooLong) {
            for (; PendingZeros > 0 && First != index; --PendingZeros)
                Digits *= 10;
            Digits = Digits * 10 + static_cast<unsigned>(digit - '0');
        }
        PendingZeros = 0;
        Last = index;
    }
};

// Most amounts have 18 digits or fewer in all: they fit a 64-bit integer as written, and only
// the zeros at either end need counting.
bool ShortSignificantPart(const TDecimalTextParts& parts, TSignificantPart& part) noexcept
{
    const std::size_t count = parts.IntegerDigits.size() + parts.FractionDigits.size();
    if (count > static_cast<std::size_t>(kExactSignificantDigits))
        return false;
    std::uint64_t digits = MantissaAsInteger(parts);
    if (digits == 0)
        return true;
    auto last = static_cast<std::int64_t>(count) - 1;
    for (; digits % 10 == 0; digits /= 10)
        --last;
    part.Digits = digits;
    part.Last = last;
    part.First = last + 1 - DecimalDigitCount(digits);
    return true;
}

TSignificantPart SignificantPart(const TDecimalTextParts& parts) noexcept
{
    TSignificantPart part;
    if (ShortSignificantPart(parts, part))
        return part;
    std::int64_t index = 0;
    for (char c : parts.IntegerDigits)
        part.Take(c, index++);
    for (char c : parts.FractionDigits)
        part.Take(c, index++);
    return part;
}

// Whether left × 10^leftPower ≥ right × 10^rightPower, for values whose scaled sizes are close
// enough that the smaller power can be lifted without overflow.
bool AtLeast(const TUInt256& left, int leftPower, const TUInt256& right, int rightPower)
{
    if (left.FitsIn128() && right.FitsIn128()) {
        if (leftPower >= rightPower) {
            const auto lifted = CheckedScale(left.Low, leftPower - rightPower);
            return !lifted || *lifted >= right.Low;
        }
        const auto lifted = CheckedScale(right.Low, rightPower - leftPower);
        return lifted && left.Low >= *lifted;
    }
    if (leftPower >= rightPower) {
        const auto lifted = CheckedScale(left, leftPower - rightPower);
        return !lifted || *lifted >= right;
    }
    const auto lifted = CheckedScale(right, rightPower - leftPower);
    return lifted && left >= *lifted;
}

// Whether the units go up by one, given the remainder of their division. Half away from zero:
// a remainder of half the divisor or more. The recipient rule: a next digit that is not zero,
// that is ten remainders of at least the divisor.
template <typename TUnsigned>
constexpr bool RoundsUp(const TUnsigned& remainder, const TUnsigned& divisor, TRounding rounding) noexcept
{
    if (rounding == TRounding::HalfUp)
        return remainder >= divisor - remainder;
    if constexpr (std::is_same_v<TUnsigned, TUInt256>) {
        const TWideDivision tenth = WideDivide(divisor, TUInt128(10));
        return remainder >= tenth.Quotient + TUInt256(tenth.Remainder.IsZero() ? 0 : 1);
    } else {
        return remainder >= divisor / 10 + (divisor % 10 != 0 ? 1 : 0);
    }
}

// numerator / denominator rounded, in the narrowest type that holds both.
std::optional<TUInt128> RoundedQuotient(TUInt128 numerator, TUInt128 denominator, TRounding rounding) noexcept
{
    constexpr TUInt128 kWord = ~std::uint64_t(0);
    if (numerator <= kWord && denominator <= kWord) { // the common case, without a library call
        const auto n = static_cast<std::uint64_t>(numerator), d = static_cast<std::uint64_t>(denominator);
        return TUInt128(n / d + (RoundsUp(n % d, d, rounding) ? 1 : 0));
    }
    return numerator / denominator + (RoundsUp(numerator % denominator, denominator, rounding) ? 1 : 0);
}

std::optional<TUInt128> RoundedQuotient(const TUInt256& numerator, const TUInt256& denominator,
                                        TRounding rounding) noexcept
{
    const TWideDivision division = WideDivide(numerator, denominator);
    if (!division.Quotient.FitsIn128())
        return std::nullopt;
    if (!RoundsUp(division.Remainder, denominator, rounding))
        return division.Quotient.Low;
    if (division.Quotient.Low == ~TUInt128(0))
        return std::nullopt;
    return division.Quotient.Low + 1;
}

// Numerator × 10^shift / denominator (a negative shift lifts the denominator), in 128 bits
// where everything fits.
std::optional<TUInt128> ScaledRoundedQuotient(const TUInt256& numerator, TUInt128 denominator, int shift,
                                              TRounding rounding)
{
    if (numerator.FitsIn128()) {
        const auto scaled = CheckedScale(shift >= 0 ? numerator.Low : denominator, shift >= 0 ? shift : -shift);
        if (scaled)
            return shift >= 0 ? RoundedQuotient(*scaled, denominator, rounding)
                              : RoundedQuotient(numerator.Low, *scaled, rounding);
    }
    if (shift >= 0) {
        const auto scaled = CheckedScale(numerator, shift);
        return scaled ? RoundedQuotient(*scaled, TUInt256(denominator), rounding) : std::nullopt;
    }
    const auto scaled = CheckedScale(TUInt256(denominator), -shift);
    if (!scaled) {
        // A denominator beyond 2^256 is more than twice any numerator below 2^255: no units, and
        // the next digit is not zero only when the numerator reaches a tenth of the denominator.
        if (numerator.High >> 127 != 0)
            return std::nullopt;
        if (rounding == TRounding::HalfUp || numerator.IsZero())
            return TUInt128(0);
        const auto tenth = CheckedScale(TUInt256(denominator), -shift - 1);
        return TUInt128(tenth && numerator >= *tenth ? 1 : 0);
    }
    return RoundedQuotient(numerator, *scaled, rounding);
}

// Fits the significant digits into the exponent range by shrinking the exponent; only the
// carry of a rounding (…999 up to 1000…) can need it.
TSignificantDigits SignificantFromUnits(TUInt128 units, int significantDigits, int leadingPosition)
{
    std::string digits = DecimalDigits(units);
    if (static_cast<int>(digits.size()) > significantDigits) {
        digits.pop_back(); // the carry made 10…0: one digit more, one power higher
        ++leadingPosition;
    }
    return {digits, leadingPosition};
}

} // namespace

std::optional<TExactDecimal> ExactDecimalFromParts(const TDecimalTextParts& parts)
{
    if (!parts.Valid)
        return std::nullopt;
    TExactDecimal value;
    value.Negative = parts.Negative;
    const TSignificantPart part = SignificantPart(parts);
    if (part.First < 0)
        return value; // zero, at any exponent
    if (part.TooLong)
        return std::nullopt;
    const auto integerCount = static_cast<std::int64_t>(parts.IntegerDigits.size());
    const std::int64_t highest = integerCount - 1 - part.First + parts.Exponent;
    const std::int64_t lowest = integerCount - 1 - part.Last + parts.Exponent;
    if (highest > kHighestPosition || lowest < kLowestPosition)
        return std::nullopt;
    value.Significand = part.Digits;
    value.Exponent = static_cast<int>(lowest);
    return value;
}

std::optional<TUInt128> RoundedUnits(const TExactQuotient& quotient, int position, TRounding rounding)
{
    return ScaledRoundedQuotient(quotient.Numerator, quotient.Denominator, quotient.Exponent - position, rounding);
}

int LeadingPosition(const TExactQuotient& quotient)
{
    const int numeratorDigits = DecimalDigitCount(quotient.Numerator);
    const int denominatorDigits = DecimalDigitCount(quotient.Denominator);
    // The magnitude over 10^estimate lies between 1/10 and 10.
    const int estimate = numeratorDigits - denominatorDigits + quotient.Exponent;
    const bool reachesEstimate =
        AtLeast(quotient.Numerator, denominatorDigits, TUInt256(quotient.Denominator), numeratorDigits);
    return reachesEstimate ? estimate : estimate - 1;
}

std::optional<std::string> FormatExactGeneral(const TExactQuotient& quotient, int significantDigits,
                                              char decimalSeparator, TRounding rounding)
{
    if (quotient.IsZero())
        return "0";
    const int leading = LeadingPosition(quotient);
    const auto units = RoundedUnits(quotient, leading - significantDigits + 1, rounding);
    if (!units)
        return std::nullopt;
    return LayoutGeneral(quotient.Negative, SignificantFromUnits(*units, significantDigits, leading), significantDigits,
                         decimalSeparator);
}

bool AppendExactFixed(std::string& text, const TExactQuotient& quotient, int decimals, char decimalSeparator,
                      std::optional<char> thousandSeparator, TRounding rounding)
{
    const auto units = RoundedUnits(quotient, -decimals, rounding);
    if (!units)
        return false;
    std::string digits = DecimalDigits(*units);
    if (static_cast<int>(digits.size()) <= decimals)
        digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    const std::size_t integerCount = digits.size() - static_cast<std::size_t>(decimals);
    if (integerCount > static_cast<std::size_t>(kExactMaxResultIntegerDigits))
        return false;
    const std::string_view all(digits);
    AppendLayoutFixed(text, quotient.Negative, all.substr(0, integerCount), all.substr(integerCount), decimalSeparator,
                      thousandSeparator);
    return true;
}

std::optional<std::string> FormatExactFixed(const TExactQuotient& quotient, int decimals, char decimalSeparator,
                                            std::optional<char> thousandSeparator, TRounding rounding)
{
    std::string text;
    if (!AppendExactFixed(text, quotient, decimals, decimalSeparator, thousandSeparator, rounding))
        return std::nullopt;
    return text;
}
