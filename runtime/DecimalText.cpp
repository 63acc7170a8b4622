#include "DecimalText.h"

#include "DoubleChars.h"
#include "Errors.h"
#include "NumberSettings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>

namespace {

bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }

// Exponents are bounded by 500 and texts by memory, so this can neither overflow nor wrap.
constexpr int kExponentStopsAt = 500;

// Significant digits kept for the conversion. A double needs at most 767 to round correctly;
// the digits beyond are replaced by a single non-zero "sticky" digit when any of them is not
// zero, which keeps the rounding exact and the work linear.
constexpr std::size_t kKeptDigits = 800;

// The mantissa as an integer digit string with a power of ten, ready for from_chars.
class TNormalisedNumber {
public:
    explicit TNormalisedNumber(const TDecimalTextParts& parts);

    bool IsZero() const noexcept { return length_ == 0; }
    /// Whether the value rounds to a finite extended-precision number (below about 1.19E4932).
    bool WithinExtendedRange() const noexcept;
    /// The power of ten of the first significant digit.
    std::int64_t ScientificExponent() const noexcept { return scientificExponent_; }
    std::errc Convert(double& value) const noexcept;

private:
    void Append(std::string_view digits) noexcept;

    std::array<char, kKeptDigits + 2> digits_; // only the first length_ are meaningful
    std::size_t length_ = 0;
    std::size_t leadingZeros_ = 0; // skipped before the first significant digit
    bool truncatedNonZero_ = false;
    std::int64_t scientificExponent_ = 0;
};

TNormalisedNumber::TNormalisedNumber(const TDecimalTextParts& parts)
{
    Append(parts.IntegerDigits);
    Append(parts.FractionDigits);
    if (IsZero())
        return;
    const auto integerCount = static_cast<std::int64_t>(parts.IntegerDigits.size());
    scientificExponent_ = integerCount - static_cast<std::int64_t>(leadingZeros_) - 1 + parts.Exponent;
    if (truncatedNonZero_)
        digits_[length_++] = '1';
}

void TNormalisedNumber::Append(std::string_view digits) noexcept
{
    for (char c : digits) {
        if (length_ == 0 && c == '0') {
            ++leadingZeros_;
            continue;
        }
        if (length_ < kKeptDigits)
            digits_[length_++] = c;
        else if (c != '0')
            truncatedNonZero_ = true;
    }
}

// The extended (80-bit) range ends where rounding to nearest would give infinity: at
// (2 - 2^-64) × 2^16383, whose digits begin as below. Decided in decimal, so that no platform's
// long double (64 bits on some) or from_chars can change the answer.
constexpr std::int64_t kExtendedLimitExponent = 4932;
constexpr std::string_view kExtendedLimitDigits = "1189731495357231765053511589829488667966254004695567218956499277";

bool TNormalisedNumber::WithinExtendedRange() const noexcept
{
    if (scientificExponent_ != kExtendedLimitExponent)
        return scientificExponent_ < kExtendedLimitExponent;
    const std::string_view digits(digits_.data(), length_);
    // A text that agrees with all the limit's digits given here lies beyond any that matters.
    return digits.substr(0, kExtendedLimitDigits.size()) < kExtendedLimitDigits;
}

std::errc TNormalisedNumber::Convert(double& value) const noexcept
{
    // "<digits>e<power>" needs no decimal point, so no locale can interfere.
    std::array<char, kKeptDigits + 32> text;
    char* end = std::copy(digits_.data(), digits_.data() + length_, text.data());
    *end++ = 'e';
    const std::int64_t power = scientificExponent_ - static_cast<std::int64_t>(length_) + 1;
    end = std::to_chars(end, text.data() + text.size(), power).ptr;
    return ReadDoubleChars(text.data(), end, value);
}

// Beyond these the value is certainly out of the extended range, or certainly zero; the bounds
// also keep the exponent text short.
constexpr std::int64_t kBeyondExtendedExponent = 5000;
constexpr std::int64_t kBelowExtendedExponent = -5000;

TDecimalTextReading Signed(bool negative, double magnitude) noexcept
{
    return {TDecimalTextStatus::Number, negative ? -magnitude : magnitude};
}

// The most common case, amounts and rates of a few digits: up to 15 digits form an integer that
// a double holds exactly, and so does every power of ten up to 10^22, so one correctly rounded
// division or multiplication gives the nearest double, the same one from_chars finds (Clinger's
// fast path).
constexpr std::size_t kFastPathDigits = 15;
constexpr std::int64_t kExactPowersOfTen = 22;
constexpr std::array<double, kExactPowersOfTen + 1> kPowersOfTen = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22,
};

