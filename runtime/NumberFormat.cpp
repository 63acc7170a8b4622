#include "NumberFormat.h"

#include "DoubleChars.h"
#include "NumberLayout.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace {

constexpr int kAmountDecimals = 2;
constexpr double kAmountIntegerLimit = 1e18; // exact in binary: the first 19-digit value

// A finite non-zero magnitude as mantissa × 2^exponent, exactly.
struct TBinaryValue {
    std::uint64_t Mantissa;
    int Exponent;
};

// The mantissa as 53 bits.
TBinaryValue Decompose(double magnitude) noexcept
{
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent);
    return {static_cast<std::uint64_t>(std::ldexp(fraction, 53)), exponent - 53};
}

// The mantissa odd.
TBinaryValue OddDecomposition(double magnitude) noexcept
{
    const TBinaryValue binary = Decompose(magnitude);
    const int zeros = std::countr_zero(binary.Mantissa);
    return {binary.Mantissa >> zeros, binary.Exponent + zeros};
}

// True when cutting the exact decimal expansion of `magnitude` after `keptFractionDigits`
// fractional places (negative: into the integer part) drops exactly a half. std::to_chars
// rounds such ties to even, where we round away from zero.
bool IsHalfwayCut(double magnitude, int keptFractionDigits) noexcept
{
    if (magnitude == 0.0)
        return false;
    const TBinaryValue binary = OddDecomposition(magnitude);
    if (binary.Exponent < 0) {
        // odd × 2^-k has exactly k fractional decimal digits, the last one a 5.
        return -binary.Exponent == keptFractionDigits + 1;
    }
    // An integer: the dropped digits are 50…0 exactly when it is 2^(k-1) × 5^k × an odd number.
    const int dropped = -keptFractionDigits;
    if (dropped < 1 || dropped > 22 || binary.Exponent != dropped - 1)
        return false;
    std::uint64_t powerOfFive = 1;
    for (int i = 0; i < dropped; ++i)
        powerOfFive *= 5;
    return binary.Mantissa % powerOfFive == 0;
}

// Adds one unit in the last digit of a digit string that may contain a decimal point.
// Returns false when the carry ran out of the string ("99,9" became "00,0").
bool IncrementLastDigit(std::string& digits) noexcept
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it < '0' || *it > '9')
            continue;
        if (*it != '9') {
            ++*it;
            return true;
        }
        *it = '0';
    }
    return false;
}

using TCharBuffer = std::array<char, 400>; // fixed notation of 1e18 needs far less

std::string ToChars(double magnitude, std::chars_format format, int precision)
{
    TCharBuffer buffer;
    const auto result = WriteDoubleChars(buffer.data(), buffer.data() + buffer.size(), magnitude, format, precision);
    return std::string(buffer.data(), result.ptr);
}

std::string SpecialValueText(double value)
{
    if (std::isnan(value))
        return "NAN";
    return std::signbit(value) ? "-INF" : "INF";
}

// The usual amounts, below 10^12 with at most six decimals, are rounded in integers: the double
// is mantissa × 2^exponent exactly, and the units of 10^-decimals wanted are
// mantissa × 10^decimals / 2^-exponent, rounded up exactly when the first bit shifted out is set.
constexpr double kIntegerFixedLimit = 1e12;
constexpr int kIntegerFixedDecimals = 6;

// a × b as two 64-bit halves, without a 128-bit type.
struct TWideProduct {
    std::uint64_t High;
    std::uint64_t Low;
};

TWideProduct Multiply(std::uint64_t a, std::uint64_t b) noexcept
{
    const std::uint64_t aLow = a & 0xFFFFFFFFu, aHigh = a >> 32;
    const std::uint64_t bLow = b & 0xFFFFFFFFu, bHigh = b >> 32;
    const std::uint64_t lowLow = aLow * bLow;
    const std::uint64_t middle = aHigh * bLow + (lowLow >> 32);
    const std::uint64_t middle2 = aLow * bHigh + (middle & 0xFFFFFFFFu);
    return {aHigh * bHigh + (middle >> 32) + (middle2 >> 32), (middle2 << 32) | (lowLow & 0xFFFFFFFFu)};
}

bool Bit(const TWideProduct& value, int index) noexcept
{
    if (index >= 128)
        return false;
    return index < 64 ? ((value.Low >> index) & 1) != 0 : ((value.High >> (index - 64)) & 1) != 0;
}

std::uint64_t ShiftedRight(const TWideProduct& value, int shift) noexcept
{
    if (shift >= 128)
        return 0;
    if (shift >= 64)
        return value.High >> (shift - 64);
    return shift == 0 ? value.Low : (value.Low >> shift) | (value.High << (64 - shift));
}

