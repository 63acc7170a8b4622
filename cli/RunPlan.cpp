/*
 * Turns parsed options into a TRunPlan: it picks the mode, applies rate replacements to the plan's
 * own currency table and, for a conversion only, checks the options that must go together before
 * copying them over. The checks run in a fixed order: conversion rules, then record sources, then
 * column choices, then input and output paths. The first failing rule decides which EUsageError
 * the user sees. Rules holds pointers into plan.Currencies, so the plan is built in place and
 * handed back without a copy. PlanHostedRun checks the currency codes against the built-in table
 * first and then takes the same path.
 */
#include "RunPlan.h"

#include "CliErrors.h"
#include "NumberSettings.h"
#include "Platform.h"
#include "TerminalText.h"
#include "Translation.h"

#include <algorithm>
#include <charconv>

namespace {

// The returned reference points into `table` and is valid only as long as that table lives. The
// code is escaped in the message, so control bytes from the command line never reach the terminal.
const TCurrency& CurrencyOf(const TCurrencyTable& table, const std::string& code)
{
    const TCurrency* currency = table.Find(code);
    if (currency == nullptr)
        throw EUsageError(Format(Tr("unbekannte Währung %s (--list zeigt alle)"), {QuotedText(code)}));
    return *currency;
}

TConversionRules RulesFor(const TOptions& options, const TCurrencyTable& table)
{
    if (options.From.empty() || options.To.empty())
        throw EUsageError(std::string(Tr("--from und --to sind nötig")));
    // An absent thousand separator never equals the decimal one, so only a given separator can
    // fail this check.
    if (options.ThousandSeparator == options.DecimalSeparator)
        throw EUsageError(std::string(Tr("Dezimal- und Tausendertrennzeichen müssen verschieden sein")));
    if (options.EuroDecimals && options.Arithmetic != TArithmetic::Exact)
        throw EUsageError(std::string(Tr("--euro-decimals gibt es nur mit --arithmetic exact")));
    if (options.Rounding != TRounding::HalfUp && options.Arithmetic != TArithmetic::Exact)
        throw EUsageError(std::string(Tr("--rounding recipient gibt es nur mit --arithmetic exact")));
    TConversionRules rules;
    rules.From = &CurrencyOf(table, options.From);
    rules.To = &CurrencyOf(table, options.To);
    rules.Arithmetic = options.Arithmetic;
    rules.EuroDecimals = options.EuroDecimals;
    rules.DecimalSeparator = options.DecimalSeparator;
    rules.ReadThousandSeparator = options.ThousandSeparator;
    // Reading keeps the option as given, possibly absent. Writing needs a separator, so an absent
    // one is replaced by the fallback chosen for the decimal separator.
    rules.WriteThousandSeparator =
        options.ThousandSeparator.value_or(FallbackThousandSeparator(options.DecimalSeparator));
    rules.Format = options.Format;
    // With DecimalsByUnit, the target currency's UnitDecimals overrides the number given in the
    // options.
    rules.Decimals = options.DecimalsByUnit ? rules.To->UnitDecimals : options.Decimals;
    rules.Rounding = options.Rounding;
    return rules;
}

TColumnChoice ColumnChoice(const std::string& text, bool header)
{
    std::size_t number = 0;
    // The text is a number only if from_chars reads all of it. For example, "3" becomes index 2,
    // while "3a" or "Betrag" is a name. A number too large for size_t fails with
    // result_out_of_range, so it is also taken as a name.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc() && end == text.data() + text.size()) {
        if (number == 0)
            throw EUsageError(std::string(Tr("--column: Spalten werden ab 1 gezählt")));
        return {number - 1, ""};
    }
    if (!header)
        throw EUsageError(
            Format(Tr("--column %s: eine Spalte mit Namen gibt es nur mit --header"), {QuotedText(text)}));
    // The name's index stays empty here; the header record supplies it later.
    return {std::nullopt, text};
}

std::vector<TColumnChoice> ColumnChoices(const TOptions& options)
{
    std::vector<TColumnChoice> columns;
    for (const std::string& text : options.Columns) {
        TColumnChoice column = ColumnChoice(text, options.Header);
        // Indexes are compared with indexes and names with names. A number and a name that point
        // at the same header column are not caught here, because the header is not read yet.
        const bool twice = std::any_of(columns.begin(), columns.end(), [&](const TColumnChoice& other) {
            return column.Index ? other.Index == column.Index : other.Name == column.Name;
        });
        if (twice)
            throw EUsageError(Format(Tr("--column %s ist zweimal genannt"), {QuotedText(text)}));
        columns.push_back(std::move(column));
    }
    return columns;
}

