// The WebAssembly module behind the npm package: the command line's options, plan, converters
// and record loop, given the options as the command line's arguments ("--from=DEM"). Every
// C++ exception is caught here and handed to JavaScript as a code and the program's message;
// amounts are texts, as embind passes no 64-bit integers.

#include "CliErrors.h"
#include "Currencies.h"
#include "Options.h"
#include "RecordLoop.h"
#include "RecordSources.h"
#include "RunPlan.h"
#include "Streams.h"
#include "TerminalText.h"
#include "Translation.h"
#include "Version.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdio>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

/// An outcome for JavaScript: Code is empty when all went well, else the MonveraError's code
/// ("invalid-amount", "out-of-range", "unknown-currency", "invalid-option").
struct TOutcome {
    std::string Code;
    std::string Message;
    std::string Text; ///< the result, or the converted records
};

struct TRecordError {
    int Record = 0; ///< the line the record starts on, as the program's messages give it
    std::string Message;
};

const char* CodeOf(TAmountProblem problem)
{
    switch (problem) {
    case TAmountProblem::BeyondExactRange:
    case TAmountProblem::ResultBeyondExactRange:
    case TAmountProblem::Overflow:
        return "out-of-range";
    default:
        return "invalid-amount";
    }
}

std::vector<std::string_view> Views(const std::vector<std::string>& arguments)
{
    return {arguments.begin(), arguments.end()};
}

// An unknown currency is told apart from other options, as callers handle it differently.
TRunPlan PlanOf(const std::vector<std::string>& arguments) { return PlanHostedRun(ParseOptions(Views(arguments))); }

struct TPrepared {
    std::vector<std::string> Arguments;
    std::unique_ptr<TRunPlan> Plan;
    std::unique_ptr<TAmountConverter> Converter;
};

// Typing converts amount after amount with the same options: their plan is kept.
TPrepared& PreparedFor(const std::vector<std::string>& arguments)
{
    static TPrepared prepared;
    if (prepared.Converter && prepared.Arguments == arguments)
        return prepared;
    auto plan = std::make_unique<TRunPlan>(PlanOf(arguments));
    auto converter = MakeConverter(plan->Rules);
    prepared = {arguments, std::move(plan), std::move(converter)};
    return prepared;
}

template <typename Work> TOutcome Guarded(Work work)
{
    try {
        return work();
    } catch (const EUnknownCurrency& error) {
        return {"unknown-currency", error.Message(), {}};
    } catch (const EUsageError& error) {
        return {"invalid-option", error.Message(), {}};
    } catch (const std::bad_alloc&) {
        return {"out-of-memory", "out of memory", {}};
    } catch (const std::exception& error) {
        return {"internal-error", error.what(), {}};
    }
}

TOutcome ConvertAmount(const std::string& amount, const std::vector<std::string>& arguments)
{
    return Guarded([&] {
        TOutcome outcome;
        if (IsBlankText(amount))
            return outcome; // a blank amount stays blank, as in the program's records
        const TAmountProblem problem = PreparedFor(arguments).Converter->Convert(amount, outcome.Text);
        if (problem != TAmountProblem::None)
            return TOutcome{CodeOf(problem), AmountProblemMessage(problem, EscapedText(amount)), {}};
        return outcome;
    });
}

// The problems of a run, kept for JavaScript.
class TCollectedProblems : public TProblemReport {
public:
    TCollectedProblems() : TProblemReport(nullptr, nullptr) {}

    void Report(std::string_view place, std::string_view message) override
    {
        // "-:5: Spalte 2" or "-:5": the line after the input's name.
        const std::size_t colon = place.find(':');
        int line = 0;
        for (std::size_t i = colon + 1; i < place.size() && place[i] >= '0' && place[i] <= '9'; ++i)
            line = line * 10 + (place[i] - '0');
        Errors.push_back({line, std::string(message)});
    }

    std::vector<TRecordError> Errors;
};

struct TFileCloser {
    void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};

