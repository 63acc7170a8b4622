#pragma once
// Exact decimal values and the exact quotients that conversions through the euro produce, with
// rounding half away from zero at any decimal place. No binary floating point anywhere: what
// the rate texts and the amounts say in decimal is what is computed.
//
// Held exactly: at most 18 significant digits, magnitudes below 1E19 and no digit below 1E-36
// (18 digits at any scale from 1E-18 to 1E18). Anything beyond is refused, never rounded.

#include "ConversionChoices.h"
#include "DecimalText.h"
#include "Int256.h"

#include <optional>
#include <string>

/// (-1)^Negative × Significand × 10^Exponent.
struct TExactDecimal {
    bool Negative = false;
    TUInt128 Significand = 0;
    int Exponent = 0;
};

/// The most significant digits an exact decimal holds.
constexpr int kExactSignificantDigits = 18;

/// The exact value of decimal text taken apart by SplitDecimalText; nothing when the parts are
/// not valid or the value is beyond what an exact decimal holds.
std::optional<TExactDecimal> ExactDecimalFromParts(const TDecimalTextParts& parts);

/// (-1)^Negative × Numerator × 10^Exponent / Denominator, with Denominator > 0. The numerator
/// is wide enough for a euro amount rounded to 18 decimals times an 18-digit rate.
struct TExactQuotient {
    bool Negative = false;
    TUInt256 Numerator = 0;
    TUInt128 Denominator = 1;
    int Exponent = 0;

    bool IsZero() const noexcept { return Numerator.IsZero(); }
};

/// The count K of units of 10^position that the quotient's magnitude rounds to (the nearest,
/// ties away from zero; or, by the recipient rule, up whenever the next digit is not zero): the
/// quotient rounds to ±K × 10^position. Nothing when K does not fit.
std::optional<TUInt128> RoundedUnits(const TExactQuotient& quotient, int position,
                                     TRounding rounding = TRounding::HalfUp);

/// The power of ten of the first significant digit of a non-zero quotient.
int LeadingPosition(const TExactQuotient& quotient);

/// The most integer digits that a result in fixed notation has.
constexpr int kExactMaxResultIntegerDigits = 32;

/// Fixed notation rounded to `decimals` places (0 to 6), in the layout of the double formats but
/// with every digit, however many integer digits there are. Nothing beyond
/// kExactMaxResultIntegerDigits.
std::optional<std::string> FormatExactFixed(const TExactQuotient& quotient, int decimals, char decimalSeparator,
                                            std::optional<char> thousandSeparator,
                                            TRounding rounding = TRounding::HalfUp);
/// The same appended to `text`; false (and nothing appended) where FormatExactFixed gives nothing.
bool AppendExactFixed(std::string& text, const TExactQuotient& quotient, int decimals, char decimalSeparator,
                      std::optional<char> thousandSeparator, TRounding rounding = TRounding::HalfUp);

/// General notation rounded to `significantDigits` (1 to 18), as FormatGeneral writes doubles.
std::optional<std::string> FormatExactGeneral(const TExactQuotient& quotient, int significantDigits,
                                              char decimalSeparator, TRounding rounding = TRounding::HalfUp);
