#pragma once
// Every option of the command line once: its names, its value, the values or the range it
// takes and its help. The parser, --help and the checks of the manual page and the completion
// all read this table, so that they cannot drift apart.

#include <span>
#include <string>
#include <string_view>

enum class TOptionId {
    From,
    To,
    Rate,
    List,
    Arithmetic,
    EuroDecimals,
    Rounding,
    Decimal,
    Thousands,
    Format,
    Decimals,
    Column,
    Delimiter,
    Header,
    AddColumn,
    Input,
    Output,
    Skip,
    KeepGoing,
    Quiet,
    Help,
    Version
};

/// One of the few values an option takes; with a help of its own, it gets a help line of its own.
struct TOptionChoice {
    std::string_view Value;
    std::string_view Help;
};

struct TOptionSpec {
    TOptionId Id;
    std::string_view Long;
    char Short;                             ///< '\0' for none
    std::string_view ValueName;             ///< in the help ("WÄHRUNG"); empty for a flag
    std::span<const TOptionChoice> Choices; ///< empty when the value is free or a number
    int Lowest = 0;                         ///< a number's range, when Lowest < Highest
    int Highest = 0;
    bool OptionalValue = false; ///< the value only as --name=VALUE, else none

    bool TakesValue() const noexcept { return !ValueName.empty(); }
    bool HasRange() const noexcept { return Lowest < Highest; }
};

std::span<const TOptionSpec> OptionTable() noexcept;
const TOptionSpec& OptionSpec(TOptionId id) noexcept;
const TOptionSpec* FindLongOption(std::string_view name) noexcept;
const TOptionSpec* FindShortOption(char name) noexcept;

/// The text of --help, made from the table.
std::string HelpText();
