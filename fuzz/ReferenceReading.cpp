/*
 * An independent check on decimal text: a regular expression decides the syntax and splits out
 * sign, integer, fraction and exponent, and these are rebuilt as "C" locale text for strtod_l,
 * with strtold_l deciding between too large for a double and no number at all.
 */
#include "ReferenceReading.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <regex>
#include <string>

namespace {

locale_t CLocale()
{
    // Made once for the process, so every reading uses a full stop whatever the global locale is.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

const std::regex& Syntax(char separator)
{
    // Groups: 1 sign, 2 integer digits, 3 separator and fraction, 4 fraction digits, 6 exponent
    // sign, 7 exponent digits; only spaces may surround the number.
    static const std::regex comma("^ *([+-]?)([0-9]*)(,([0-9]*))?([eE]([+-]?)([0-9]*))? *$");
    static const std::regex point("^ *([+-]?)([0-9]*)(\\.([0-9]*))?([eE]([+-]?)([0-9]*))? *$");
    return separator == ',' ? comma : point;
}

// The exponent takes digits only while its value is below 500: any digit after that is left
// over, and the text is no number.
bool ExponentTakesAllDigits(const std::string& digits)
{
    // For "5001" the value goes 5, 50, 500 and then stops with one digit left, so the text is
    // rejected; "499" takes all its digits.
    int value = 0;
    std::size_t taken = 0;
    while (taken < digits.size() && value < 500)
        value = value * 10 + (digits[taken++] - '0');
    return taken == digits.size();
}

} // namespace

TDecimalTextReading ReferenceReading(std::string_view text, char decimalSeparator)
{
    constexpr TDecimalTextReading notDecimal{TDecimalTextStatus::NotDecimalText, 0.0};
    std::smatch match;
    const std::string copy(text);
    if (!std::regex_match(copy, match, Syntax(decimalSeparator)))
        return notDecimal;
    const bool hasSeparator = match[3].matched;
    // A bare sign or empty text matches the pattern but has neither digits nor separator.
    if (match[2].length() == 0 && !hasSeparator)
        return notDecimal;
    if (!ExponentTakesAllDigits(match[7].str()))
        return notDecimal;
    const bool negative = match[1] == "-";
    if (match[2].length() + match[4].length() == 0)
        return {TDecimalTextStatus::Number, negative ? -0.0 : 0.0};
    // "-1,5e3" becomes "-1.5e3"; missing exponent digits become "0", so "1,e" becomes "1.e0".
    const std::string c = match[1].str() + match[2].str() + "." + match[4].str() + "e" + match[6].str() +
                          (match[7].length() ? match[7].str() : "0");
    const double value = strtod_l(c.c_str(), nullptr, CLocale());
    if (!std::isinf(value))
        return {TDecimalTextStatus::Number, value};
    // Reached only when the double overflows.
    const long double extended = strtold_l(c.c_str(), nullptr, CLocale());
    if (std::isinf(extended))
        return notDecimal;
    return {TDecimalTextStatus::TooLargeForDouble, 0.0};
}
