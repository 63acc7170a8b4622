#pragma once
// Converting one amount text into one result text, in either arithmetic:
//   exact   the rate texts' decimal values, no inverse rates, national to national through the
//           euro, rounded half away from zero only where the result is shown (and, if asked
//           for, the euro amount in between), as Council Regulation (EC) No 1103/97 requires;
//   double  what the component computes and its window shows: (amount / rate) × rate, each step
//           a double, through TMonvera itself.

#include "Currencies.h"
#include "ExactDecimal.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class TArithmetic { Exact, Double };
enum class TResultFormat {
    Amount, ///< fixed decimals, thousands grouped ("1.936,27")
    Plain,  ///< fixed decimals, not grouped ("1936,27")
    Full    ///< the window's hint: 15 significant digits, general notation ("1936,27")
};

struct TConversionRules {
    const TCurrency* From = nullptr;
    const TCurrency* To = nullptr;
    TArithmetic Arithmetic = TArithmetic::Exact;
    std::optional<int> EuroDecimals; ///< exact only: round the euro amount in between
    char DecimalSeparator = ',';
    std::optional<char> ReadThousandSeparator; ///< accepted between groups when reading
    char WriteThousandSeparator = '.';         ///< written by TResultFormat::Amount
    TResultFormat Format = TResultFormat::Amount;
    int Decimals = 2;
};

class TAmountConverter {
public:
    virtual ~TAmountConverter() = default;

    /// Converts one amount text and appends the result text to `result`. Throws an
    /// EMonveraError with the message for this amount; `result` is then unchanged.
    virtual void Convert(std::string_view amountText, std::string& result) = 0;
};

/// The converter for the rules. The component's number settings must be the built-for ones
/// (a decimal comma), in which the rate texts are written.
std::unique_ptr<TAmountConverter> MakeConverter(const TConversionRules& rules);

/// The exact quotient amount / input rate × output rate (a null rate is the euro's, 1), with
/// the euro amount in between rounded to `euroDecimals` places if given and both sides are
/// national. Nothing when it does not fit the exact arithmetic.
std::optional<TExactQuotient> ConvertExactly(const TExactDecimal& amount, const TExactDecimal* inputRate,
                                             const TExactDecimal* outputRate, std::optional<int> euroDecimals);

/// The message for an amount beyond what the exact arithmetic holds.
[[noreturn]] void ThrowBeyondExactRange(std::string_view amountText);
