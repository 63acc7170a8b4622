#pragma once
// The options resolved once into what the run does: which mode, the conversion's rules, where
// the records come from and go to. Every check of options that must go together lives here.

#include "Conversion.h"
#include "Currencies.h"
#include "Options.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

enum class TRunMode { Help, Version, List, Convert };

/// Where the amounts are: the arguments, the lines of the input, or columns of CSV records.
enum class TRecordMode { Arguments, Lines, Csv };

/// A converted column: a 0-based index, or a header name whose index the header record gives.
struct TColumnChoice {
    std::optional<std::size_t> Index;
    std::string Name;
};

struct TRunPlan {
    TRunMode Mode = TRunMode::Convert;
    TCurrencyTable Currencies;
    TConversionRules Rules; ///< its currencies point into Currencies
    TRecordMode Records = TRecordMode::Lines;
    std::vector<std::string> Amounts;
    std::vector<TColumnChoice> Columns;
    char Delimiter = ';';
    bool Header = false;
    std::optional<std::string> AddColumn; ///< results in new fields; their header, empty for "NAME CODE"
    std::size_t SkipLines = 0;
    std::optional<std::string> Input;  ///< standard input when absent
    std::optional<std::string> Output; ///< standard output when absent
    bool KeepGoing = false;
    bool Quiet = false;

    TRunPlan() = default;
    TRunPlan(TRunPlan&&) = default;     // the table's currencies stay where they are
    TRunPlan(const TRunPlan&) = delete; // Rules would point into the other's Currencies
    TRunPlan& operator=(const TRunPlan&) = delete;
};

/// Resolves the options. Throws EUsageError for options that do not go together, an unknown
/// currency, a rate that cannot be used, or an output that names the input.
TRunPlan PlanRun(const TOptions& options);

/// PlanRun for a host that takes the currency codes from its own data (a database's rows, a
/// JavaScript caller): an unknown one is refused first, as EUnknownCurrency, with a message
/// that points to no option of the command line.
TRunPlan PlanHostedRun(const TOptions& options);
