// The command line's CSV mode, EUR to EUR, on arbitrary bytes: every byte outside the converted
// field comes out unchanged, and the converted field reads back to the value it had. Records are
// compared through a reference splitter of its own (a state machine, not the program's scanner).
// The first byte picks the delimiter and the column; the rest is the CSV text.

#include "DecimalText.h"
#include "ExactDecimal.h"
#include "ReferenceReading.h"
#include "Run.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

[[noreturn]] void Fail(const char* what, std::string_view text)
{
    std::fprintf(stderr, "%s: '%.*s'\n", what, static_cast<int>(text.size()), text.data());
    std::abort();
}

struct TReferenceRecord {
    std::vector<std::string> Fields; // raw, quotes included
    std::string Ending;
    bool Unclosed = false; // the input ended inside the last field's quotes
};

std::vector<TReferenceRecord> ReferenceRecords(std::string_view data, char delimiter)
{
    enum class TState { FieldStart, Unquoted, Quoted, QuoteInQuoted, AfterQuote } state = TState::FieldStart;
    std::vector<TReferenceRecord> records;
    TReferenceRecord record;
    std::string field;
    for (char c : data) {
        if (state == TState::Quoted) {
            field += c;
            if (c == '"')
                state = TState::QuoteInQuoted;
            continue;
        }
        if (state == TState::QuoteInQuoted && c == '"') {
            field += c;
            state = TState::Quoted;
            continue;
        }
        if (state == TState::QuoteInQuoted)
            state = TState::AfterQuote;
        if (c == delimiter) {
            record.Fields.push_back(field);
            field.clear();
            state = TState::FieldStart;
        } else if (c == '\n') {
            record.Ending = field.ends_with('\r') ? "\r\n" : "\n";
            if (field.ends_with('\r'))
                field.pop_back();
            record.Fields.push_back(field);
            records.push_back(record);
            record = {};
            field.clear();
            state = TState::FieldStart;
        } else {
            if (state == TState::FieldStart)
                state = c == '"' ? TState::Quoted : TState::Unquoted;
            field += c;
        }
    }
    if (!field.empty() || !record.Fields.empty() || state == TState::Quoted) {
        record.Unclosed = state == TState::Quoted;
        record.Fields.push_back(field);
        records.push_back(record);
    }
    return records;
}

std::string Unquoted(std::string_view raw)
{
    if (raw.empty() || raw.front() != '"')
        return std::string(raw);
    std::string text;
    for (std::size_t i = 1; i < raw.size(); ++i) {
        if (raw[i] == '"' && i + 1 < raw.size() && raw[i + 1] == '"')
            text += raw[i++];
        else if (raw[i] != '"')
            text += raw[i];
    }
    return text;
}

// The same decimal value, or both zero.
bool SameValue(const TExactDecimal& a, const TExactDecimal& b)
{
    if (a.Significand == 0 || b.Significand == 0)
        return a.Significand == b.Significand;
    return a.Negative == b.Negative && a.Significand == b.Significand && a.Exponent == b.Exponent;
}

// Whether exact mode may refuse a text the reference reads: no digit before the exponent, or
// more than it holds (18 significant digits, none above 1E18 or below 1E-36). Worked out here
// from the text itself, not by the program's reader.
bool ExactModeMayRefuse(std::string_view text)
{
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos)
        return true;
    if (text[i] == '+' || text[i] == '-')
        ++i;
    std::string digits;
    long long integerCount = -1;
    for (; i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == ','); ++i) {
        if (text[i] == ',')
            integerCount = static_cast<long long>(digits.size());
        else
            digits += text[i];
    }
    if (integerCount < 0)
        integerCount = static_cast<long long>(digits.size());
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E'))
        exponent = std::strtoll(std::string(text.substr(i + 1)).c_str(), nullptr, 10);
    const std::size_t first = digits.find_first_not_of('0');
    if (digits.empty())
        return true;
    if (first == std::string::npos)
        return false; // zero, at any scale
    const std::size_t last = digits.find_last_not_of('0');
    const long long highest = integerCount - 1 - static_cast<long long>(first) + exponent;
    const long long lowest = integerCount - 1 - static_cast<long long>(last) + exponent;
    return last - first + 1 > 18 || highest > 18 || lowest < -36;
}

