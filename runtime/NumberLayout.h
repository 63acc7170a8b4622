#pragma once
// The text layout of numbers that are already rounded: where the sign, the digits, the separators
// and the exponent go. Shared by the double formats (NumberFormat.h) and by every host that rounds
// exact decimal values itself, so that both write the same texts.

#include <optional>
#include <string>
#include <string_view>

/// The full format's significant digits.
constexpr int kFullSignificantDigits = 15;
/// A fixed-notation amount with more integer digits than this is written in general notation
/// with this many significant digits instead.
constexpr int kAmountMaxIntegerDigits = 18;

/// A value rounded to a number of significant digits: its digits, the first one not zero, and
/// the power of ten that the first one stands for. Digits "1", Exponent 3 is 1000.
struct TSignificantDigits {
    std::string Digits;
    int Exponent = 0;
};

/// General notation of non-zero rounded digits: trailing zeros dropped; fixed notation when
/// the exponent is at least -4 and below `significantDigits`, otherwise scientific ("1,5E-7").
std::string LayoutGeneral(bool negative, TSignificantDigits digits, int significantDigits, char decimalSeparator);

/// Fixed notation: `integerDigits` (at least one digit), grouped in threes from the right with
/// `thousandSeparator` if there is one, then the decimal separator and `decimals` (none and no
/// separator when `decimals` is empty). A value whose digits are all zero gets no sign.
std::string LayoutFixed(bool negative, std::string_view integerDigits, std::string_view decimals, char decimalSeparator,
                        std::optional<char> thousandSeparator);

/// The same, appended to `text`: for writers of many amounts into one buffer.
void AppendLayoutFixed(std::string& text, bool negative, std::string_view integerDigits, std::string_view decimals,
                       char decimalSeparator, std::optional<char> thousandSeparator);
