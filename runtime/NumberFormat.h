#pragma once
// Writing numbers as text. Both formats cut the value's exact decimal expansion and round
// half away from zero: 0.125 gives "0,13", while the double nearest 2.675, which lies just
// below it, gives "2,67". Infinities and NaN are written "INF", "-INF" and "NAN".

#include "NumberSettings.h"

#include <optional>
#include <string>

/// Fixed notation with two decimals and digit grouping ("1.936,27"). A value that rounds to
/// zero is "0,00" without a sign. A value with more than 18 integer digits is written as by
/// FormatGeneral with 18 significant digits.
std::string FormatAmount(double value, const TNumberSettings& settings);
std::string FormatAmount(double value);

/// Fixed notation with `decimals` (0 to 18) decimals, grouped with `thousandSeparator` when
/// there is one; otherwise the rules of FormatAmount, which is this with two decimals.
std::string FormatFixed(double value, int decimals, char decimalSeparator, std::optional<char> thousandSeparator);

/// General notation with at most 15 significant digits and no grouping ("1936,27", "1E15",
/// "1E-5").
std::string FormatFull(double value, char decimalSeparator);
std::string FormatFull(double value);

/// General notation with at most `significantDigits` (1 to 18) significant digits: fixed
/// notation for magnitudes from 0.0001 with at most that many integer digits, scientific
/// ("1,5E-7") otherwise. Trailing zeros are dropped; zero is "0".
std::string FormatGeneral(double value, int significantDigits, char decimalSeparator);
