/*
 * Turns the argument list into a TOptions. ParseOptions walks the arguments once and looks each
 * long or short name up in the option table. It hands the option and its value to Apply, which
 * stores it in the matching field after a checker for its kind has tested it: separator, field
 * delimiter, choice, ranged number or CODE=RATE pair. Checkers throw EUsageError with a translated
 * message naming the option and the quoted value, so the first bad argument ends the parse.
 * Repeating a single-valued option overwrites the earlier value; --rate and --column accumulate in
 * order. Anything else, and everything after "--", becomes an amount.
 */
#include "Options.h"

#include "CliErrors.h"
#include "OptionTable.h"
#include "TerminalText.h"
#include "Translation.h"

#include <charconv>

namespace {

// One byte that cannot be mistaken for part of a number's digits, sign or exponent.
char NumberSeparator(std::string_view option, std::string_view value)
{
    const bool single = value.size() == 1;
    const char c = single ? value[0] : '\0';
    // Rejects a value that is not exactly one byte, as well as digits, '+', '-', 'e', 'E', the
    // double quote, control bytes below space and every byte from 0x80, so a multibyte UTF-8
    // character fails too; for example "." passes, while "" and "ab" fail on their length.
    if (!single || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'e' || c == 'E' || c == '"' ||
        static_cast<unsigned char>(c) < ' ' || static_cast<unsigned char>(c) >= 0x80)
        throw EUsageError(Format(Tr("--%s: %s taugt nicht als Trennzeichen (ein Zeichen, keine Ziffer, kein "
                                    "Vorzeichen, kein E)"),
                                 {option, QuotedText(value)}));
    return c;
}

char FieldDelimiter(std::string_view value)
{
    // Accepts both the two-character text \t, as typed in a shell, and a real tab byte.
    if (value == "\\t" || value == "\t")
        return '\t';
    // Unlike the number separators, digits, letters and non-ASCII single bytes are allowed here;
    // only the quote and the line-break bytes are refused besides wrong lengths.
    if (value.size() != 1 || value[0] == '"' || value[0] == '\r' || value[0] == '\n')
        throw EUsageError(Format(Tr("--delimiter: %s taugt nicht als Feldtrenner (ein Zeichen, kein "
                                    "Anführungszeichen)"),
                                 {QuotedText(value)}));
    return value[0];
}

// The position of the value among the option's choices.
std::size_t ChoiceIndex(const TOptionSpec& option, std::string_view value)
{
    std::string known;
    // The comparison is exact and case-sensitive; the list of known values is built along the way
    // and is only used in the message when nothing matched.
    for (std::size_t i = 0; i < option.Choices.size(); ++i) {
        if (option.Choices[i].Value == value)
            return i;
        known += (known.empty() ? "" : ", ") + std::string(option.Choices[i].Value);
    }
    throw EUsageError(Format(Tr("--%s: %s ist unbekannt (möglich: %s)"), {option.Long, QuotedText(value), known}));
}

// A number in the option's range; an option without one takes any count from 0.
int IntegerIn(const TOptionSpec& option, std::string_view value)
{
    const int lowest = option.Lowest;
    // An option with Lowest equal to Highest has no range, so its ceiling is 1'000'000'000 and its
    // floor Lowest, which defaults to 0.
    const int highest = option.HasRange() ? option.Highest : 1'000'000'000;
    int number = 0;
    // from_chars takes a leading minus but no '+' or spaces, and end must reach the value's end,
    // so "3x" fails; an out-of-range number sets error.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size() || number < lowest || number > highest)
        throw EUsageError(Format(Tr("--%s: %s ist keine Zahl von %s bis %s"),
                                 {option.Long, QuotedText(value), std::to_string(lowest), std::to_string(highest)}));
    return number;
}

std::pair<std::string, std::string> RateAssignment(std::string_view value)
{
    const std::size_t equals = value.find('=');
    // Splits at the first '=', so "EUR=1=2" gives the rate text "1=2"; an empty code or a missing
    // '=' is refused, while "USD=" gives {"USD", ""}.
    if (equals == std::string_view::npos || equals == 0)
        throw EUsageError(Format(Tr("--rate: %s hat nicht die Form CODE=KURS"), {QuotedText(value)}));
    return {std::string(value.substr(0, equals)), std::string(value.substr(equals + 1))};
}

void Apply(TOptions& options, const TOptionSpec& option, std::string_view value)
{
    // The choices' order in the option table is the enumerators' order.
    // clang-format off
    switch (option.Id) {
    case TOptionId::From: options.From = value; break;
    case TOptionId::To: options.To = value; break;
    case TOptionId::Rate: options.Rates.push_back(RateAssignment(value)); break;
    case TOptionId::List: options.List = true; break;
    case TOptionId::Arithmetic: options.Arithmetic = static_cast<TArithmetic>(ChoiceIndex(option, value)); break;
    case TOptionId::EuroDecimals: options.EuroDecimals = IntegerIn(option, value); break;
    case TOptionId::Decimal: options.DecimalSeparator = NumberSeparator(option.Long, value); break;
    case TOptionId::Thousands: options.ThousandSeparator = NumberSeparator(option.Long, value); break;
    case TOptionId::Format: options.Format = static_cast<TResultFormat>(ChoiceIndex(option, value)); break;
    case TOptionId::Rounding: options.Rounding = static_cast<TRounding>(ChoiceIndex(option, value)); break;
    case TOptionId::Decimals:
        // The first listed choice switches to decimals by unit and leaves Decimals as it was; any
        // other value must be a number in the option's range.
        options.DecimalsByUnit = value == option.Choices.front().Value;
        if (!options.DecimalsByUnit)
            options.Decimals = IntegerIn(option, value);
        break;
    case TOptionId::Column: options.Columns.emplace_back(value); break;
    case TOptionId::Delimiter: options.Delimiter = FieldDelimiter(value); break;
    case TOptionId::Header: options.Header = true; break;
    case TOptionId::AddColumn: options.AddColumn = value; break;
    case TOptionId::Input: options.Input = value; break;
    case TOptionId::Output: options.Output = value; break;
    case TOptionId::Skip: options.SkipLines = IntegerIn(option, value); break;
    case TOptionId::KeepGoing: options.KeepGoing = true; break;
    case TOptionId::Quiet: options.Quiet = true; break;
    case TOptionId::Help: options.Help = true; break;
    case TOptionId::Version: options.Version = true; break;
    }
    // clang-format on
}

// "-100" and "-,5" are amounts: no option is a digit or a separator.
bool IsNegativeAmount(std::string_view argument)
{
    // Only the second byte is examined, so "-1abc" also counts as an amount and goes to Amounts.
    return argument.size() > 1 && argument[0] == '-' &&
           ((argument[1] >= '0' && argument[1] <= '9') || argument[1] == ',' || argument[1] == '.');
}

} // namespace