// The records of `text` as `monvera -k` converts them, with the options given.
TOutcome ConvertText(const std::string& text, const std::vector<std::string>& arguments,
                     std::vector<TRecordError>& errors)
{
    return Guarded([&] {
        std::vector<std::string> withKeepGoing = arguments;
        withKeepGoing.emplace_back("--keep-going");
        const TRunPlan plan = PlanOf(withKeepGoing);
        if (text.empty())
            return TOutcome{};
        std::unique_ptr<std::FILE, TFileCloser> input(fmemopen(const_cast<char*>(text.data()), text.size(), "r"));
        char* written = nullptr;
        std::size_t length = 0;
        std::unique_ptr<std::FILE, TFileCloser> output(open_memstream(&written, &length));
        if (!input || !output)
            throw std::bad_alloc();
        const auto converter = MakeConverter(plan.Rules);
        TInputBuffer buffer(input.get(), "-");
        const auto source = MakeRecordSource(plan, &buffer, "-");
        TOutputSink sink = TOutputSink::ToStandardOutput(output.get());
        TCollectedProblems problems;
        ConvertRecords(*source, *converter, sink, problems, nullptr, true);
        sink.Commit();
        output.reset(); // closing the stream completes `written`
        TOutcome outcome{{}, {}, std::string(written, length)};
        std::free(written);
        errors = std::move(problems.Errors);
        return outcome;
    });
}

struct TRecordsOutcome {
    TOutcome Outcome;
    std::vector<TRecordError> Errors;
    /// The converted records as their UTF-8 bytes (a Uint8Array): embind's own decoding of a
    /// string would drop a leading byte order mark, which the records keep.
    emscripten::val Output = emscripten::val::null();
};

TRecordsOutcome ConvertRecordsOf(const std::string& text, const std::vector<std::string>& arguments)
{
    TRecordsOutcome result;
    result.Outcome = ConvertText(text, arguments, result.Errors);
    const std::string& bytes = result.Outcome.Text;
    const auto view = emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data()));
    result.Output = emscripten::val::global("Uint8Array").new_(view); // a copy, which outlives `bytes`
    result.Outcome.Text.clear();
    return result;
}

struct TCurrencyEntry {
    std::string Code;
    std::string Name;
    std::string Rate;
    int Year = 0;
};

std::vector<TCurrencyEntry> Currencies()
{
    const TCurrencyTable table; // alive while its span is read
    std::vector<TCurrencyEntry> entries;
    for (const TCurrency& currency : table.All())
        entries.push_back({currency.Code, std::string(Tr(currency.Name)), currency.RateText, currency.Year});
    return entries;
}

std::string VersionText() { return kMonveraVersion; }

} // namespace

EMSCRIPTEN_BINDINGS(monvera)
{
    using namespace emscripten;
    value_object<TOutcome>("Outcome")
        .field("code", &TOutcome::Code)
        .field("message", &TOutcome::Message)
        .field("text", &TOutcome::Text);
    value_object<TRecordError>("RecordError")
        .field("record", &TRecordError::Record)
        .field("message", &TRecordError::Message);
    value_object<TRecordsOutcome>("RecordsOutcome")
        .field("outcome", &TRecordsOutcome::Outcome)
        .field("errors", &TRecordsOutcome::Errors)
        .field("output", &TRecordsOutcome::Output);
    value_object<TCurrencyEntry>("Currency")
        .field("code", &TCurrencyEntry::Code)
        .field("name", &TCurrencyEntry::Name)
        .field("rate", &TCurrencyEntry::Rate)
        .field("year", &TCurrencyEntry::Year);
    register_vector<std::string>("Strings");
    register_vector<TRecordError>("RecordErrors");
    register_vector<TCurrencyEntry>("Currencies");
    function("convertAmount", &ConvertAmount);
    function("convertRecords", &ConvertRecordsOf);
    function("currencies", &Currencies);
    function("version", &VersionText);
}
