/*
 * Tests ParseOptions: long and short forms, values attached ("-fdem", "--to=EUR") or given
 * separately, bundled flags, negative amounts, everything after "--", and the usage error message
 * for each kind of bad argument.
 */
#include "Options.h"
#include "CliErrors.h"
#include "ThrowsWithMessage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TOptions Parsed(std::vector<std::string_view> arguments) { return ParseOptions(arguments); }

TEST(Options, TakeLongAndShortFormsWithAttachedOrSeparateValues)
{
    // "-kq" bundles KeepGoing and Quiet. "\\t" is a backslash and a t, read as a tab delimiter.
    // Codes and column names are kept as written.
    const TOptions options =
        Parsed({"-fdem",         "--to=EUR", "-c",    "Betrag",       "--header", "-kq",    "--decimal", ".",
                "--thousands=,", "--format", "plain", "--decimals=4", "-d",       "\\t",    "--rate",    "DEM=2,0",
                "--arithmetic",  "double",   "-i",    "in.csv",       "-o",       "out.csv"});
    EXPECT_EQ(options.From, "dem");
    EXPECT_EQ(options.To, "EUR");
    EXPECT_EQ(options.Columns, std::vector<std::string>{"Betrag"});
    EXPECT_TRUE(options.Header && options.KeepGoing && options.Quiet);
    EXPECT_EQ(options.DecimalSeparator, '.');
    EXPECT_EQ(options.ThousandSeparator, ',');
    EXPECT_EQ(options.Format, TResultFormat::Plain);
    EXPECT_EQ(options.Decimals, 4);
    EXPECT_EQ(options.Delimiter, '\t');
    ASSERT_EQ(options.Rates.size(), 1u);
    // Rates holds code and rate pairs, with the rate text kept as written ("2,0").
    EXPECT_EQ(options.Rates[0].second, "2,0");
    EXPECT_EQ(options.Arithmetic, TArithmetic::Double);
    EXPECT_EQ(options.Input, "in.csv");
    EXPECT_EQ(options.Output, "out.csv");
}

TEST(Options, ReadNegativeAmountsAndEverythingAfterADoubleDashAsAmounts)
{
    // "-100" and "-,5" are read as amounts, not options. After "--", even "-k" and "--to" are
    // amounts, so KeepGoing stays false.
    const TOptions options = Parsed({"-f", "DEM", "-t", "EUR", "100", "-100", "-,5", "--", "-k", "--to"});
    EXPECT_EQ(options.Amounts, (std::vector<std::string>{"100", "-100", "-,5", "-k", "--to"}));
    EXPECT_FALSE(options.KeepGoing);
}

TEST(Options, NeedNoCurrenciesForHelpVersionAndList)
{
    // These parse without --from or --to.
    EXPECT_TRUE(Parsed({"--help"}).Help);
    EXPECT_TRUE(Parsed({"-V"}).Version);
    EXPECT_TRUE(Parsed({"-l"}).List);
}

struct TUsageCase {
    std::vector<std::string_view> Arguments;
    const char* Message;
};

class UsageErrors : public testing::TestWithParam<TUsageCase> {};

TEST_P(UsageErrors, NameWhatIsWrong)
{
    // Each argument list must throw EUsageError with exactly this message. The cases cover the
    // ranges 0 to 6, 3 to 18 and 0 to 1000000000, and a control character in an argument is shown
    // escaped as "\x1b".
    EXPECT_THROW_MSG(Parsed(GetParam().Arguments), EUsageError, GetParam().Message);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cli, UsageErrors, testing::Values(
    TUsageCase{{"-x"}, "unbekannte Option '-x'"},
    TUsageCase{{"--form=amount"}, "unbekannte Option '--form'"},
    TUsageCase{{"-f"}, "--from braucht einen Wert"},
    TUsageCase{{"--to="}, "--to braucht einen Wert"},
    TUsageCase{{"--header=1"}, "--header nimmt keinen Wert"},
    TUsageCase{{"--decimals", "7"}, "--decimals: '7' ist keine Zahl von 0 bis 6"},
    TUsageCase{{"--euro-decimals", "2"}, "--euro-decimals: '2' ist keine Zahl von 3 bis 18"},
    TUsageCase{{"--format", "fixed"}, "--format: 'fixed' ist unbekannt (möglich: amount, plain, full)"},
    TUsageCase{{"--arithmetic", "float"}, "--arithmetic: 'float' ist unbekannt (möglich: exact, double)"},
    TUsageCase{{"--decimal", "e"},
               "--decimal: 'e' taugt nicht als Trennzeichen (ein Zeichen, keine Ziffer, kein Vorzeichen, kein E)"},
    TUsageCase{{"--thousands", ".."},
               "--thousands: '..' taugt nicht als Trennzeichen (ein Zeichen, keine Ziffer, kein Vorzeichen, kein E)"},
    TUsageCase{{"-d", "\""}, "--delimiter: '\"' taugt nicht als Feldtrenner (ein Zeichen, kein Anführungszeichen)"},
    TUsageCase{{"--rate", "DEM"}, "--rate: 'DEM' hat nicht die Form CODE=KURS"},
    TUsageCase{{"--skip", "-1"}, "--skip: '-1' ist keine Zahl von 0 bis 1000000000"},
    TUsageCase{{"--rate", "\x1b[2J"}, "--rate: '\\x1b[2J' hat nicht die Form CODE=KURS"}
));
// clang-format on

} // namespace