void CheckRecordSources(const TOptions& options)
{
    if (options.Header && options.Columns.empty())
        throw EUsageError(std::string(Tr("--header gibt es nur mit --column")));
    if (options.AddColumn && options.Columns.empty())
        throw EUsageError(std::string(Tr("--add-column gibt es nur mit --column")));
    // Without amounts as arguments, the remaining checks have nothing to compare.
    if (options.Amounts.empty())
        return;
    if (!options.Columns.empty()) // most likely a file meant as the input
        throw EUsageError(
            Format(Tr("Beträge als Argumente gehen nicht zusammen mit --column; eine Datei liest „-i %s“"),
                   {EscapedText(options.Amounts.front())}));
    if (options.Input)
        throw EUsageError(std::string(Tr("Beträge als Argumente gehen nicht zusammen mit --input")));
    if (options.SkipLines > 0)
        throw EUsageError(std::string(Tr("--skip gibt es nur für eine Eingabe, nicht für Beträge als Argumente")));
}

// "-" and /dev/stdout are the standard stream this process already holds, which it may not be
// allowed to open afresh (a pipe of another user).
std::optional<std::string> PathUnlessStandard(const std::optional<std::string>& path, std::string_view device)
{
    // An absent path, "-" and the given device all become nullopt, which the caller reads as the
    // held standard stream.
    return path && *path != "-" && *path != device ? path : std::nullopt;
}

} // namespace

TRunPlan PlanRun(const TOptions& options)
{
    TRunPlan plan;
    // When several of these flags are given, Help wins over Version, and Version over List.
    plan.Mode = options.Help      ? TRunMode::Help
                : options.Version ? TRunMode::Version
                : options.List    ? TRunMode::List
                                  : TRunMode::Convert;
    // Rates are replaced before the mode check, so the table carries them in every mode.
    for (const auto& [code, rateText] : options.Rates)
        plan.Currencies.ReplaceRate(code, rateText);
    // Help, version and list runs skip every check of the conversion options below.
    if (plan.Mode != TRunMode::Convert)
        return plan;
    plan.Rules = RulesFor(options, plan.Currencies);
    CheckRecordSources(options);
    plan.Columns = ColumnChoices(options);
    // Amounts given as arguments win. Otherwise, chosen columns mean CSV records and no columns
    // mean plain lines.
    plan.Records = !options.Amounts.empty() ? TRecordMode::Arguments
                   : plan.Columns.empty()   ? TRecordMode::Lines
                                            : TRecordMode::Csv;
    plan.Amounts = options.Amounts;
    plan.Delimiter = options.Delimiter;
    plan.Header = options.Header;
    plan.AddColumn = options.AddColumn;
    plan.SkipLines = static_cast<std::size_t>(options.SkipLines);
    plan.Input = PathUnlessStandard(options.Input, "/dev/stdin");
    plan.Output = PathUnlessStandard(options.Output, "/dev/stdout");
    // The string comparison catches the same spelling, and SameFile catches one file reached under
    // two names.
    if (plan.Input && plan.Output && (*plan.Output == *plan.Input || SameFile(*plan.Output, *plan.Input)))
        throw EUsageError(
            std::string(Tr("--output nennt die Eingabedatei; die Ergebnisse brauchen eine eigene Datei")));
    plan.KeepGoing = options.KeepGoing;
    plan.Quiet = options.Quiet;
    return plan;
}

TRunPlan PlanHostedRun(const TOptions& options)
{
    static const TCurrencyTable builtIn; // --rate replaces rates, never codes
    // Both codes are checked before PlanRun, so an unknown one raises EUnknownCurrency instead of
    // PlanRun's EUsageError about the --from or --to option.
    for (const std::string& code : {options.From, options.To})
        if (builtIn.Find(code) == nullptr)
            throw EUnknownCurrency(Format(Tr("unbekannte Währung '%s'"), {EscapedText(code)}));
    return PlanRun(options);
}
