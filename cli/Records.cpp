/*
 * Finds where the next line or CSV record ends, reading only a buffered prefix of the input. A
 * scanner returns false to ask for more data, and the caller then rescans from the same start.
 * With atEnd set it takes whatever remains as the last record. Offsets in spans and fields are
 * relative to the start of `data`. CsvFieldText and AppendCsvField convert between a field's raw
 * bytes and its text.
 */
#include "Records.h"

#include <cstring>

namespace {

// A CR just before the line feed belongs to the ending. For "ab\r\n" with the line feed at 3,
// ContentEnd is 2 and Size 4.
TRecordSpan EndingAt(std::string_view data, std::size_t lineFeed) noexcept
{
    const bool crlf = lineFeed > 0 && data[lineFeed - 1] == '\r';
    return {crlf ? lineFeed - 1 : lineFeed, lineFeed + 1};
}

// Scans a quoted field from its opening quote; returns where it ends (after the closing quote)
// or npos when the data ends inside it.
std::size_t QuotedFieldEnd(std::string_view data, std::size_t openingQuote) noexcept
{
    std::size_t i = openingQuote + 1;
    while (true) {
        const std::size_t quote = data.find('"', i);
        if (quote == std::string_view::npos)
            return std::string_view::npos;
        if (quote + 1 < data.size() && data[quote + 1] == '"') {
            i = quote + 2;
            continue;
        }
        // A quote as the last byte may still be the first of a doubled pair: the caller decides.
        return quote + 1;
    }
}

} // namespace

bool ScanLine(std::string_view data, bool atEnd, TRecordSpan& line) noexcept
{
    // memchr is skipped for empty data, whose pointer may be null.
    const void* found = data.empty() ? nullptr : std::memchr(data.data(), '\n', data.size());
    if (found != nullptr) {
        line = EndingAt(data, static_cast<std::size_t>(static_cast<const char*>(found) - data.data()));
        return true;
    }
    if (!atEnd)
        return false;
    // At the end, the rest of the data is a last line without an ending, so ContentEnd equals
    // Size.
    line = {data.size(), data.size()};
    return true;
}

bool ScanCsvRecord(std::string_view data, char delimiter, bool atEnd, TCsvRecord& record)
{
    // Fields from a scan that ran out of data are cleared, because every rescan starts over.
    record.Fields.clear();
    std::size_t i = 0;
    while (true) {
        TCsvField field{i, i, false, false};
        if (i < data.size() && data[i] == '"') {
            field.Quoted = true;
            const std::size_t end = QuotedFieldEnd(data, i);
            // A closing quote as the data's last byte may be the first half of a doubled quote, so
            // more data is requested. At the end, the open field takes the rest of the data and is
            // marked Unclosed.
            if (end == std::string_view::npos || (end == data.size() && !atEnd)) {
                if (!atEnd)
                    return false;
                field.End = data.size();
                field.Unclosed = true;
                record.Fields.push_back(field);
                record.Span = {data.size(), data.size()};
                return true;
            }
            i = end;
        }
        // Bytes after a closing quote stay in the same field up to the next delimiter or line
        // feed.
        while (i < data.size() && data[i] != delimiter && data[i] != '\n')
            ++i;
        if (i == data.size() && !atEnd)
            return false;
        if (i < data.size() && data[i] == delimiter) {
            field.End = i++;
            record.Fields.push_back(field);
            continue;
        }
        // A CR before the line feed is left out of the last field: in "a;b\r\n" the second field
        // is "b", since its End is ContentEnd 3.
        record.Span = i < data.size() ? EndingAt(data, i) : TRecordSpan{data.size(), data.size()};
        field.End = record.Span.ContentEnd < field.Begin ? field.Begin : record.Span.ContentEnd;
        record.Fields.push_back(field);
        return true;
    }
}

// For a quoted field, each doubled quote becomes one and a single quote is dropped, while bytes
// after it are kept: `"a""b"x` gives `a"bx`.
std::string CsvFieldText(std::string_view rawField)
{
    if (rawField.empty() || rawField.front() != '"')
        return std::string(rawField);
    std::string text;
    text.reserve(rawField.size());
    std::size_t i = 1;
    while (i < rawField.size()) {
        if (rawField[i] == '"') {
            if (i + 1 < rawField.size() && rawField[i + 1] == '"') {
                text += '"';
                i += 2;
                continue;
            }
            ++i; // the closing quote; anything after it is kept as written
            continue;
        }
        text += rawField[i++];
    }
    return text;
}

void AppendCsvField(std::string& out, std::string_view text, char delimiter, bool quote)
{
    const char special[] = {delimiter, '"', '\r', '\n', '\0'};
    // Only the first four entries are searched; the view excludes the terminating NUL.
    if (!quote && text.find_first_of(std::string_view(special, 4)) == std::string_view::npos) {
        out += text;
        return;
    }
    out += '"';
    for (char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}
