/*
 * Supplies the record loop with amounts from three kinds of source: the argument list, the lines
 * of a buffered input, or chosen CSV columns. Both input sources build on TInputSource. On the
 * first record it passes a byte order mark and the skipped lines straight into the output. After
 * that, each Next first consumes the previous record's bytes, so views into the buffer stay valid
 * from Next until the following Next. Scan refills the buffer until a scanner from Records.h finds
 * a complete record. The CSV source resolves columns named in the header once, then copies the
 * chosen fields' unquoted texts for the loop. When writing, it splices results between the
 * record's original bytes.
 */
#include "RecordSources.h"

#include "CliErrors.h"
#include "Streams.h"
#include "TerminalText.h"
#include "Translation.h"

#include <algorithm>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Counts raw line feeds, so a CRLF ending counts once. Used to advance line numbers across records
// that span several lines.
std::uint64_t LineFeeds(std::string_view bytes)
{
    return static_cast<std::uint64_t>(std::count(bytes.begin(), bytes.end(), '\n'));
}

} // namespace

bool TArgumentSource::Next(std::string&)
{
    // The index is bumped after reading, so it holds the current amount's 1-based position. After
    // the first Next it is 1, and Place says "Argument 1". Nothing passes unchanged here, so `out`
    // is unused.
    if (index_ == amounts_.size())
        return false;
    current_ = amounts_[index_++];
    return true;
}

std::string TArgumentSource::Place(std::size_t) const { return Format(Tr("Argument %s"), {std::to_string(index_)}); }

void TArgumentSource::Write(std::span<const std::optional<std::string_view>> results, std::string& out)
{
    // Each argument is a single amount. A blank one (nullopt) is echoed as given.
    out += results.front().value_or(current_);
    out += '\n';
}

void TArgumentSource::WriteUnchanged(std::string& out)
{
    out += current_;
    out += '\n';
}

TInputSource::TInputSource(TInputBuffer& input, std::string name, std::size_t skipLines)
    : input_(input), name_(std::move(name)), skipLines_(skipLines)
{
}

std::uint64_t TInputSource::ConsumedBytes() const { return input_.ConsumedBytes(); }

// Each pass rescans from the start of what is available, so a scanner always sees a record's first
// byte. The scanners in Records.h return true for any non-empty data once atEnd is true, so the
// loop ends after the input runs out.
template <typename TScan> bool TInputSource::Scan(TScan scan)
{
    while (true) {
        const std::string_view data = input_.Available();
        if (data.empty() && input_.AtEnd())
            return false;
        if (!data.empty() && scan(data, input_.AtEnd()))
            return true;
        input_.ReadMore();
    }
}

void TInputSource::PassByteOrderMark(std::string& out)
{
    // Reads until three bytes are there or ReadMore reports no more, so a mark split across reads
    // is still recognized.
    while (input_.Available().size() < kByteOrderMark.size() && input_.ReadMore()) {}
    if (input_.Available().starts_with(kByteOrderMark)) {
        out += kByteOrderMark;
        input_.Consume(kByteOrderMark.size());
    }
}

// Each skipped line is copied with its ending and counted in line_. Line numbers in messages
// therefore stay those of the input. An input shorter than the skip count simply ends here.
void TInputSource::PassSkippedLines(std::string& out)
{
    TRecordSpan line;
    for (std::size_t i = 0; i < skipLines_; ++i) {
        if (!Scan([&](std::string_view data, bool atEnd) { return ScanLine(data, atEnd, line); }))
            return;
        out += input_.Available().substr(0, line.Size);
        input_.Consume(line.Size);
        ++line_;
    }
}

// The previous record's bytes are consumed only now. Its views (content_, bytes_) must outlive the
// loop's Write call, and consuming them earlier would free them.
void TInputSource::StartNext(std::string& out)
{
    if (!started_) {
        started_ = true;
        PassByteOrderMark(out);
        PassSkippedLines(out);
    }
    input_.Consume(pending_);
    pending_ = 0;
}

bool TLineSource::Next(std::string& out)
{
    if (pending_ > 0)
        ++line_;
    StartNext(out);
    if (!Scan([&](std::string_view data, bool atEnd) { return ScanLine(data, atEnd, span_); }))
        return false;
    pending_ = span_.Size;
    // The amount excludes the ending; Write adds the ending back from the span. For "12,50\r\n",
    // ContentEnd is 5 and Size 7, so "12,50" is converted and "\r\n" follows the result.
    content_ = input_.Available().substr(0, span_.ContentEnd);
    return true;
}

