#pragma once
// The command line as it was said: GNU-style long options with short forms, then the amounts
// (if any). Each value is checked on its own here; whether they go together is the run plan's
// matter (RunPlan.h).

#include "ConversionChoices.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct TOptions {
    std::string From;
    std::string To;
    std::vector<std::pair<std::string, std::string>> Rates; ///< --rate CODE=TEXT, in order
    TArithmetic Arithmetic = TArithmetic::Exact;
    std::optional<int> EuroDecimals;
    char DecimalSeparator = ',';
    std::optional<char> ThousandSeparator;
    TResultFormat Format = TResultFormat::Amount;
    int Decimals = 2;
    bool DecimalsByUnit = false; ///< --decimals unit
    TRounding Rounding = TRounding::HalfUp;
    std::vector<std::string> Columns; ///< each a 1-based number or, with Header, a header name
    char Delimiter = ';';
    bool Header = false;
    std::optional<std::string> AddColumn; ///< the new field's header; empty for the default
    std::optional<std::string> Input;     ///< a path; standard input when absent or "-"
    std::optional<std::string> Output;    ///< a path; standard output when absent or "-"
    int SkipLines = 0;
    bool KeepGoing = false;
    bool Quiet = false;
    bool Help = false;
    bool Version = false;
    bool List = false;
    std::vector<std::string> Amounts;
};

/// Reads the arguments after the program's name. Throws EUsageError for an unknown option or a
/// missing or bad value.
TOptions ParseOptions(std::span<const std::string_view> arguments);