TOptions ParseOptions(std::span<const std::string_view> arguments)
{
    TOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Returns the attached text when there is one, and an empty view for flags and for options
        // whose value may only be attached. Otherwise it consumes the next argument by advancing
        // the loop's i, so that argument is not parsed again. The next argument is taken whatever
        // it looks like, so "--to -5" takes "-5".
        auto valueFor = [&](const TOptionSpec& option, std::string_view attached) -> std::string_view {
            if (!attached.empty() || !option.TakesValue() || option.OptionalValue)
                return attached;
            if (++i == arguments.size())
                throw EUsageError(Format(Tr("--%s braucht einen Wert"), {option.Long}));
            return arguments[i];
        };
        // Every argument after "--" is an amount, even one that looks like an option.
        if (argument == "--") {
            options.Amounts.insert(options.Amounts.end(), arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                   arguments.end());
            break;
        }
        if (argument.starts_with("--")) {
            const std::size_t equals = argument.find('=');
            // The name runs from after "--" to the first '=' or the end; "--rate=EUR=1" gives the
            // name "rate" and the value "EUR=1".
            const std::string_view name =
                argument.substr(2, equals == std::string_view::npos ? argument.npos : equals - 2);
            const TOptionSpec* option = FindLongOption(name);
            if (option == nullptr)
                throw EUsageError(Format(Tr("unbekannte Option %s"), {QuotedText(argument.substr(0, equals))}));
            if (equals != std::string_view::npos && !option->TakesValue())
                throw EUsageError(Format(Tr("--%s nimmt keinen Wert"), {name}));
            // An empty value after '=' is refused here; it would otherwise reach valueFor as
            // empty, and a value-taking option would then read the next argument.
            if (equals != std::string_view::npos && equals + 1 == argument.size())
                throw EUsageError(Format(Tr("--%s braucht einen Wert"), {name}));
            Apply(options, *option,
                  valueFor(*option, equals == std::string_view::npos ? "" : argument.substr(equals + 1)));
            continue;
        }
        // Bundled short options are applied left to right. With a flag letter a and a value-taking
        // letter b, "-abEUR" applies a, then gives b the value EUR, while "-ab EUR" takes the next
        // argument.
        if (argument.size() > 1 && argument[0] == '-' && !IsNegativeAmount(argument)) {
            for (std::size_t j = 1; j < argument.size(); ++j) {
                const TOptionSpec* option = FindShortOption(argument[j]);
                if (option == nullptr)
                    throw EUsageError(Format(Tr("unbekannte Option %s"), {QuotedText(std::string("-") + argument[j])}));
                if (option->TakesValue()) {
                    Apply(options, *option, valueFor(*option, argument.substr(j + 1)));
                    break;
                }
                Apply(options, *option, "");
            }
            continue;
        }
        // Everything else is an amount, including a lone "-".
        options.Amounts.emplace_back(argument);
    }
    return options;
}
