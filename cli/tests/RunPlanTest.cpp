/*
 * Tests PlanRun: from parsed options it chooses the run mode and the source of the records,
 * resolves currencies, columns and decimals, and refuses combinations of options with a usage
 * error that names them.
 */
#include "RunPlan.h"
#include "CliErrors.h"
#include "ThrowsWithMessage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Parses and plans in one step, so each case reads as a command line.
TRunPlan Planned(std::vector<std::string_view> arguments) { return PlanRun(ParseOptions(arguments)); }

TEST(RunPlan, ChoosesTheRecordsFromTheOptions)
{
    // Amounts as arguments give Arguments. Without amounts or a column, records are lines of
    // input. Any --column gives Csv.
    EXPECT_EQ(Planned({"-f", "DEM", "-t", "EUR", "100"}).Records, TRecordMode::Arguments);
    EXPECT_EQ(Planned({"-f", "DEM", "-t", "EUR", "--skip", "3"}).Records, TRecordMode::Lines);
    const TRunPlan csv = Planned({"-f", "DEM", "-t", "EUR", "-c", "2", "-c", "Betrag", "--header", "-o", "-"});
    EXPECT_EQ(csv.Records, TRecordMode::Csv);
    ASSERT_EQ(csv.Columns.size(), 2u);
    // "-c 2" is stored as Index 1, counting from zero. A named column keeps its Name and needs
    // --header.
    EXPECT_EQ(csv.Columns[0].Index, 1u);
    EXPECT_EQ(csv.Columns[1].Name, "Betrag");
    EXPECT_FALSE(csv.Output); // "-" is standard output
    EXPECT_EQ(csv.Rules.From->Code, "DEM");
}

TEST(RunPlan, GivesEachTargetCurrencyItsOwnUnit)
{
    const TCurrencyTable table;
    for (const TCurrency& currency : table.All()) {
        const std::string to = currency.Code;
        // "unit" picks the target currency's own number of decimals: 0 for the currencies listed
        // here, 2 for all the others including the euro.
        const int decimals = Planned({"-f", "EUR", "-t", to, "--decimals", "unit"}).Rules.Decimals;
        const bool whole = to == "ITL" || to == "ESP" || to == "BEF" || to == "LXG" || to == "PTE" || to == "GRD";
        EXPECT_EQ(decimals, whole ? 0 : 2) << to;
    }
    // LUF is not among the table's codes, or the loop above would expect 2 for it. It is still
    // accepted and gets 0, like LXG.
    EXPECT_EQ(Planned({"-f", "EUR", "-t", "LUF", "--decimals", "unit"}).Rules.Decimals, 0);
    EXPECT_EQ(Planned({"-f", "EUR", "-t", "DEM", "--decimals", "5"}).Rules.Decimals, 5);
}

TEST(RunPlan, NeedsNoCurrenciesForHelpVersionAndList)
{
    EXPECT_EQ(Planned({"--help"}).Mode, TRunMode::Help);
    EXPECT_EQ(Planned({"-V"}).Mode, TRunMode::Version);
    // With --list, a replaced rate is still applied to the plan's table, and its text is kept as
    // written.
    EXPECT_EQ(Planned({"-l", "--rate", "DEM=2"}).Currencies.Find("DEM")->RateText, "2");
}

struct TPlanCase {
    std::vector<std::string_view> Arguments;
    const char* Message;
};

class CombinationErrors : public testing::TestWithParam<TPlanCase> {};

TEST_P(CombinationErrors, NameWhatDoesNotGoTogether)
{
    // Each case throws EUsageError with exactly this message. Among them: a thousand separator
    // equal to the default decimal comma, euro decimals or recipient rounding with double
    // arithmetic, a repeated column, column 0, a named column without --header, and output to the
    // input file.
    EXPECT_THROW_MSG(Planned(GetParam().Arguments), EUsageError, GetParam().Message);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cli, CombinationErrors, testing::Values(
    TPlanCase{{"-f", "DEM"}, "--from und --to sind nötig"},
    TPlanCase{{"-f", "XYZ", "-t", "EUR"}, "unbekannte Währung 'XYZ' (--list zeigt alle)"},
    TPlanCase{{"-f", "DEM", "-t", "EUR", "--thousands", ","}, "Dezimal- und Tausendertrennzeichen müssen verschieden sein"},
    TPlanCase{{"-f", "DEM", "-t", "EUR", "--arithmetic", "double", "--euro-decimals", "3"},
              "--euro-decimals gibt es nur mit --arithmetic exact"},
    TPlanCase{{"-f", "DEM", "-t", "EUR", "-c", "2", "buchungen.csv"},
              "Beträge als Argumente gehen nicht zusammen mit --column; eine Datei liest „-i buchungen.csv“"},
    TPlanCase{{"-f", "DEM", "-t", "EUR", "-i", "in.txt", "100"},
              "Beträge als Argumente gehen nicht zusammen mit --input"},
    TPlanCase{{"-f", "DEM", "-t", "EUR", "--skip", "1", "100"},
              "--skip gibt es nur für eine Eingabe, nicht für Beträge als Argumente"},
    TPlanCase{{"-f", "DEM", "-t", "EUR", "--header"}, "--header gibt es nur mit --column"},
    TPlanCase{{"-f", "DEM", "-t", "EUR", "--add-column"}, "--add-column gibt es nur mit --column"},
    TPlanCase{{"-f", "BGN", "-t", "EUR", "--rounding", "recipient", "--arithmetic", "double"},
              "--rounding recipient gibt es nur mit --arithmetic exact"},
    TPlanCase{{"-f", "DEM", "-t", "EUR", "-c", "2", "-c", "2"}, "--column '2' ist zweimal genannt"},
    TPlanCase{{"-f", "DEM", "-t", "EUR", "-c", "0"}, "--column: Spalten werden ab 1 gezählt"},
    TPlanCase{{"-f", "DEM", "-t", "EUR", "-c", "Betrag"},
              "--column 'Betrag': eine Spalte mit Namen gibt es nur mit --header"},
    TPlanCase{{"-f", "DEM", "-t", "EUR", "-i", "same.txt", "-o", "same.txt"},
              "--output nennt die Eingabedatei; die Ergebnisse brauchen eine eigene Datei"}
));
// clang-format on

} // namespace