bool ReadFewDigits(const TDecimalTextParts& parts, double& magnitude) noexcept
{
    if (parts.IntegerDigits.size() + parts.FractionDigits.size() > kFastPathDigits)
        return false;
    const std::int64_t power = parts.Exponent - static_cast<std::int64_t>(parts.FractionDigits.size());
    if (power < -kExactPowersOfTen || power > kExactPowersOfTen)
        return false;
    const auto exact = static_cast<double>(MantissaAsInteger(parts));
    magnitude = power < 0 ? exact / kPowersOfTen[static_cast<std::size_t>(-power)]
                          : exact * kPowersOfTen[static_cast<std::size_t>(power)];
    return true;
}

// The common case: a short text goes to from_chars as it is, with the separator made a point.
// Returns false when from_chars finds the value out of range, which the long way sorts out.
constexpr std::size_t kShortText = 64;

bool ReadShortText(const TDecimalTextParts& parts, double& magnitude) noexcept
{
    std::array<char, kShortText> text;
    const std::string_view number = parts.Unsigned;
    std::copy(number.begin(), number.end(), text.begin());
    if (parts.HasSeparator)
        text[parts.IntegerDigits.size()] = '.';
    return ReadDoubleChars(text.data(), text.data() + number.size(), magnitude) == std::errc();
}

} // namespace

bool IsBlankText(std::string_view text) noexcept
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

std::uint64_t MantissaAsInteger(const TDecimalTextParts& parts) noexcept
{
    std::uint64_t digits = 0;
    for (char c : parts.IntegerDigits)
        digits = digits * 10 + static_cast<unsigned>(c - '0');
    for (char c : parts.FractionDigits)
        digits = digits * 10 + static_cast<unsigned>(c - '0');
    return digits;
}

TDecimalTextParts SplitDecimalText(std::string_view text, char decimalSeparator) noexcept
{
    TDecimalTextParts parts;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        parts.Negative = text[i++] == '-';
    const std::size_t integerStart = i;
    while (i < n && IsDigit(text[i]))
        ++i;
    parts.IntegerDigits = text.substr(integerStart, i - integerStart);
    if (i < n && text[i] == decimalSeparator) {
        parts.HasSeparator = true;
        const std::size_t fractionStart = ++i;
        while (i < n && IsDigit(text[i]))
            ++i;
        parts.FractionDigits = text.substr(fractionStart, i - fractionStart);
    }
    if (parts.IntegerDigits.empty() && !parts.HasSeparator)
        return parts;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        int exponent = 0;
        while (i < n && IsDigit(text[i]) && exponent < kExponentStopsAt)
            exponent = exponent * 10 + (text[i++] - '0');
        parts.Exponent = negativeExponent ? -exponent : exponent;
    }
    parts.Unsigned = text.substr(integerStart, i - integerStart);
    while (i < n && text[i] == ' ')
        ++i;
    parts.Valid = i == n;
    return parts;
}

TDecimalTextReading ReadDecimalText(std::string_view text, char decimalSeparator) noexcept
{
    const TDecimalTextParts parts = SplitDecimalText(text, decimalSeparator);
    if (!parts.Valid)
        return {TDecimalTextStatus::NotDecimalText, 0.0};
    if (parts.IntegerDigits.empty() && parts.FractionDigits.empty())
        return Signed(parts.Negative, 0.0); // a lone separator
    if (double magnitude = 0.0; ReadFewDigits(parts, magnitude))
        return Signed(parts.Negative, magnitude);
    if (double magnitude = 0.0; parts.Unsigned.size() <= kShortText && ReadShortText(parts, magnitude))
        return Signed(parts.Negative, magnitude);
    const TNormalisedNumber number(parts);
    if (number.IsZero() || number.ScientificExponent() < kBelowExtendedExponent)
        return Signed(parts.Negative, 0.0);
    if (number.ScientificExponent() > kBeyondExtendedExponent)
        return {TDecimalTextStatus::NotDecimalText, 0.0};
    double value = 0.0;
    if (number.Convert(value) == std::errc())
        return Signed(parts.Negative, value);
    if (number.ScientificExponent() < 0)
        return Signed(parts.Negative, 0.0); // underflow: quietly zero
    if (number.WithinExtendedRange())
        return {TDecimalTextStatus::TooLargeForDouble, 0.0};
    return {TDecimalTextStatus::NotDecimalText, 0.0};
}

void ThrowNotDecimalText(std::string_view text)
{
    throw EConvertError("'" + std::string(text) + "' ist kein gültiger Gleitkommawert");
}

double DecimalTextToDouble(std::string_view text, char decimalSeparator)
{
    const TDecimalTextReading reading = ReadDecimalText(text, decimalSeparator);
    switch (reading.Status) {
    case TDecimalTextStatus::Number:
        return reading.Value;
    case TDecimalTextStatus::TooLargeForDouble:
        throw EOverflow();
    case TDecimalTextStatus::NotDecimalText:
        break;
    }
    ThrowNotDecimalText(text);
}

double DecimalTextToDouble(std::string_view text)
{
    return DecimalTextToDouble(text, NumberSettings().DecimalSeparator);
}
