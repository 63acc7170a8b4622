/*
 * Checks ReadDecimalText and DecimalTextToDouble. Tables list accepted texts with the exact double
 * each must read to, sign included, and rejected texts with a conversion error that quotes the
 * whole text. Further tests cover the limits of the double and extended ranges, a NUL byte, texts
 * as long as the amount field takes and the process-wide separator. The last test compares random
 * short texts with what the C++ or C library reads from the same digits written with a full stop.
 */
#include "DecimalText.h"
#include "DoubleChars.h"
#include "Errors.h"
#include "NumberSettingsScope.h"
#include "ThrowsWithMessage.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

struct TAcceptedText {
    std::string Text;
    char Separator;
    double Expected;
};

std::string Repeat(char c, std::size_t count) { return std::string(count, c); }

// Only the first 40 characters are printed, so rows with thousands of repeated zeros still get
// readable names.
void PrintTo(const TAcceptedText& row, std::ostream* os)
{
    *os << "'" << row.Text.substr(0, 40) << "' " << row.Separator;
}

class AcceptedDecimalText : public testing::TestWithParam<TAcceptedText> {};

// The table also fixes some lenient cases: a lone separator, a missing exponent after "e" or "E+",
// and a leading separator all still read as numbers.
TEST_P(AcceptedDecimalText, ReadsTheNearestDouble)
{
    const TAcceptedText& row = GetParam();
    const TDecimalTextReading reading = ReadDecimalText(row.Text, row.Separator);
    ASSERT_EQ(reading.Status, TDecimalTextStatus::Number) << "'" << row.Text << "'";
    EXPECT_EQ(reading.Value, row.Expected) << "'" << row.Text << "'";
    // EXPECT_EQ counts -0.0 and 0.0 as equal, so the sign is compared on its own; "-0" and
    // "-1e-400" must keep their minus.
    EXPECT_EQ(std::signbit(reading.Value), std::signbit(row.Expected)) << "'" << row.Text << "'";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(DecimalText, AcceptedDecimalText, testing::Values(
    //            text                       separator  value
    TAcceptedText{"1,95583",                 ',',       1.95583},
    TAcceptedText{"0,00",                    ',',       0.0},
    TAcceptedText{" 2,5 ",                   ',',       2.5},
    TAcceptedText{"   +2,5e1   ",            ',',       25.0},
    TAcceptedText{"2,5E-1",                  ',',       0.25},
    TAcceptedText{",",                       ',',       0.0},
    TAcceptedText{"-,5",                     ',',       -0.5},
    TAcceptedText{"5,",                      ',',       5.0},
    TAcceptedText{"-0",                      ',',       -0.0},
    TAcceptedText{"1e",                      ',',       1.0},
    TAcceptedText{"1E+",                     ',',       1.0},
    TAcceptedText{",e7",                     ',',       0.0},
    TAcceptedText{"1e308",                   ',',       1e308},
    TAcceptedText{"1e-310",                  ',',       1e-310},
    TAcceptedText{"4,9406564584124654e-324", ',',       std::numeric_limits<double>::denorm_min()},
    TAcceptedText{"2e-324",                  ',',       0.0},
    TAcceptedText{"-1e-400",                 ',',       -0.0},
    TAcceptedText{"1,5",                     ',',       1.5},
    TAcceptedText{"1.5",                     '.',       1.5},
    TAcceptedText{".",                       '.',       0.0},
    TAcceptedText{"9007199254740993",        ',',       9007199254740992.0}, // tie: to even
    // digits far beyond the first 800 still decide the rounding
    TAcceptedText{"9007199254740993," + Repeat('0', 900) + "1", ',', 9007199254740994.0},
    TAcceptedText{"0," + Repeat('0', 2000) + "1e500", ',', 0.0},
    TAcceptedText{"1" + Repeat('0', 300) + "e-300", ',', 1.0}
));
// clang-format on

TEST(DecimalText, ValuesBeyondTheDoubleRangeReadAsTooLarge)
{
    // Each of these texts lies above the double maximum but inside the extended range. The reading
    // reports TooLargeForDouble and the conversion raises EOverflow rather than EConvertError.
    for (const std::string& text : std::vector<std::string>{"1e309", "1e500", "-1e4932", "1" + Repeat('0', 1000),
                                                            "1,18973149535723176502e4932",      // the extended maximum
                                                            "1,1897314953572317650535e4932"}) { // just below the limit
        EXPECT_EQ(ReadDecimalText(text, ',').Status, TDecimalTextStatus::TooLargeForDouble) << text;
        EXPECT_THROW_MSG(DecimalTextToDouble(text, ','), EOverflow, "Gleitkommaüberlauf");
    }
    // Beyond the extended range the text is no number at all, on every platform alike.
    for (const std::string& text : std::vector<std::string>{"1,18973149535723176506e4932", "1,2e4932", "1e4933"})
        EXPECT_EQ(ReadDecimalText(text, ',').Status, TDecimalTextStatus::NotDecimalText) << text;
}

struct TRejectedText {
    std::string Text;
    char Separator;
};

void PrintTo(const TRejectedText& row, std::ostream* os) { *os << "'" << row.Text << "' " << row.Separator; }

class RejectedDecimalText : public testing::TestWithParam<TRejectedText> {};

TEST_P(RejectedDecimalText, RaisesTheConversionErrorNamingTheWholeText)
{
    const TRejectedText& row = GetParam();
    // The reading and the throwing conversion must agree on every row.
    EXPECT_EQ(ReadDecimalText(row.Text, row.Separator).Status, TDecimalTextStatus::NotDecimalText);
    EXPECT_THROW_MSG(DecimalTextToDouble(row.Text, row.Separator), EConvertError,
                     "'" + row.Text + "' ist kein gültiger Gleitkommawert");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(DecimalText, RejectedDecimalText, testing::Values(
    //            text          separator
    TRejectedText{"",           ','},
    TRejectedText{"   ",        ','},
    TRejectedText{"-",          ','},
    TRejectedText{" + ",        ','},
    TRejectedText{"1.5",        ','},
    TRejectedText{"1,000,5",    ','},
    TRejectedText{"1.000,50",   ','},
    TRejectedText{"\t1",        ','},
    TRejectedText{"1\t",        ','},
    TRejectedText{"1 2",        ','},
    TRejectedText{"- 1",        ','},
    TRejectedText{"--1",        ','},
    TRejectedText{"e5",         ','},
    TRejectedText{"1e+-2",      ','},
    TRejectedText{"1e5000",     ','}, // the exponent stops at 500 and leaves a digit
    TRejectedText{"1e4999",     ','}, // beyond the extended range
    TRejectedText{"1,2e4932",   ','},
    TRejectedText{"abc",        ','},
    TRejectedText{"1x",         ','},
    TRejectedText{"\xc2\xa0" "1", ','},
    TRejectedText{"1,5",        '.'},
    TRejectedText{"1.2.3",      '.'}
));
// clang-format on

// Found by fuzzing: a NUL byte inside the text. what() ends at the NUL, Message() keeps all.
TEST(DecimalText, TextWithANulByteIsRejectedAndNamedWhole)
{
    // The length argument keeps the NUL and the "e5" after it; built from the literal alone, the
    // string would stop at "2".
    const std::string text("2\0e5", 4);
    EXPECT_EQ(ReadDecimalText(text, ',').Status, TDecimalTextStatus::NotDecimalText);
    try {
        DecimalTextToDouble(text, ',');
        FAIL() << "no conversion error";
    } catch (const EConvertError& error) {
        // The expected message is built from the same four-byte text, so it contains the NUL as
        // well.
        EXPECT_EQ(error.Message(), "'" + text + "' ist kein gültiger Gleitkommawert");
    }
}

TEST(DecimalText, PasteSizedTextsAreReadWhole)
{
    constexpr std::size_t kLongest = 32767; // the longest text the amount field takes
    // "0," plus 32764 zeros plus "5" is exactly 32767 characters, and its value of 5e-32765
    // underflows to zero.
    EXPECT_EQ(DecimalTextToDouble("0," + Repeat('0', kLongest - 3) + "5", ','), 0.0);
    // 300 ones, the separator and 32466 zeros also make 32767 characters. The trailing zeros must
    // not change the value.
    EXPECT_EQ(DecimalTextToDouble(Repeat('1', 300) + "," + Repeat('0', kLongest - 301), ','),
              DecimalTextToDouble(Repeat('1', 300), ','));
    // 32767 ones stand for about 1.1e32766, far above the extended range, so this is a conversion
    // error and not an overflow.
    EXPECT_THROW(DecimalTextToDouble(Repeat('1', kLongest), ','), EConvertError); // beyond 1.19e4932
    EXPECT_THROW(DecimalTextToDouble(Repeat('x', kLongest), ','), EConvertError);
    // An exponent of 32765 nines is no number at all.
    EXPECT_THROW(DecimalTextToDouble("1e" + Repeat('9', kLongest - 2), ','), EConvertError);
    // However many spaces come first, a lone minus has no digits.
    EXPECT_THROW(DecimalTextToDouble(Repeat(' ', kLongest - 1) + "-", ','), EConvertError);
}

TEST(DecimalText, FollowsTheProcessWideDecimalSeparator)
{
    {
        // The inner braces end the comma scope before the full-stop scope is made.
        TNumberSettingsScope comma(',', '.');
        EXPECT_EQ(DecimalTextToDouble("1,95583"), 1.95583);
        EXPECT_THROW(DecimalTextToDouble("1.95583"), EConvertError);
    }
    TNumberSettingsScope point('.', ',');
    EXPECT_EQ(DecimalTextToDouble("1.95583"), 1.95583);
    EXPECT_THROW_MSG(DecimalTextToDouble("1,95583"), EConvertError, "'1,95583' ist kein gültiger Gleitkommawert");
}

} // namespace

namespace {

TEST(DecimalText, ReadsShortTextsToTheDoubleThatFromCharsFinds)
{
    // A fixed seed makes every run check the same 200000 texts.
    std::mt19937_64 random(2002);
    for (int i = 0; i < 200'000; ++i) {
        // One to 17 digits, the point at any position including both ends, and an exponent from
        // -30 to 30.
        const int digits = 1 + static_cast<int>(random() % 17);
        std::string mantissa;
        for (int d = 0; d < digits; ++d)
            mantissa += static_cast<char>('0' + random() % 10);
        const auto point = static_cast<std::size_t>(random() % (mantissa.size() + 1));
        const int exponent = static_cast<int>(random() % 61) - 30;
        const std::string withPoint =
            mantissa.substr(0, point) + "." + mantissa.substr(point) + "e" + std::to_string(exponent);
        std::string withComma = withPoint;
        // The '.' sits at index point, because the prefix before it is exactly point characters
        // long.
        withComma[point] = ',';
        double expected = 0;
        // The library's reading of the full-stop text is taken as the nearest double; its return
        // value is not checked.
        ReadDoubleChars(withPoint.data(), withPoint.data() + withPoint.size(), expected); // the C++ or C library
        const TDecimalTextReading reading = ReadDecimalText(withComma, ',');
        ASSERT_EQ(reading.Status, TDecimalTextStatus::Number) << withComma;
        // Exact equality: both readings must pick the same double, including at ties.
        ASSERT_EQ(reading.Value, expected) << withComma;
    }
}

} // namespace
