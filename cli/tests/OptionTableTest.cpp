// The manual page and the bash completion against the option table: every option, its short
// form, its choices and its range. The help is made from the table itself.
#include "OptionTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// Reads the whole file from the source folder. A file that is missing gives empty text, which the
// manual page test stops at.
std::string SourceText(const char* name)
{
    std::ifstream file(std::string(MONVERA_CLI_SOURCE_DIR) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Manual pages write a minus as "\-".
std::string Roff(std::string_view text)
{
    // For example, "--from" becomes "\-\-from".
    std::string roff;
    for (char c : text)
        roff += c == '-' ? std::string("\\-") : std::string(1, c);
    return roff;
}

class ManualPages : public testing::TestWithParam<const char*> {};

TEST_P(ManualPages, AndTheCompletionDescribeTheOptionTable)
{
    const std::string manual = SourceText(GetParam());
    const std::string completion = SourceText("monvera.bash-completion");
    ASSERT_FALSE(manual.empty());
    // For each option, the long name appears in both files. The completion lists the short form as
    // " -f " between spaces, each choice appears in both, and a range is written "3 bis 18" or "3
    // to 18" in the manual and as the brace range "{3..18}" in the completion.
    for (const TOptionSpec& option : OptionTable()) {
        const std::string name = "--" + std::string(option.Long);
        SCOPED_TRACE(name);
        EXPECT_NE(manual.find(Roff(name)), std::string::npos);
        EXPECT_NE(completion.find(name), std::string::npos);
        // A short form of '\0' means the option has only its long name.
        if (option.Short != '\0') {
            EXPECT_NE(manual.find(Roff(std::string("-") + option.Short)), std::string::npos);
            EXPECT_NE(completion.find(std::string(" -") + option.Short + " "), std::string::npos);
        }
        for (const TOptionChoice& choice : option.Choices) {
            EXPECT_NE(manual.find(Roff(choice.Value)), std::string::npos) << choice.Value;
            EXPECT_NE(completion.find(std::string(choice.Value)), std::string::npos) << choice.Value;
        }
        if (option.HasRange()) {
            const std::string lowest = std::to_string(option.Lowest), highest = std::to_string(option.Highest);
            EXPECT_TRUE(manual.find(lowest + " bis " + highest) != std::string::npos ||
                        manual.find(lowest + " to " + highest) != std::string::npos);
            EXPECT_NE(completion.find("{" + lowest + ".." + highest + "}"), std::string::npos);
        }
    }
}

// The English and the German manual page.
INSTANTIATE_TEST_SUITE_P(Cli, ManualPages, testing::Values("man/monvera.1", "man/de/monvera.1"));

TEST(OptionTable, GivesEachOptionAHelpLineWithItsRange)
{
    // The help includes lines with and without a short form. An option without one is indented
    // where "-f, " would stand, and its range is written into the text.
    const std::string help = HelpText();
    EXPECT_NE(help.find("  -f, --from WÄHRUNG       Währung der Beträge"), std::string::npos);
    EXPECT_NE(help.find("      --arithmetic double  bitgenau"), std::string::npos);
    EXPECT_NE(help.find("--euro-decimals N    den Euro-Betrag dazwischen auf N Stellen runden, 3 bis 18"),
              std::string::npos);
    EXPECT_EQ(help.find('{'), std::string::npos); // every placeholder filled
}

} // namespace