std::span<const std::string_view> TLineSource::Amounts() const { return {&content_, 1}; }

void TLineSource::Write(std::span<const std::optional<std::string_view>> results, std::string& out)
{
    out += results.front().value_or(content_);
    out += input_.Available().substr(span_.ContentEnd, span_.Size - span_.ContentEnd);
}

void TLineSource::WriteUnchanged(std::string& out) { out += input_.Available().substr(0, span_.Size); }

// texts_ and views_ get one slot per chosen column here and are never resized. That keeps views_
// pointing into texts_.
TCsvSource::TCsvSource(TInputBuffer& input, std::string name, const TRunPlan& plan)
    : TInputSource(input, std::move(name), plan.SkipLines), delimiter_(plan.Delimiter), header_(plan.Header),
      columns_(plan.Columns), addedHeader_(plan.AddColumn), targetCode_(plan.Rules.To->Code), texts_(columns_.size()),
      views_(columns_.size())
{
}

// The record is consumed at the next StartNext. Until then bytes_ views all of it, ending
// included.
bool TCsvSource::ScanRecord()
{
    if (!Scan([&](std::string_view data, bool atEnd) { return ScanCsvRecord(data, delimiter_, atEnd, record_); }))
        return false;
    pending_ = record_.Span.Size;
    bytes_ = input_.Available().substr(0, pending_);
    return true;
}

// header_ is cleared first so this runs once. Only a column chosen by name needs a header. When
// every column is given by index, an empty input just ends quietly.
bool TCsvSource::PassHeader(std::string& out)
{
    header_ = false;
    const auto named = std::find_if(columns_.begin(), columns_.end(), [](const auto& c) { return !c.Index; });
    StartNext(out);
    if (!ScanRecord()) {
        if (named != columns_.end())
            throw EUsageError(Format(Tr("--column: die Eingabe hat keine Kopfzeile, die Spalte '%s' zu finden"),
                                     {EscapedText(named->Name)}));
        return false;
    }
    for (TColumnChoice& column : columns_) {
        // The loop stops at the first match, so with duplicate header names the leftmost field
        // wins. Columns given by index already have one and are skipped.
        for (std::size_t i = 0; i < record_.Fields.size() && !column.Index; ++i) {
            const TCsvField& field = record_.Fields[i];
            if (CsvFieldText(bytes_.substr(field.Begin, field.End - field.Begin)) == column.Name)
                column.Index = i;
        }
        if (!column.Index)
            throw EUsageError(Format(Tr("--column: die Kopfzeile hat keine Spalte '%s'"), {EscapedText(column.Name)}));
    }
    if (!addedHeader_) {
        out += bytes_;
        return true;
    }
    // The new fields' headers: as given, or the column's own header and the target's code.
    std::vector<std::string> headers;
    for (const TColumnChoice& column : columns_) {
        // A given header is used for every new field. An empty one builds "<column's header>
        // <target code>", for example "Preis EUR". A column past the header's fields gets the
        // target code alone.
        if (!addedHeader_->empty() || *column.Index >= record_.Fields.size()) {
            headers.push_back(addedHeader_->empty() ? targetCode_ : *addedHeader_);
            continue;
        }
        const TCsvField& field = record_.Fields[*column.Index];
        headers.push_back(CsvFieldText(bytes_.substr(field.Begin, field.End - field.Begin)) + " " + targetCode_);
    }
    // The views point into headers, which lives until WriteFields returns.
    const std::vector<std::optional<std::string_view>> texts(headers.begin(), headers.end());
    WriteFields(texts, out);
    return true;
}

bool TCsvSource::Next(std::string& out)
{
    if (header_ && !PassHeader(out))
        return false;
    // RecordLines must still see the previous record (the header after PassHeader), so line_ moves
    // on before bytes_ is cleared and StartNext consumes it.
    line_ += RecordLines();
    bytes_ = {};
    StartNext(out);
    if (!ScanRecord())
        return false;
    complete_ = true;
    const bool empty = record_.Span.ContentEnd == 0;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const std::size_t index = *columns_[i].Index;
        // Once a chosen column is missing, complete_ stays false, and every later column also gets
        // an empty text.
        complete_ = complete_ && index < record_.Fields.size();
        texts_[i] = complete_ && !empty
                        ? CsvFieldText(bytes_.substr(record_.Fields[index].Begin,
                                                     record_.Fields[index].End - record_.Fields[index].Begin))
                        : std::string();
        views_[i] = texts_[i];
    }
    if (empty) // an empty line has no fields to convert
        complete_ = true;
    return true;
}

