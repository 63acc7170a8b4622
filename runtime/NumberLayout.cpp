/*
 * Turns digits that are already rounded into text; it never rounds. LayoutGeneral trims trailing
 * zeros, chooses fixed or scientific notation from the exponent and puts the minus in front.
 * LayoutFixed sizes a buffer and hands off to AppendLayoutFixed, which drops the sign for all-zero
 * digits and groups the integer part through AppendGrouped.
 */
#include "NumberLayout.h"

#include <cstdlib>

namespace {

// A separator goes before each digit that has a multiple of three digits to its right, but never
// before the first one: "1234567" gives a separator before the '2' (six to the right) and before
// the '5' (three), so "1.234.567". Without a separator the digits are copied as they are.
void AppendGrouped(std::string& text, std::string_view integerDigits, std::optional<char> separator)
{
    if (!separator) {
        text += integerDigits;
        return;
    }
    for (std::size_t i = 0; i < integerDigits.size(); ++i) {
        if (i > 0 && (integerDigits.size() - i) % 3 == 0)
            text += *separator;
        text += integerDigits[i];
    }
}

// Exponent -3 with digits "15" gives "0", the separator, two zeros and "15": "0,0015". Exponent 3
// with "15" fills up to four integer digits: "1500". Exponent 1 with "1234" splits after two
// digits: "12,34".
std::string FixedFromDigits(const TSignificantDigits& significant, char decimalSeparator)
{
    const std::string& digits = significant.Digits;
    if (significant.Exponent < 0)
        return std::string("0") + decimalSeparator + std::string(-significant.Exponent - 1, '0') + digits;
    const auto integerCount = static_cast<std::size_t>(significant.Exponent) + 1;
    if (digits.size() <= integerCount)
        return digits + std::string(integerCount - digits.size(), '0');
    return digits.substr(0, integerCount) + decimalSeparator + digits.substr(integerCount);
}

// Digits "15" with Exponent -7 give "1,5E-7", and a lone digit gets no separator ("1E15"). A
// positive exponent gets no plus sign.
std::string ScientificFromDigits(const TSignificantDigits& significant, char decimalSeparator)
{
    std::string text(1, significant.Digits.front());
    if (significant.Digits.size() > 1)
        text += decimalSeparator + significant.Digits.substr(1);
    text += 'E';
    if (significant.Exponent < 0)
        text += '-';
    text += std::to_string(std::abs(significant.Exponent));
    return text;
}

} // namespace

std::string LayoutGeneral(bool negative, TSignificantDigits digits, int significantDigits, char decimalSeparator)
{
    // At least one digit always stays, so ScientificFromDigits can always read a first digit.
    while (digits.Digits.size() > 1 && digits.Digits.back() == '0')
        digits.Digits.pop_back();
    // With 15 significant digits, 1e14 (exponent 14) is still written in fixed notation and 1e15
    // becomes "1E15". 0.0001 (exponent -4) is fixed and 0.00001 is scientific.
    const bool fixed = digits.Exponent >= -4 && digits.Exponent < significantDigits;
    const std::string sign = negative ? "-" : "";
    return sign + (fixed ? FixedFromDigits(digits, decimalSeparator) : ScientificFromDigits(digits, decimalSeparator));
}

void AppendLayoutFixed(std::string& text, bool negative, std::string_view integerDigits, std::string_view decimals,
                       char decimalSeparator, std::optional<char> thousandSeparator)
{
    // An empty digit run also counts as all zero. This keeps -0.001 rounded to "0" and "00" from
    // reading "-0,00".
    const bool allZero = integerDigits.find_first_not_of('0') == std::string_view::npos &&
                         decimals.find_first_not_of('0') == std::string_view::npos;
    if (negative && !allZero)
        text += '-';
    AppendGrouped(text, integerDigits, thousandSeparator);
    if (!decimals.empty()) {
        text += decimalSeparator;
        text += decimals;
    }
}

std::string LayoutFixed(bool negative, std::string_view integerDigits, std::string_view decimals, char decimalSeparator,
                        std::optional<char> thousandSeparator)
{
    std::string text;
    // Leaves room for the sign, the decimal separator, one group separator per three integer
    // digits and the decimals, so the appends do not usually reallocate.
    text.reserve(2 + integerDigits.size() * 4 / 3 + decimals.size());
    AppendLayoutFixed(text, negative, integerDigits, decimals, decimalSeparator, thousandSeparator);
    return text;
}