std::string FixedFromUnits(std::uint64_t units, int decimals)
{
    std::string digits = std::to_string(units);
    const auto fraction = static_cast<std::size_t>(decimals);
    if (digits.size() <= fraction)
        digits.insert(0, fraction + 1 - digits.size(), '0');
    if (fraction > 0)
        digits.insert(digits.size() - fraction, 1, '.');
    return digits;
}

std::uint64_t RoundedUnits(double magnitude, int decimals) noexcept
{
    if (magnitude == 0.0)
        return 0;
    std::uint64_t scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    const TBinaryValue binary = Decompose(magnitude);
    if (binary.Exponent >= 0)
        return (binary.Mantissa << binary.Exponent) * scale;
    const TWideProduct product = Multiply(binary.Mantissa, scale);
    const int shift = -binary.Exponent;
    return ShiftedRight(product, shift) + (Bit(product, shift - 1) ? 1 : 0);
}

// "IIII.FF" for the magnitude, rounded half away from zero.
std::string FixedDigits(double magnitude, int decimals)
{
    if (magnitude < kIntegerFixedLimit && decimals <= kIntegerFixedDecimals)
        return FixedFromUnits(RoundedUnits(magnitude, decimals), decimals);
    if (!IsHalfwayCut(magnitude, decimals))
        return ToChars(magnitude, std::chars_format::fixed, decimals);
    std::string exact = ToChars(magnitude, std::chars_format::fixed, decimals + 1);
    exact.pop_back(); // the 5
    if (!IncrementLastDigit(exact))
        exact.insert(exact.begin(), '1');
    return exact;
}

TSignificantDigits SplitScientific(std::string_view text)
{
    const std::size_t e = text.find('e');
    TSignificantDigits result{std::string(text.substr(0, e)), 0};
    if (result.Digits.size() > 1)
        result.Digits.erase(1, 1); // the '.'
    std::string_view exponent = text.substr(e + 1);
    if (exponent.front() == '+')
        exponent.remove_prefix(1);
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), result.Exponent);
    return result;
}

TSignificantDigits RoundedSignificantDigits(double magnitude, int count)
{
    TSignificantDigits rounded = SplitScientific(ToChars(magnitude, std::chars_format::scientific, count - 1));
    // When to_chars carried into a new power of ten, its result already rounded away from
    // zero, and the halfway test below cannot hold for the shifted position.
    if (!IsHalfwayCut(magnitude, count - 1 - rounded.Exponent))
        return rounded;
    TSignificantDigits exact = SplitScientific(ToChars(magnitude, std::chars_format::scientific, count));
    exact.Digits.pop_back(); // the 5
    if (!IncrementLastDigit(exact.Digits)) {
        exact.Digits.insert(exact.Digits.begin(), '1');
        exact.Digits.pop_back();
        ++exact.Exponent;
    }
    return exact;
}

} // namespace

std::string FormatGeneral(double value, int significantDigits, char decimalSeparator)
{
    if (!std::isfinite(value))
        return SpecialValueText(value);
    if (value == 0.0)
        return "0";
    return LayoutGeneral(std::signbit(value), RoundedSignificantDigits(std::fabs(value), significantDigits),
                         significantDigits, decimalSeparator);
}

std::string FormatFull(double value, char decimalSeparator)
{
    return FormatGeneral(value, kFullSignificantDigits, decimalSeparator);
}

std::string FormatFull(double value) { return FormatFull(value, NumberSettings().DecimalSeparator); }

std::string FormatFixed(double value, int decimals, char decimalSeparator, std::optional<char> thousandSeparator)
{
    if (!std::isfinite(value))
        return SpecialValueText(value);
    const double magnitude = std::fabs(value);
    if (magnitude >= kAmountIntegerLimit)
        return FormatGeneral(value, kAmountMaxIntegerDigits, decimalSeparator);
    const std::string digits = FixedDigits(magnitude, decimals);
    const std::size_t point = std::min(digits.find('.'), digits.size());
    const std::string_view integerDigits = std::string_view(digits).substr(0, point);
    const std::string_view fraction = std::string_view(digits).substr(std::min(point + 1, digits.size()));
    return LayoutFixed(std::signbit(value), integerDigits, fraction, decimalSeparator, thousandSeparator);
}

std::string FormatAmount(double value, const TNumberSettings& settings)
{
    return FormatFixed(value, kAmountDecimals, settings.DecimalSeparator, settings.ThousandSeparator);
}

std::string FormatAmount(double value) { return FormatAmount(value, NumberSettings()); }
