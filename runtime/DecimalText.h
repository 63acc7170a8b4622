#pragma once
// Reading decimal text: the only way numbers enter the program (typed amounts, rate texts).
//
// Accepted, and nothing else:
//   leading spaces, an optional '+' or '-', digits, optionally the decimal separator and digits
//   (at least one digit or the separator must be present; a lone separator reads as 0),
//   optionally 'E' or 'e' with an optional sign and digits (none means exponent 0; the exponent
//   stops taking digits once it has reached 500), trailing spaces.
// Tabs, thousands separators and every other character are rejected. The value is the double
// nearest to the text; values too small for a double become denormal or zero.

#include <cstdint>
#include <string_view>

/// Decimal text taken apart. The views point into the text that was split.
struct TDecimalTextParts {
    bool Valid = false; ///< the whole text follows the syntax
    bool Negative = false;
    std::string_view IntegerDigits;
    std::string_view FractionDigits;
    std::int64_t Exponent = 0; ///< the exponent as written (0 when there is none)
    std::string_view Unsigned; ///< from the first digit or separator to the end of the exponent
    bool HasSeparator = false;
};

/// True when nothing but blanks and control characters (every character up to and including
/// the space) is in the text: an amount left out rather than one to read.
bool IsBlankText(std::string_view text) noexcept;

/// The integer and fraction digits as one integer, the separator left out ("1,25" → 125). Only
/// for at most 19 digits in all, which a 64-bit integer holds.
std::uint64_t MantissaAsInteger(const TDecimalTextParts& parts) noexcept;

/// Splits text by the syntax above with the given decimal separator. Never throws; linear.
/// A reader that needs the exact digits (rather than the nearest double) starts here.
TDecimalTextParts SplitDecimalText(std::string_view text, char decimalSeparator) noexcept;

enum class TDecimalTextStatus {
    Number,           ///< value holds the nearest double
    NotDecimalText,   ///< wrong syntax, or beyond the extended range (about 1.19e4932)
    TooLargeForDouble ///< readable, but beyond the double range
};

struct TDecimalTextReading {
    TDecimalTextStatus Status;
    double Value; ///< meaningful only for TDecimalTextStatus::Number
};

/// Reads text with the given decimal separator. Never throws; linear in the text's length.
TDecimalTextReading ReadDecimalText(std::string_view text, char decimalSeparator) noexcept;

/// Reads text with the given decimal separator.
/// Throws EConvertError "'<text>' ist kein gültiger Gleitkommawert" for text that is not
/// decimal text, and EOverflow "Gleitkommaüberlauf" for a value beyond the double range.
double DecimalTextToDouble(std::string_view text, char decimalSeparator);

/// The same under the process-wide number settings.
double DecimalTextToDouble(std::string_view text);

/// The conversion error for a text that is not decimal text.
[[noreturn]] void ThrowNotDecimalText(std::string_view text);