std::optional<TRecordProblem> TCsvSource::Problem() const
{
    const auto unclosed = std::find_if(record_.Fields.begin(), record_.Fields.end(),
                                       [](const TCsvField& field) { return field.Unclosed; });
    if (unclosed != record_.Fields.end()) {
        const std::uint64_t opened = line_ + LineFeeds(bytes_.substr(0, unclosed->Begin));
        return TRecordProblem{ColumnPlace(opened, static_cast<std::size_t>(unclosed - record_.Fields.begin())),
                              std::string(Tr("das Anführungszeichen des Feldes wird nicht geschlossen"))};
    }
    if (!complete_) {
        const auto missing = std::find_if(columns_.begin(), columns_.end(),
                                          [&](const auto& column) { return *column.Index >= record_.Fields.size(); });
        // Reports the first chosen column the record lacks, by that column's index.
        return TRecordProblem{ColumnPlace(line_, *missing->Index),
                              std::string(Tr("der Datensatz hat keine solche Spalte"))};
    }
    return std::nullopt;
}

std::uint64_t TCsvSource::RecordLines() const
{
    // Only a quoted field can hold a line break: most records end at their only one.
    const bool quoted =
        std::any_of(record_.Fields.begin(), record_.Fields.end(), [](const TCsvField& field) { return field.Quoted; });
    if (quoted)
        return LineFeeds(bytes_);
    // Without quotes the only possible line feed is the ending. The last record without an ending
    // adds 0.
    return record_.Span.Size > record_.Span.ContentEnd && bytes_[record_.Span.Size - 1] == '\n' ? 1 : 0;
}

std::string TCsvSource::ColumnPlace(std::uint64_t line, std::size_t field) const
{
    // The column number is 1-based: field index 2 reads "Spalte 3".
    return LinePlace(line) + ": " + Format(Tr("Spalte %s"), {std::to_string(field + 1)});
}

// A record spanning several lines is reported at the line it starts on.
std::string TCsvSource::Place(std::size_t amount) const { return ColumnPlace(line_, *columns_[amount].Index); }

void TCsvSource::Write(std::span<const std::optional<std::string_view>> results, std::string& out)
{
    // An empty line passes unchanged, even with --add-column, so it gets no new fields.
    if (record_.Span.ContentEnd == 0) {
        out += bytes_;
        return;
    }
    WriteFields(results, out);
}

// `written` marks how much of the record is already copied. The bytes between chosen fields are
// copied verbatim. For `a;"1,5";c\n` with field 1 (Begin 2, End 7) and the result "2,0": "a;" is
// copied, then "\"2,0\"" quoted like the original field, then ";c\n". Fields past the record's end
// are never reached.
void TCsvSource::WriteFields(std::span<const std::optional<std::string_view>> texts, std::string& out) const
{
    // The fields in the record's order, whatever order the columns were given in.
    std::size_t written = 0;
    for (std::size_t f = 0; f < record_.Fields.size(); ++f) {
        const auto chosen =
            std::find_if(columns_.begin(), columns_.end(), [&](const auto& c) { return *c.Index == f; });
        if (chosen == columns_.end())
            continue;
        const auto& text = texts[static_cast<std::size_t>(chosen - columns_.begin())];
        const TCsvField& field = record_.Fields[f];
        if (addedHeader_) {
            // With new fields, the original field stays and is followed by a delimiter and the new
            // field. The new field is empty when there is no text.
            out += bytes_.substr(written, field.End - written);
            out += delimiter_;
            AppendCsvField(out, text.value_or(""), delimiter_, field.Quoted);
            written = field.End;
        } else if (text) {
            out += bytes_.substr(written, field.Begin - written);
            AppendCsvField(out, *text, delimiter_, field.Quoted);
            written = field.End;
        }
    }
    out += bytes_.substr(written);
}

// Csv falls through to the final return, so every path returns a source. Lines and Csv require a
// non-null input.
std::unique_ptr<TRecordSource> MakeRecordSource(const TRunPlan& plan, TInputBuffer* input, const std::string& inputName)
{
    switch (plan.Records) {
    case TRecordMode::Arguments:
        return std::make_unique<TArgumentSource>(plan.Amounts);
    case TRecordMode::Lines:
        return std::make_unique<TLineSource>(*input, inputName, plan.SkipLines);
    case TRecordMode::Csv:
        break;
    }
    return std::make_unique<TCsvSource>(*input, inputName, plan);
}
