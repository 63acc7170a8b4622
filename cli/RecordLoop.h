#pragma once
// The one loop over records, whatever they come from: the arguments, the lines of the input or
// CSV records. Here alone are the blank rule, the counting, going on after a bad amount, the
// messages and the stop at the first bad amount.

#include "Conversion.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class TOutputSink;
class TProgress;

/// A record that cannot be converted as it stands, and where.
struct TRecordProblem {
    std::string Place; ///< "FILE:LINE: Spalte N"
    std::string Message;
};

/// Records one after another, each with the amounts to convert and a way to write it back.
class TRecordSource {
public:
    virtual ~TRecordSource() = default;

    /// Moves to the next record, writing to `out` whatever passes unchanged before it (a byte
    /// order mark, skipped lines, the header). False at the end of the input.
    virtual bool Next(std::string& out) = 0;
    /// Why the current record cannot be converted; nothing for a sound one.
    virtual std::optional<TRecordProblem> Problem() const = 0;
    /// The texts of the current record's amounts, in order (none for an empty line).
    virtual std::span<const std::string_view> Amounts() const = 0;
    /// Where the current record's amount is, for messages ("FILE:LINE: Spalte N", "Argument N").
    virtual std::string Place(std::size_t amount) const = 0;
    /// Writes the record with its amounts' results; a result left out keeps its field as it is.
    virtual void Write(std::span<const std::optional<std::string_view>> results, std::string& out) = 0;
    /// Writes the record as it came.
    virtual void WriteUnchanged(std::string& out) = 0;
    /// The input's bytes taken so far, for the progress line.
    virtual std::uint64_t ConsumedBytes() const = 0;
};

struct TLoopOutcome {
    std::uint64_t Attempted = 0; ///< amounts and unconvertible records
    std::uint64_t Failed = 0;
    bool Stopped = false; ///< a bad amount ended the run (no --keep-going)
};

/// Reports "monvera: PLACE: MESSAGE" on standard error, out of the progress line's way; a host
/// without one (the WebAssembly module) collects the problems instead.
class TProblemReport {
public:
    TProblemReport(std::FILE* error, TProgress* progress) : error_(error), progress_(progress) {}
    virtual ~TProblemReport() = default;
    virtual void Report(std::string_view place, std::string_view message);

private:
    std::FILE* error_;
    TProgress* progress_;
};

/// Converts every record of `source` into `output`. With `keepGoing`, a bad amount's field is
/// emptied and an unconvertible record kept as it is; without it, the first one stops the run,
/// after every record before it.
TLoopOutcome ConvertRecords(TRecordSource& source, TAmountConverter& converter, TOutputSink& output,
                            TProblemReport& report, TProgress* progress, bool keepGoing);