void CheckConvertedField(std::string_view rawIn, std::string_view rawOut)
{
    const std::string in = Unquoted(rawIn);
    const std::string out = Unquoted(rawOut);
    if (IsBlankText(in)) {
        if (rawIn != rawOut)
            Fail("a blank field changed", rawIn);
        return;
    }
    if (rawIn.starts_with('"') && !rawOut.starts_with('"'))
        Fail("a quoted field lost its quotes", rawIn);
    if (out.empty()) { // not an amount: left empty, as --keep-going does
        if (ReferenceReading(in, ',').Status == TDecimalTextStatus::Number && !ExactModeMayRefuse(in))
            Fail("an amount was refused", rawIn);
        return;
    }
    const auto before = ExactDecimalFromParts(SplitDecimalText(in, ','));
    const auto after = ExactDecimalFromParts(SplitDecimalText(out, ','));
    if (!after)
        Fail("the converted field does not read back", rawOut);
    // The full format keeps 15 significant digits: values with more are rounded on purpose.
    if (before && DecimalDigitCount(before->Significand) <= 15 && !SameValue(*before, *after))
        Fail("the converted field changed its value", rawIn);
}

std::string RunCsvMode(std::string_view csv, char delimiter, int column)
{
    std::FILE* input = fmemopen(const_cast<char*>(csv.data()), csv.size(), "rb");
    if (csv.empty())
        input = std::tmpfile();
    char* outputBytes = nullptr;
    std::size_t outputSize = 0;
    std::FILE* output = open_memstream(&outputBytes, &outputSize);
    std::FILE* errors = std::fopen("/dev/null", "w");
    const std::string delimiterText(1, delimiter);
    const std::string columnText = std::to_string(column + 1);
    const std::vector<std::string_view> arguments = {"-f", "EUR",         "-t", "EUR", "-c",       columnText,
                                                     "-d", delimiterText, "-k", "-q",  "--format", "full"};
    RunMonvera(arguments, {input, output, errors});
    std::fclose(input);
    std::fclose(errors);
    std::fclose(output);
    std::string result(outputBytes, outputSize);
    std::free(outputBytes);
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    constexpr char kDelimiters[] = {';', ',', '\t', '|'};
    const char delimiter = kDelimiters[data[0] & 3];
    const int column = (data[0] >> 2) & 3;
    std::string_view csv(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string converted = RunCsvMode(csv, delimiter, column);

    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (csv.starts_with(kByteOrderMark) != std::string_view(converted).starts_with(kByteOrderMark))
        Fail("the byte order mark changed", csv);
    if (csv.starts_with(kByteOrderMark)) {
        csv.remove_prefix(kByteOrderMark.size());
        converted.erase(0, kByteOrderMark.size());
    }
    const auto before = ReferenceRecords(csv, delimiter);
    auto after = ReferenceRecords(converted, delimiter);
    // A last record without a line ending whose only field was emptied leaves no bytes at all.
    if (after.size() + 1 == before.size() && before.back().Ending.empty() && before.back().Fields.size() == 1)
        after.push_back({{""}, "", false});
    if (before.size() != after.size())
        Fail("the number of records changed", converted);
    for (std::size_t r = 0; r < before.size(); ++r) {
        const TReferenceRecord& in = before[r];
        const TReferenceRecord& out = after[r];
        if (in.Ending != out.Ending || in.Fields.size() != out.Fields.size())
            Fail("a record's ending or field count changed", in.Fields.front());
        if (in.Unclosed) { // not converted, and kept as it is
            if (in.Fields != out.Fields)
                Fail("a record with an unclosed quote changed", in.Fields.front());
            continue;
        }
        for (std::size_t f = 0; f < in.Fields.size(); ++f) {
            const bool isColumn = static_cast<int>(f) == column && !(in.Fields.size() == 1 && in.Fields[0].empty());
            if (isColumn)
                CheckConvertedField(in.Fields[f], out.Fields[f]);
            else if (in.Fields[f] != out.Fields[f])
                Fail("a field outside the column changed", in.Fields[f]);
        }
    }
    return 0;
}
