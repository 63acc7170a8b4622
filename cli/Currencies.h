#pragma once
// The currencies the command line knows: the euro, the component's eleven and the later members
// of the euro area, each with its rate text (units per euro, written with a decimal comma) and
// the year its rate was fixed.

#include "ExactDecimal.h"
#include "Monvera.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct TCurrency {
    std::string Code;     ///< "DEM"
    std::string Name;     ///< "Belgischer Franc (BEF)", in German (Tr() gives the user's language)
    std::string RateText; ///< "1,95583"; "1" for the euro
    int Year = 0;         ///< the rate was fixed for the start of this year
    int UnitDecimals = 2; ///< the decimals of its smallest unit in use: 0 for whole lire, pesetas …
    /// The component's own enumerators, for the euro and the eleven; none for later members,
    /// which the component converts as its free currency.
    std::optional<TInputCurrency> Input;
    std::optional<TOutputCurrency> Output;

    bool IsEuro() const noexcept { return Input == icEUR; }
};

class TCurrencyTable {
public:
    /// The built-in table: the component's own rate texts, and the later members' official ones.
    TCurrencyTable();

    /// The currency of a code, in any case; "LUF" is the component's "LXG". Null when unknown.
    const TCurrency* Find(std::string_view code) const noexcept;
    /// Replaces a rate text. Throws EUsageError for an unknown code, the euro or a text that
    /// ExactRate refuses.
    void ReplaceRate(std::string_view code, std::string rateText);

    std::span<const TCurrency> All() const noexcept { return currencies_; }

private:
    std::vector<TCurrency> currencies_;
};

/// The exact value of a rate text: decimal text with a decimal comma, positive, at most 18
/// significant digits. Throws EUsageError naming the code otherwise.
TExactDecimal ExactRate(std::string_view code, std::string_view rateText);
