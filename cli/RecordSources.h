#pragma once
// The record sources of the loop: amounts given as arguments, the lines of an input, and the
// columns of CSV records. Every byte of the input comes out as it went in, except the converted
// amounts.

#include "RecordLoop.h"
#include "Records.h"
#include "RunPlan.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

class TInputBuffer;

/// The amounts after the options, one result a line.
class TArgumentSource : public TRecordSource {
public:
    explicit TArgumentSource(std::span<const std::string> amounts) : amounts_(amounts) {}

    bool Next(std::string& out) override;
    std::optional<TRecordProblem> Problem() const override { return std::nullopt; }
    std::span<const std::string_view> Amounts() const override { return {&current_, 1}; }
    std::string Place(std::size_t) const override;
    void Write(std::span<const std::optional<std::string_view>> results, std::string& out) override;
    void WriteUnchanged(std::string& out) override;
    std::uint64_t ConsumedBytes() const override { return 0; }

private:
    std::span<const std::string> amounts_;
    std::size_t index_ = 0; ///< 1-based, of the current amount
    std::string_view current_;
};

/// What comes before the records of an input: a byte order mark and the lines to skip.
class TInputSource : public TRecordSource {
public:
    std::uint64_t ConsumedBytes() const override;

protected:
    TInputSource(TInputBuffer& input, std::string name, std::size_t skipLines);

    /// Passes the byte order mark and the skipped lines, once; then consumes the previous record.
    void StartNext(std::string& out);
    /// Finds the next record with `scan`, reading more as needed; false at the end.
    template <typename TScan> bool Scan(TScan scan);
    /// ":LINE" of `line`, after the input's name.
    std::string LinePlace(std::uint64_t line) const { return name_ + ":" + std::to_string(line); }

    TInputBuffer& input_;
    std::string name_;
    std::uint64_t line_ = 1;  ///< where the current record starts
    std::size_t pending_ = 0; ///< bytes of the current record, consumed at the next one

private:
    void PassByteOrderMark(std::string& out);
    void PassSkippedLines(std::string& out);

    std::size_t skipLines_;
    bool started_ = false;
};

/// Each line of the input is one amount; its ending is kept.
class TLineSource : public TInputSource {
public:
    TLineSource(TInputBuffer& input, std::string name, std::size_t skipLines)
        : TInputSource(input, std::move(name), skipLines)
    {
    }

    bool Next(std::string& out) override;
    std::optional<TRecordProblem> Problem() const override { return std::nullopt; }
    std::span<const std::string_view> Amounts() const override;
    std::string Place(std::size_t) const override { return LinePlace(line_); }
    void Write(std::span<const std::optional<std::string_view>> results, std::string& out) override;
    void WriteUnchanged(std::string& out) override;

private:
    TRecordSpan span_;
    std::string_view content_;
};

/// The chosen columns of CSV records, their fields replaced by the results or (--add-column)
/// followed by new fields for them; the header record (with --header) names the columns chosen
/// by name and passes unchanged, but for the new fields' headers.
class TCsvSource : public TInputSource {
public:
    TCsvSource(TInputBuffer& input, std::string name, const TRunPlan& plan);

    bool Next(std::string& out) override;
    std::optional<TRecordProblem> Problem() const override;
    std::span<const std::string_view> Amounts() const override { return views_; }
    std::string Place(std::size_t amount) const override;
    void Write(std::span<const std::optional<std::string_view>> results, std::string& out) override;
    void WriteUnchanged(std::string& out) override { out += bytes_; }

private:
    bool ScanRecord();
    /// Reads the header record and finds the named columns in it. False for an empty input.
    bool PassHeader(std::string& out);
    std::string ColumnPlace(std::uint64_t line, std::size_t field) const;
    /// The line feeds of the current record.
    std::uint64_t RecordLines() const;
    /// The record with each chosen field replaced by its text, or followed by a new field of it.
    /// A text left out keeps its field as it is, or makes the new field empty.
    void WriteFields(std::span<const std::optional<std::string_view>> texts, std::string& out) const;

    char delimiter_;
    bool header_;
    std::vector<TColumnChoice> columns_;
    std::optional<std::string> addedHeader_; ///< set when results go into new fields
    std::string targetCode_;
    TCsvRecord record_;
    std::string_view bytes_;
    std::vector<std::string> texts_; ///< the chosen fields' texts, in the order of columns_
    std::vector<std::string_view> views_;
    bool complete_ = false; ///< the record has every chosen column
};

/// The source the plan's record mode reads: its amounts, or the lines or CSV records of
/// `input` (null for amounts as arguments), named `inputName` in messages.
std::unique_ptr<TRecordSource> MakeRecordSource(const TRunPlan& plan, TInputBuffer* input,
                                                const std::string& inputName);
