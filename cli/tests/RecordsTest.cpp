/*
 * Tests the input readers. ScanCsvRecord finds the fields of one record as byte ranges in the
 * data, and where its content and its line ending end. It reports false while more input could
 * still extend the record, unless atEnd is set. ScanLine does the same for plain lines.
 * CsvFieldText removes quoting, AppendCsvField adds it, and RemoveThousandSeparators checks and
 * strips grouping.
 */
#include "Records.h"
#include "GroupedAmount.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The raw fields of the first record, and its size.
struct TScanned {
    // The raw text of each field, with its quotes. ContentEnd is the offset before the line
    // ending, and Size includes the line ending.
    std::vector<std::string> Fields;
    std::size_t ContentEnd = 0;
    std::size_t Size = 0;
    bool operator==(const TScanned&) const = default;
};

std::ostream& operator<<(std::ostream& os, const TScanned& scanned)
{
    for (const std::string& field : scanned.Fields)
        os << "[" << field << "]";
    return os << " " << scanned.ContentEnd << "/" << scanned.Size;
}

// Returns nullopt when the scanner needs more input. atEnd says that no more input follows.
std::optional<TScanned> Scanned(std::string_view data, bool atEnd = true)
{
    TCsvRecord record;
    if (!ScanCsvRecord(data, ';', atEnd, record))
        return std::nullopt;
    // Field Begin and End are offsets into data.
    TScanned scanned{{}, record.Span.ContentEnd, record.Span.Size};
    for (const TCsvField& field : record.Fields)
        scanned.Fields.emplace_back(data.substr(field.Begin, field.End - field.Begin));
    return scanned;
}

TEST(CsvRecords, AreFoundWithTheirRawFieldsAndLineEnding)
{
    // For "a;b;c\nnext", the content ends at 5 and the line feed makes the size 6. For "a;;\r\n",
    // the carriage return and line feed count as two, giving 3 and 5.
    EXPECT_EQ(Scanned("a;b;c\nnext"), (TScanned{{"a", "b", "c"}, 5, 6}));
    EXPECT_EQ(Scanned("a;;\r\n"), (TScanned{{"a", "", ""}, 3, 5}));
    EXPECT_EQ(Scanned("\"x;y\";\"say \"\"hi\"\"\"\r\n"), (TScanned{{"\"x;y\"", "\"say \"\"hi\"\"\""}, 18, 20}));
    EXPECT_EQ(Scanned("\"two\nlines\";2\n"), (TScanned{{"\"two\nlines\"", "2"}, 13, 14}));
    EXPECT_EQ(Scanned("last;record"), (TScanned{{"last", "record"}, 11, 11}));
    EXPECT_EQ(Scanned("a\"b;\"c\"d\n"), (TScanned{{"a\"b", "\"c\"d"}, 8, 9})); // lenient, bytes kept
}

TEST(CsvRecords, WaitForMoreInputWhereTheRecordMayGoOn)
{
    EXPECT_EQ(Scanned("a;b", false), std::nullopt);
    EXPECT_EQ(Scanned("\"open\nstill", false), std::nullopt);
    // A quote at the end may be the first of a doubled pair, so the record is not yet decided.
    EXPECT_EQ(Scanned("\"maybe doubled\"", false), std::nullopt);
    TCsvRecord record;
    ASSERT_TRUE(ScanCsvRecord("\"open\nstill", ';', true, record));
    // At the end of input, an unclosed quote is accepted and the field is marked Unclosed.
    EXPECT_TRUE(record.Fields[0].Unclosed);
}

TEST(CsvFields, ReadWithoutQuotesAndWriteQuotedWhereNeeded)
{
    EXPECT_EQ(CsvFieldText("\"say \"\"hi\"\"\""), "say \"hi\"");
    EXPECT_EQ(CsvFieldText("plain"), "plain");
    std::string out;
    // A field is quoted when it holds the delimiter ("1,5" with ','), or when quoting is forced as
    // for "2". Inner quotes are doubled, and no delimiter is added between fields.
    AppendCsvField(out, "1.936,27", ';', false);
    AppendCsvField(out, "1,5", ',', false);
    AppendCsvField(out, "2", ';', true);
    AppendCsvField(out, "a\"b", ';', false);
    EXPECT_EQ(out, "1.936,27\"1,5\"\"2\"\"a\"\"b\"");
}

TEST(Lines, EndAtALineFeedWithOrWithoutACarriageReturn)
{
    TRecordSpan line;
    // For "12\r\n34", the content ends at 2 and the size is 4.
    ASSERT_TRUE(ScanLine("12\r\n34", false, line));
    EXPECT_EQ(line.ContentEnd, 2u);
    EXPECT_EQ(line.Size, 4u);
    // The line feed may still follow the carriage return, so without atEnd there is no line yet.
    EXPECT_FALSE(ScanLine("12\r", false, line));
    ASSERT_TRUE(ScanLine("12\r", true, line));
    EXPECT_EQ(line.ContentEnd, 3u); // a lone carriage return is content
}

struct TGroupingCase {
    const char* Text;
    TGrouping Expected;
    const char* Ungrouped;
};

class Groupings : public testing::TestWithParam<TGroupingCase> {};

// Removed returns the text without separators, spaces kept. None means there is nothing to remove,
// or leaves the text to the reader. Invalid means the groups are wrong.
TEST_P(Groupings, AreAcceptedOnlyBetweenGroupsOfThreeIntegerDigits)
{
    std::string ungrouped;
    EXPECT_EQ(RemoveThousandSeparators(GetParam().Text, '.', ungrouped), GetParam().Expected) << GetParam().Text;
    if (GetParam().Expected == TGrouping::Removed) {
        EXPECT_EQ(ungrouped, GetParam().Ungrouped);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cli, Groupings, testing::Values(
    TGroupingCase{"1.234.567,89", TGrouping::Removed, "1234567,89"},
    TGroupingCase{" -12.345 ",    TGrouping::Removed, " -12345 "},
    TGroupingCase{"1234,5",       TGrouping::None,    ""},
    TGroupingCase{"1,234.5",      TGrouping::None,    ""},  // not in the integer part: the reader's to refuse
    TGroupingCase{"1.23,4",       TGrouping::Invalid, ""},
    TGroupingCase{"1234.567",     TGrouping::Invalid, ""},
    TGroupingCase{"1..234",       TGrouping::None,    ""},  // no digit after the first: the reader refuses
    TGroupingCase{".123",         TGrouping::Invalid, ""},
    TGroupingCase{"1.2345",       TGrouping::Invalid, ""}
));
// clang-format on

} // namespace
