#pragma once
// Converting one amount text into one result text, in either arithmetic:
//   exact   the rate texts' decimal values, no inverse rates, national to national through the
//           euro, rounded half away from zero only where the result is shown (and, if asked
//           for, the euro amount in between), as Council Regulation (EC) No 1103/97 requires;
//   double  what the component computes and its window shows: (amount / rate) × rate, each step
//           a double, through TMonvera itself.

#include "ConversionChoices.h"
#include "Currencies.h"
#include "ExactDecimal.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    TRounding Rounding = TRounding::HalfUp; ///< exact only
};

/// Why an amount was not converted.
enum class TAmountProblem {
    None,
    NotDecimalText,         ///< not in the syntax, or no digit before the exponent
    BeyondExactRange,       ///< more digits, or larger or smaller, than exact mode holds
    ResultBeyondExactRange, ///< the result has more integer digits than exact mode writes
    Overflow,               ///< double mode: beyond the double range
    ZeroDivide,             ///< double mode: the component's division by zero
    InvalidOperation        ///< double mode: the component's invalid operation
};

/// The message for an amount that was not converted; `amountText` as the message shows it.
std::string AmountProblemMessage(TAmountProblem problem, std::string_view amountText);

class TAmountConverter {
public:
    virtual ~TAmountConverter() = default;

    /// Converts one amount text and appends the result text to `result`; on a problem,
    /// appends nothing and says which.
    virtual TAmountProblem Convert(std::string_view amountText, std::string& result) = 0;
};

/// The converter for the rules. Its components read the rate texts under the built-for number
/// settings (a decimal comma), whatever the process-wide ones are.
std::unique_ptr<TAmountConverter> MakeConverter(const TConversionRules& rules);
/// The exact converter alone, whatever the rules' arithmetic: for a host that offers no other
/// and so needs neither the component nor binary floating point.
std::unique_ptr<TAmountConverter> MakeExactConverter(const TConversionRules& rules);

/// The exact quotient amount / input rate × output rate (a null rate is the euro's, 1), with
/// the euro amount in between rounded to `euroDecimals` places if given and both sides are
/// national. Nothing when it does not fit the exact arithmetic.
std::optional<TExactQuotient> ConvertExactly(const TExactDecimal& amount, const TExactDecimal* inputRate,
                                             const TExactDecimal* outputRate, std::optional<int> euroDecimals);
