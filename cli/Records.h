#pragma once
// Finding records in input bytes without changing any of them: lines (LF or CRLF) and CSV
// records after RFC 4180 (quoted fields may hold delimiters, doubled quotes and line breaks).
// A record's bytes are written back unchanged except for the one field that is converted.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// One record found at the start of some bytes.
struct TRecordSpan {
    std::size_t ContentEnd = 0; ///< where the line ending starts (the size when there is none)
    std::size_t Size = 0;       ///< content and line ending
};

/// The first line of `data`. False when the line may go on beyond `data` and more input may
/// follow (`atEnd` false): read more and scan again.
bool ScanLine(std::string_view data, bool atEnd, TRecordSpan& line) noexcept;

/// A CSV field's raw bytes within its record, quotes included.
struct TCsvField {
    std::size_t Begin = 0;
    std::size_t End = 0;
    bool Quoted = false;
    bool Unclosed = false; ///< a quoted field that the input ended inside
};

struct TCsvRecord {
    TRecordSpan Span;
    std::vector<TCsvField> Fields;
};

/// The first CSV record of `data`, like ScanLine. Lenient where RFC 4180 leaves a record
/// malformed (a quote inside an unquoted field, bytes after a closing quote): such bytes are
/// kept as part of the field.
bool ScanCsvRecord(std::string_view data, char delimiter, bool atEnd, TCsvRecord& record);

/// The text of a raw field: a quoted field without its quotes and with doubled quotes single.
std::string CsvFieldText(std::string_view rawField);

/// Appends a field, quoted when `quote` says so or when its text holds the delimiter, a quote,
/// a carriage return or a line feed.
void AppendCsvField(std::string& out, std::string_view text, char delimiter, bool quote);
