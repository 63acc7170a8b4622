/*
 * Runs every record of a source through the amount converter and writes each back into the output
 * sink's buffer, whose contents the sink flushes whenever they fill it. The source moves, checks
 * and writes each record, the converter turns one amount text into its result, and the report
 * prints each problem. A record the source cannot read counts as one attempted and one failed
 * amount. Without keepGoing the first problem returns at once, and nothing of that record is
 * written.
 */
#include "RecordLoop.h"

#include "DecimalText.h"
#include "Progress.h"
#include "Streams.h"
#include "TerminalText.h"

#include <vector>

void TProblemReport::Report(std::string_view place, std::string_view message)
{
    // The message must not run into the progress line. Erasing it here leaves the next redraw to
    // bring it back below the message.
    if (progress_ != nullptr)
        progress_->EraseLine();
    // Written piece by piece: the formatted printing would bring floating-point formatting into
    // every host of the loop.
    std::string line = "monvera: ";
    line.append(place).append(": ").append(message).append("\n");
    std::fwrite(line.data(), 1, line.size(), error_);
}

TLoopOutcome ConvertRecords(TRecordSource& source, TAmountConverter& converter, TOutputSink& output,
                            TProblemReport& report, TProgress* progress, bool keepGoing)
{
    TLoopOutcome outcome;
    std::vector<std::string> converted;
    std::vector<std::optional<std::string_view>> results;
    // The returned outcome already counts the problem that caused the stop, so the caller's
    // failure count includes it.
    const auto stop = [&outcome] {
        outcome.Stopped = true;
        return outcome;
    };
    while (source.Next(output.Buffer())) {
        if (const auto problem = source.Problem()) {
            ++outcome.Attempted;
            ++outcome.Failed;
            report.Report(problem->Place, problem->Message);
            if (!keepGoing)
                return stop();
            // With keepGoing, an unreadable record is kept byte for byte rather than dropped.
            source.WriteUnchanged(output.Buffer());
            continue;
        }
        const auto amounts = source.Amounts();
        // Both vectors live across records and are only resized, so their strings keep their
        // capacity from record to record.
        converted.resize(amounts.size());
        results.resize(amounts.size());
        for (std::size_t i = 0; i < amounts.size(); ++i) {
            // A result from an earlier record must not leak in. A blank amount keeps nullopt,
            // which Write takes as "leave this field as it is".
            results[i].reset();
            if (IsBlankText(amounts[i]))
                continue; // left out, not a bad amount: the field stays as it is
            ++outcome.Attempted;
            converted[i].clear();
            const TAmountProblem problem = converter.Convert(amounts[i], converted[i]);
            if (problem != TAmountProblem::None) {
                ++outcome.Failed;
                report.Report(source.Place(i), AmountProblemMessage(problem, EscapedText(amounts[i])));
                if (!keepGoing)
                    return stop();
            }
            results[i] = converted[i]; // empty for a bad amount
        }
        source.Write(results, output.Buffer());
        // Next has already appended the bytes that pass unchanged, so a single check after Write
        // covers both.
        output.FlushIfFull();
        // The progress line's amount count includes failed amounts, since Attempted counts them
        // too.
        if (progress != nullptr)
            progress->Update(source.ConsumedBytes(), outcome.Attempted);
    }
    return outcome;
}
