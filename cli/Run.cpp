/*
 * Turns the argument list into a run plan. It then writes the help, version or currency list text,
 * or converts records. Usage and input/output errors become a message on standard error and their
 * exit codes, and other exceptions propagate. Convert opens the input file when one is named and
 * buffers it for the line or CSV sources. It picks the output sink, the converter and the record
 * source, and runs the record loop with an optional progress line. It then commits the output or,
 * after a stop, flushes only direct output.
 */
#include "Run.h"

#include "CliErrors.h"
#include "Currencies.h"
#include "OptionTable.h"
#include "Options.h"
#include "Platform.h"
#include "Progress.h"
#include "RecordLoop.h"
#include "RecordSources.h"
#include "RunPlan.h"
#include "Streams.h"
#include "TerminalText.h"
#include "Translation.h"
#include "Version.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

namespace {

std::string Padded(std::string_view text, std::size_t width)
{
    // Pads by display width rather than bytes, so names with multi-byte characters still line up.
    // Text wider than `width` is kept whole.
    return std::string(text) + std::string(width > DisplayWidth(text) ? width - DisplayWidth(text) : 0, ' ');
}

std::string ListText(const TCurrencyTable& table)
{
    std::string list;
    for (const TCurrency& currency : table.All())
        list += Padded(currency.Code, 5) + Padded(Tr(currency.Name), 34) + Padded(currency.RateText, 12) +
                std::to_string(currency.Year) + "\n";
    return list;
}

// --help, --version and --list: a text on standard output, which must arrive (exit 3 if not).
int WriteText(std::string_view text, std::FILE* output)
{
    TOutputSink sink = TOutputSink::ToStandardOutput(output);
    sink.Buffer() += text;
    sink.Commit();
    return kExitConverted;
}

struct TFileCloser {
    // unique_ptr calls the deleter only for a non-null pointer, so fclose sees only opened files.
    void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};
using TOwnedFile = std::unique_ptr<std::FILE, TFileCloser>;

TOwnedFile OpenInput(const std::string& path)
{
    std::error_code error;
    TOwnedFile file(OpenForReading(path, error));
    if (!file)
        throw EInputOutputError(Format(Tr("%s: Eingabe kann nicht geöffnet werden: %s"), {path, error.message()}));
    return file;
}

// The progress line shares the terminal with nothing: it is drawn only when the input is a
// file of known size and the results do not go to the same terminal.
std::FILE* ProgressTerminal(const TRunPlan& plan, std::FILE* input, const TOutputSink& output, std::FILE* error)
{
    if (plan.Quiet || !RegularFileSize(input) || !IsTerminal(error) || IsTerminal(output.File()))
        return nullptr;
    return error;
}

int Convert(const TRunPlan& plan, const TStandardStreams& streams)
{
    // Amounts given as arguments read no input. No file is opened, no buffer is made, and no
    // progress line is drawn.
    const bool readsInput = plan.Records != TRecordMode::Arguments;
    const TOwnedFile inputFile = readsInput && plan.Input ? OpenInput(*plan.Input) : nullptr;
    std::FILE* input = inputFile ? inputFile.get() : streams.Input;
    TOutputSink output =
        plan.Output ? TOutputSink::ToPath(*plan.Output) : TOutputSink::ToStandardOutput(streams.Output);
    const std::unique_ptr<TAmountConverter> converter = MakeConverter(plan.Rules);
    std::optional<TInputBuffer> buffer;
    if (readsInput)
        buffer.emplace(input, plan.Input.value_or("-"));
    const std::unique_ptr<TRecordSource> source =
        MakeRecordSource(plan, buffer ? &*buffer : nullptr, plan.Input.value_or("-"));

    std::FILE* terminal = readsInput ? ProgressTerminal(plan, input, output, streams.Error) : nullptr;
    // The progress object always exists so the report can point at it. The loop gets it only when
    // a terminal was chosen.
    TProgress progress(terminal, terminal ? RegularFileSize(input).value_or(0) : 0);
    TProblemReport report(streams.Error, &progress);
    const TLoopOutcome outcome =
        ConvertRecords(*source, *converter, output, report, terminal ? &progress : nullptr, plan.KeepGoing);
    // The line is cleared before the summary, which would otherwise land on it.
    progress.Finish();
    if (outcome.Stopped) {
        if (output.WritesDirectly())
            output.Flush(); // the records before the bad one; a file output stays as it was
        return kExitAmountFailed;
    }
    output.Commit();
    if (outcome.Failed == 0)
        return kExitConverted;
    // Failed and Attempted fill the two placeholders in that order, for example 2 and 10.
    const std::string summary = Format(Tr("%s von %s Beträgen nicht umgerechnet"),
                                       {std::to_string(outcome.Failed), std::to_string(outcome.Attempted)});
    std::fprintf(streams.Error, "monvera: %s\n", summary.c_str());
    return kExitAmountFailed;
}

int Run(std::span<const std::string_view> arguments, const TStandardStreams& streams)
{
    const TRunPlan plan = PlanRun(ParseOptions(arguments));
    switch (plan.Mode) {
    case TRunMode::Help:
        return WriteText(HelpText(), streams.Output);
    case TRunMode::Version:
        return WriteText("monvera " + std::string(kMonveraVersion) + "\n", streams.Output);
    case TRunMode::List:
        return WriteText(ListText(plan.Currencies), streams.Output);
    case TRunMode::Convert:
        break;
    }
    return Convert(plan, streams);
}

} // namespace

int RunMonvera(std::span<const std::string_view> arguments, const TStandardStreams& streams)
{
    try {
        return Run(arguments, streams);
    } catch (const EUsageError& error) {
        const std::string hint(Tr("Mehr mit „monvera --help“."));
        std::fprintf(streams.Error, "monvera: %s\n%s\n", error.what(), hint.c_str());
        return kExitUsage;
    } catch (const EInputOutputError& error) {
        std::fprintf(streams.Error, "monvera: %s\n", error.what());
        return kExitInputOutput;
    }
}
