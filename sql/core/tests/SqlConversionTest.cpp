// The conversion core of the database extensions: its results, its outcomes and messages, the
// arguments kept from row to row, and the plain buffers it fills.
#include "SqlConversion.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace {

// Default arguments: DEM to EUR, every option left out (null), full-stop syntax, and the "C"
// locale, under which these checks expect German messages.
struct TRequestText {
    const char* From = "DEM";
    const char* To = "EUR";
    const char* Decimals = nullptr;
    const char* EuroDecimals = nullptr;
    const char* Rounding = nullptr;
    TSqlAmountSyntax Syntax = sqlFullStop;
    // A captureless lambda converts to the plain function pointer the C interface takes.
    const char* (*Locale)() = [] { return "C"; };
};

TSqlConversionResult Convert(const std::string& amount, const TRequestText& text = {})
{
    // The fields are listed in the order `TSqlConversionRequest` declares them.
    const TSqlConversionRequest request{text.From,     text.To,     text.Decimals, text.EuroDecimals,
                                        text.Rounding, text.Syntax, text.Locale};
    // On `sqlBlank`, only `Outcome` is written and `Text` and `Message` keep whatever they held,
    // so blank rows are not checked for a message.
    TSqlConversionResult result;
    MonveraSqlConvert(amount.data(), amount.size(), &request, &result);
    return result;
}

TEST(SqlConversion, ConvertsInEitherSyntaxAndWritesAFullStop)
{
    EXPECT_EQ(std::string(Convert("1234.56").Text), "631.22");
    TRequestText comma;
    comma.Syntax = sqlDecimalComma;
    EXPECT_EQ(std::string(Convert("1234,56", comma).Text), "631.22");
    // The other syntax's separator is refused as invalid text rather than read as a different
    // number.
    EXPECT_EQ(Convert("1234.56", comma).Outcome, sqlInvalidText);
    EXPECT_EQ(Convert("1234,56").Outcome, sqlInvalidText);
}

TEST(SqlConversion, ArgumentsKeptFromRowToRowAreNeverMixedUp)
{
    // More sets of arguments than are kept, alternating: each row gets its own.
    const char* decimals[] = {"0", "1", "2", "3", "4", "5", "6", nullptr};
    // 100 DEM is 51.12918811962185 EUR, written with 0 to 6 decimals. An omitted `Decimals` gives
    // two places, "51.13".
    const char* expected[] = {"51", "51.1", "51.13", "51.129", "51.1292", "51.12919", "51.129188", "51.13"};
    // There are 8 decimal settings times 2 roundings, so 16 argument sets compete for the 8 kept
    // per thread. Three rounds force sets to be dropped and rebuilt, and a mixed-up converter
    // would show the wrong digits.
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < 8; ++i)
            for (const char* rounding : {"half-up", "recipient"}) {
                TRequestText text;
                text.Decimals = decimals[i];
                text.Rounding = rounding;
                const std::string result = Convert("100", text).Text;
                // Half-up must match exactly. Recipient rounding is only required to compare at or
                // above it, by `std::string` ordering.
                if (std::string(rounding) == "half-up")
                    EXPECT_EQ(result, expected[i]) << decimals[i];
                else
                    EXPECT_GE(result, expected[i]) << decimals[i];
            }
    TRequestText euro;
    euro.To = "FRF";
    euro.EuroDecimals = "3";
    // With `EuroDecimals` set to "3", the euro amount between the two national currencies is
    // rounded to three places first, which moves the last digit from 5 to 6.
    EXPECT_EQ(std::string(Convert("1000", euro).Text), "3353.86");
    euro.EuroDecimals = nullptr;
    EXPECT_EQ(std::string(Convert("1000", euro).Text), "3353.85");
}

