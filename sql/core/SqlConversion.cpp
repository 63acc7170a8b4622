#include "SqlConversion.h"

#include "CliErrors.h"
#include "EmbeddedCatalogues.h"
#include "KeptConversions.h"
#include "Options.h"
#include "RunPlan.h"
#include "TerminalText.h"
#include "Translation.h"

#include "DecimalText.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

const TCurrencyTable& BuiltInCurrencies()
{
    static const TCurrencyTable table;
    return table;
}

// Copies `text` into a fixed buffer, cut where a UTF-8 character ends.
template <std::size_t N> void CopyText(char (&buffer)[N], std::string_view text) noexcept
{
    if (text.size() >= N) {
        constexpr std::string_view ellipsis = "…";
        std::size_t end = N - 1 - ellipsis.size();
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            --end; // not inside a character
        std::memcpy(buffer, text.data(), end);
        std::memcpy(buffer + end, ellipsis.data(), ellipsis.size());
        buffer[end + ellipsis.size()] = '\0';
        return;
    }
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = '\0';
}

// The messages of this thread in the language the locale names, from the catalogues built in.
void SpeakLanguageOf(const char* messagesLocale)
{
    thread_local std::string localeInUse;
    thread_local bool chosen = false;
    const std::string_view locale = messagesLocale != nullptr ? messagesLocale : "";
    if (chosen && locale == localeInUse)
        return;
    const TEnvironmentLookup lookup = [&](const char* name) -> const char* {
        if (locale.empty())
            return std::getenv(name);
        return std::string_view(name) == "LC_MESSAGES" ? messagesLocale : nullptr;
    };
    UseCatalog(FindCatalog(MessageLanguages(lookup), [](const std::string& language) {
        const TEmbeddedCatalogue embedded = EmbeddedCatalogue(language);
        return TCatalog::FromLists(embedded.Originals, embedded.Translations);
    }));
    localeInUse = locale;
    chosen = true;
}

void SpeakLanguageOf(const char* (*localeOf)()) { SpeakLanguageOf(localeOf != nullptr ? localeOf() : nullptr); }

// The command line the request amounts to. Each value is an argument of its own after its
// option, which takes it whatever it holds: an empty text or one starting with "--" is that
// option's value and nothing else.
std::vector<std::string> CommandLineOf(const TSqlConversionRequest& request)
{
    std::vector<std::string> arguments{
        "--from",   request.From, "--to",      request.To,
        "--format", "plain",      "--decimal", request.AmountSyntax == sqlFullStop ? "." : ","};
    for (const auto& [option, value] :
         {std::pair{"--decimals", request.Decimals}, std::pair{"--euro-decimals", request.EuroDecimals},
          std::pair{"--rounding", request.Rounding}})
        if (value != nullptr)
            arguments.insert(arguments.end(), {option, value});
    return arguments;
}

// The arguments as one text, to find them again: each with its presence, and a separator no
// argument holds.
void KeyOf(const TSqlConversionRequest& request, std::string& key)
{
    key.clear();
    key += static_cast<char>('0' + request.AmountSyntax);
    for (const char* argument : {request.From, request.To, request.Decimals, request.EuroDecimals, request.Rounding}) {
        key += argument != nullptr ? '+' : '-';
        if (argument != nullptr)
            key += argument;
        key += '\0';
    }
}

// A query converts row after row with the same arguments: a few sets of them are kept per
// thread, found again by their key.
TAmountConverter& ConverterFor(const TSqlConversionRequest& request)
{
    thread_local TKeptConversions<8> kept;
    thread_local std::string key; // its capacity stays: no allocation for a row

    KeyOf(request, key);
    if (TAmountConverter* converter = kept.Find(key))
        return *converter;

    SpeakLanguageOf(request.MessagesLocale); // for the messages of what is refused
    const std::vector<std::string> arguments = CommandLineOf(request);
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    auto plan = std::make_unique<TRunPlan>(PlanHostedRun(ParseOptions(views)));
    auto converter = MakeConverter(plan->Rules);
    return kept.Keep(key, std::move(plan), std::move(converter));
}

TSqlOutcome OutcomeOf(TAmountProblem problem) noexcept
{
    switch (problem) {
    case TAmountProblem::None:
        return sqlConverted;
    case TAmountProblem::NotDecimalText:
        return sqlInvalidText;
    case TAmountProblem::BeyondExactRange:
    case TAmountProblem::ResultBeyondExactRange:
    case TAmountProblem::Overflow:
        return sqlOutOfRange;
    case TAmountProblem::ZeroDivide:
    case TAmountProblem::InvalidOperation:
        break;
    }
    return sqlInternalError;
}

void Fail(TSqlConversionResult& result, TSqlOutcome outcome, std::string_view message) noexcept
{
    result.Outcome = outcome;
    result.Text[0] = '\0';
    CopyText(result.Message, message);
}

void Convert(std::string_view amount, const TSqlConversionRequest& request, TSqlConversionResult& result)
{
    if (request.From == nullptr || request.To == nullptr || IsBlankText(amount)) {
        result.Outcome = sqlBlank;
        return;
    }
    TAmountConverter& converter = ConverterFor(request);
    thread_local std::string text;
    text.clear();
    const TAmountProblem problem = converter.Convert(amount, text);
    if (problem != TAmountProblem::None) {
        SpeakLanguageOf(request.MessagesLocale);
        Fail(result, OutcomeOf(problem), AmountProblemMessage(problem, EscapedText(amount)));
        return;
    }
    if (request.AmountSyntax == sqlDecimalComma) // a plain result has no other separator
        std::replace(text.begin(), text.end(), ',', '.');
    result.Outcome = sqlConverted;
    CopyText(result.Text, text);
    result.Message[0] = '\0';
}

} // namespace

void MonveraSqlConvert(const char* amount, std::size_t length, const TSqlConversionRequest* request,
                       TSqlConversionResult* result) noexcept
{
    try {
        Convert(std::string_view(amount, length), *request, *result);
    } catch (const EUsageError& error) {
        Fail(*result, sqlInvalidParameter, error.Message());
    } catch (const std::bad_alloc&) {
        Fail(*result, sqlOutOfMemory, "out of memory");
    } catch (const EMonveraError& error) {
        Fail(*result, sqlInternalError, error.Message());
    } catch (const std::exception& error) {
        Fail(*result, sqlInternalError, error.what());
    } catch (...) {
        Fail(*result, sqlInternalError, "unknown error");
    }
}

TSqlRowOutcome MonveraSqlCurrencyAt(std::size_t index, const char* messagesLocale, TSqlCurrencyRow* row) noexcept
{
    try {
        const auto currencies = BuiltInCurrencies().All();
        if (index >= currencies.size())
            return sqlNoMoreRows;
        const TCurrency& currency = currencies[index];
        SpeakLanguageOf(messagesLocale);
        std::string rate = currency.RateText;
        std::replace(rate.begin(), rate.end(), ',', '.');
        CopyText(row->Code, currency.Code);
        CopyText(row->Name, Tr(currency.Name));
        CopyText(row->Rate, rate);
        row->Year = currency.Year;
        return sqlRow;
    } catch (...) { // only memory can fail here
        return sqlRowFailed;
    }
}