TEST(SqlConversion, OutcomesAndMessages)
{
    struct TCase {
        std::string Amount;
        TRequestText Text;
        TSqlOutcome Outcome;
        std::string Message;
    };
    TRequestText unknown;
    unknown.From = "XYZ";
    TRequestText sevenDecimals;
    sevenDecimals.Decimals = "7";
    TRequestText noCurrency;
    noCurrency.To = nullptr;
    const TCase cases[] = {
        {"abc", {}, sqlInvalidText, "'abc' ist kein gültiger Gleitkommawert"},
        {"1\n2", {}, sqlInvalidText, "'1\\n2' ist kein gültiger Gleitkommawert"},
        {"1e19",
         {},
         sqlOutOfRange,
         "'1e19' liegt außerhalb der exakten Rechnung (höchstens 18 gültige Ziffern, "
         "Beträge unter 1E19, keine Stelle unter 1E-36)"},
        {"1", unknown, sqlInvalidParameter, "unbekannte Währung 'XYZ'"},
        {"1", sevenDecimals, sqlInvalidParameter, "--decimals: '7' ist keine Zahl von 0 bis 6"},
        {" \t", {}, sqlBlank, ""},
        {"1", noCurrency, sqlBlank, ""},
    };
    for (const TCase& example : cases) {
        const TSqlConversionResult result = Convert(example.Amount, example.Text);
        EXPECT_EQ(result.Outcome, example.Outcome) << example.Amount;
        // A blank outcome writes no message, so there is nothing to compare.
        if (example.Outcome != sqlBlank) {
            EXPECT_EQ(std::string(result.Message), example.Message);
        }
    }
}

TEST(SqlConversion, MessagesFollowTheLocaleAndAreCutAtACharacter)
{
    TRequestText croatian;
    croatian.Locale = [] { return "hr_HR.UTF-8"; };
    // The language is chosen again when the locale changes, so the next call under "C" is back to
    // German.
    EXPECT_EQ(std::string(Convert("abc", croatian).Message), "'abc' nije valjana vrijednost s pomičnim zarezom");
    EXPECT_EQ(std::string(Convert("abc").Message), "'abc' ist kein gültiger Gleitkommawert");

    std::string umlauts;
    // The 1100 "ä" take 2200 bytes. `CopyText` allows 1023 bytes minus the 3 bytes of "…", so it
    // aims to cut at 1020. Byte 1020 is the second byte of an "ä", so the cut steps back to 1019.
    // That keeps the quote and 509 whole "ä".
    for (int i = 0; i < 1100; ++i)
        umlauts += "ä";
    // The message starts "'ää…": the first cut falls inside an "ä", which stays whole.
    EXPECT_EQ(std::string(Convert(umlauts).Message), "'" + umlauts.substr(0, 2 * 509) + "…");
}

TEST(SqlConversion, EachThreadSpeaksItsOwnLanguage)
{
    std::string bulgarian;
    // The chosen language is per thread, so Bulgarian in this thread leaves the main thread's
    // German untouched.
    std::thread other([&] {
        TRequestText text;
        text.Locale = [] { return "bg_BG.UTF-8"; };
        bulgarian = Convert("abc", text).Message;
    });
    other.join();
    EXPECT_EQ(bulgarian, "'abc' не е валидна стойност с плаваща запетая");
    EXPECT_EQ(std::string(Convert("abc").Message), "'abc' ist kein gültiger Gleitkommawert");
}

TEST(SqlConversion, TheCurrencyList)
{
    TSqlCurrencyRow row;
    // Index 20 holds HRK. Its rate text is written with a full stop and its name in the language
    // of "en_US.UTF-8".
    ASSERT_EQ(MonveraSqlCurrencyAt(20, "en_US.UTF-8", &row), sqlRow);
    EXPECT_EQ(std::string(row.Code), "HRK");
    EXPECT_EQ(std::string(row.Name), "Croatian kuna (HRK)");
    EXPECT_EQ(std::string(row.Rate), "7.53450");
    EXPECT_EQ(row.Year, 2023);
    std::size_t count = 0;
    // The loop stops at the first `sqlNoMoreRows`, which leaves `row` unwritten, so it still holds
    // index 21.
    while (MonveraSqlCurrencyAt(count, "C", &row) == sqlRow)
        ++count;
    EXPECT_EQ(count, 22u);
    EXPECT_EQ(std::string(row.Code), "BGN"); // the last row stays in place
}

} // namespace
