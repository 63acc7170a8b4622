/*
 * Holds the option table that the command-line parser reads, with one spec per TOptionId stored at
 * the index of its id, and builds the help screen from it. The help texts sit in a second table in
 * the same order, and a compile-time check keeps both tables aligned so that OptionSpec and
 * HelpText can index them directly. HelpText writes the head, then one entry per option (or one
 * per choice, where the choices carry their own help) under section headings, then the tail. Texts
 * are marked with ToTranslate and only passed through Tr when the help is written.
 */
#include "OptionTable.h"

#include "TerminalText.h"
#include "Translation.h"

#include <algorithm>
#include <array>

namespace {

// These choices carry their own help, so HelpText writes one entry per choice ("--arithmetic
// exact", "--arithmetic double") instead of the option's line in kOptionHelp.
constexpr std::array<TOptionChoice, 2> kArithmetics = {{
    {"exact", ToTranslate("genau nach Verordnung (EG) Nr. 1103/97 (Voreinstellung):\n"
                          "die Kurse als Dezimalzahlen, keine Kehrwerte, zwischen zwei\n"
                          "nationalen Währungen über den Euro, kaufmännisch gerundet")},
    {"double", ToTranslate("bitgenau wie die Komponente TMonvera und ihr Fenster")},
}};

// An empty help on the first choice keeps these options to a single help entry, taken from
// kOptionHelp.
constexpr std::array<TOptionChoice, 3> kFormats = {{{"amount", ""}, {"plain", ""}, {"full", ""}}};
constexpr std::array<TOptionChoice, 2> kRoundings = {{{"half-up", ""}, {"recipient", ""}}};
constexpr std::array<TOptionChoice, 1> kUnitDecimals = {{{"unit", ""}}};

// The help of each option, apart from the table the parser reads, so that a host that shows no
// help (the WebAssembly core) carries none of it.
struct TOptionHelp {
    // Must equal the entry's index in kOptionHelp, which the static_assert below checks.
    TOptionId Id;
    // The placeholders take the option's Lowest and Highest: for euro-decimals the text ends "3
    // bis 18".
    std::string_view Text;    ///< lines after the first indented; {lowest}, {highest}
    // When not empty, HelpText writes a blank line and this heading followed by a colon before the
    // option's entry.
    std::string_view Section; ///< the help's heading before this option, if any
};

// clang-format off
constexpr std::array<TOptionSpec, 22> kOptions = {{
    {TOptionId::From, "from", 'f', ToTranslate("WÄHRUNG"), {}, 0, 0},
    {TOptionId::To, "to", 't', ToTranslate("WÄHRUNG"), {}, 0, 0},
    {TOptionId::Rate, "rate", '\0', ToTranslate("CODE=KURS"), {}, 0, 0},
    {TOptionId::List, "list", 'l', "", {}, 0, 0},
    {TOptionId::Arithmetic, "arithmetic", '\0', ToTranslate("A"), kArithmetics, 0, 0},
    {TOptionId::EuroDecimals, "euro-decimals", '\0', ToTranslate("N"), {}, 3, 18},
    {TOptionId::Rounding, "rounding", '\0', ToTranslate("R"), kRoundings, 0, 0},
    {TOptionId::Decimal, "decimal", '\0', ToTranslate("Z"), {}, 0, 0},
    {TOptionId::Thousands, "thousands", '\0', ToTranslate("Z"), {}, 0, 0},
    {TOptionId::Format, "format", '\0', ToTranslate("F"), kFormats, 0, 0},
    {TOptionId::Decimals, "decimals", '\0', ToTranslate("N"), kUnitDecimals, 0, 6},
    {TOptionId::Column, "column", 'c', ToTranslate("N|NAME"), {}, 0, 0},
    {TOptionId::Delimiter, "delimiter", 'd', ToTranslate("Z"), {}, 0, 0},
    {TOptionId::Header, "header", '\0', "", {}, 0, 0},
    {TOptionId::AddColumn, "add-column", '\0', ToTranslate("KOPF"), {}, 0, 0, true},
    {TOptionId::Input, "input", 'i', ToTranslate("DATEI"), {}, 0, 0},
    {TOptionId::Output, "output", 'o', ToTranslate("DATEI"), {}, 0, 0},
    {TOptionId::Skip, "skip", '\0', ToTranslate("N"), {}, 0, 0},
    {TOptionId::KeepGoing, "keep-going", 'k', "", {}, 0, 0},
    {TOptionId::Quiet, "quiet", 'q', "", {}, 0, 0},
    {TOptionId::Help, "help", 'h', "", {}, 0, 0},
    {TOptionId::Version, "version", 'V', "", {}, 0, 0},
}};

// Same order as kOptions. The Arithmetic text is empty because its choices supply the help, but
// its Section heading is still written.
constexpr std::array<TOptionHelp, 22> kOptionHelp = {{
    {TOptionId::From, ToTranslate("Währung der Beträge (Code wie DEM, groß oder klein; LUF = LXG)"), ToTranslate("Währungen")},
    {TOptionId::To, ToTranslate("Währung der Ergebnisse"), ""},
    {TOptionId::Rate, ToTranslate("einen Kurs ersetzen (Einheiten je Euro, mit Dezimalkomma)"), ""},
    {TOptionId::List, ToTranslate("die Währungen mit Namen, Kurs und Jahr auflisten"), ""},
    {TOptionId::Arithmetic, "", ToTranslate("Rechnung")},
    {TOptionId::EuroDecimals, ToTranslate("den Euro-Betrag dazwischen auf N Stellen runden, {lowest} bis {highest}"), ""},
    {TOptionId::Rounding, ToTranslate("half-up: kaufmännisch (Voreinstellung), recipient: die letzte\n"
        "Stelle aufrunden, sobald die nächste nicht 0 ist (Empfängerregel)"), ""},
    {TOptionId::Decimal, ToTranslate("Dezimaltrennzeichen der Beträge und Ergebnisse (Voreinstellung ,)"), ToTranslate("Zahlen")},
    {TOptionId::Thousands, ToTranslate("Tausendertrennzeichen, beim Lesen nur zwischen Dreiergruppen"), ""},
    {TOptionId::Format, ToTranslate("amount: gruppiert (1.936,27, Voreinstellung), plain: ohne\n"
        "Gruppen (1936,27), full: 15 gültige Stellen wie der Tooltip"), ""},
    {TOptionId::Decimals, ToTranslate("Nachkommastellen für amount und plain, {lowest} bis {highest} (Voreinstellung 2),\n"
        "oder unit: die Einheit der Zielwährung (ganze Lire, Peseten, Franc …)"), ""},
    {TOptionId::Column, ToTranslate("die umzurechnende Spalte, ab 1 gezählt, oder ihr Name (--header);\n"
        "noch einmal -c: eine weitere Spalte"), ToTranslate("CSV")},
    {TOptionId::Delimiter, ToTranslate("Feldtrenner (Voreinstellung ;)"), ""},
    {TOptionId::Header, ToTranslate("der erste Datensatz ist die Kopfzeile und bleibt, wie er ist"), ""},
    {TOptionId::AddColumn, ToTranslate("das Ergebnis in ein neues Feld nach der Spalte, die bleibt;\n"
        "KOPF nennt es in der Kopfzeile (sonst ihr Name und der Code)"), ""},
    {TOptionId::Input, ToTranslate("aus DATEI lesen (Voreinstellung: Standardeingabe)"), ToTranslate("Dateien und Ablauf")},
    {TOptionId::Output, ToTranslate("nach DATEI schreiben; eine gewöhnliche Datei wird erst am Ende\n"
        "ersetzt, Geräte und Pipes werden direkt beschrieben"), ""},
    {TOptionId::Skip, ToTranslate("die ersten N Zeilen unverändert übernehmen (ein Vorspann vor\n"
        "den Datensätzen und der Kopfzeile)"), ""},
    {TOptionId::KeepGoing, ToTranslate("nach einem fehlerhaften Betrag weitermachen, sein Feld leer lassen"), ""},
    {TOptionId::Quiet, ToTranslate("keine Fortschrittsanzeige"), ""},
    {TOptionId::Help, ToTranslate("diese Hilfe"), ""},
    {TOptionId::Version, ToTranslate("die Version"), ""},
}};
// clang-format on

constexpr bool TablesInIdOrder()
{
    // Both tables are indexed by id elsewhere, so each entry's id must equal its position.
    // Reordering either table without the other fails to compile.
    for (std::size_t i = 0; i < kOptions.size(); ++i) {
        if (static_cast<std::size_t>(kOptions[i].Id) != i || static_cast<std::size_t>(kOptionHelp[i].Id) != i)
            return false;
    }
    return true;
}
static_assert(TablesInIdOrder(), "OptionSpec and the help look options up by their id");

// Translated as a whole by Tr in HelpText, so the raw string's line breaks are the ones shown.
constexpr std::string_view kHelpHead = ToTranslate(R"(Aufruf: monvera -f WÄHRUNG -t WÄHRUNG [OPTION …] [BETRAG …]
Rechnet Beträge zwischen dem Euro und den Währungen um, die er abgelöst hat, zu den amtlich
festgelegten Kursen. Die Beträge kommen aus den Argumenten, sonst zeilenweise aus der Eingabe
oder aus einer Spalte einer CSV-Datei; jedes Ergebnis steht an der Stelle seines Betrags.
)");

constexpr std::string_view kHelpTail = ToTranslate(R"(
Beträge: Ziffern, ein Dezimaltrennzeichen und ein Exponent wie in 1,5E3; genau gerechnet
höchstens 18 gültige Ziffern, unter 1E19 und keine Stelle unter 1E-36.
Ein negativer Betrag als Argument (-100) wird als Betrag gelesen; „--“ beendet die Optionen.
Exit-Status: 0 alles umgerechnet, 1 ein Betrag nicht, 2 falscher Aufruf, 3 Ein-/Ausgabefehler.
)");

// The column where each option's help starts; continuation lines are indented by the same amount.
constexpr std::size_t kHelpColumn = 27;

// Replaces every occurrence, restarting the search from the front each time. This ends because the
// inserted number never contains the placeholder.
std::string Replaced(std::string text, std::string_view placeholder, int value)
{
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder))
        text.replace(at, placeholder.size(), std::to_string(value));
    return text;
}

// "  -f, --from WÄHRUNG" and its help from the help column on, continuation lines indented.
void AppendHelpEntry(std::string& help, const TOptionSpec& option, std::string_view value, std::string_view text)
{
    // Without a short form, six spaces stand in for "  -f, " so that long names line up.
    std::string left = option.Short != '\0' ? std::string("  -") + option.Short + ", " : std::string(6, ' ');
    left += "--" + std::string(option.Long);
    if (!value.empty())
        left += (option.OptionalValue ? "[=" : " ") + std::string(Tr(value)) + (option.OptionalValue ? "]" : "");
    // Pads to the help column, but always leaves at least two spaces. "      --arithmetic exact"
    // is 24 wide and gets 3 spaces; "      --arithmetic double" is 25 wide, and since 27 is not
    // more than 27, it gets 2.
    help += left + std::string(kHelpColumn > DisplayWidth(left) + 2 ? kHelpColumn - DisplayWidth(left) : 2, ' ');
    // Translation comes first, so a translated text keeps its placeholders and still gets the
    // numbers.
    const std::string lines =
        Replaced(Replaced(std::string(Tr(text)), "{lowest}", option.Lowest), "{highest}", option.Highest);
    // Each line break in the help is followed by kHelpColumn spaces, which puts the text's later
    // lines under its first.
    for (char c : lines) {
        help += c;
        if (c == '\n')
            help += std::string(kHelpColumn, ' ');
    }
    help += '\n';
}

} // namespace

// The spans cover all 22 specs in id order.
std::span<const TOptionSpec> OptionTable() noexcept { return kOptions; }

// Direct indexing relies on the position check above; an id outside the enum's listed values would
// read past the array.
const TOptionSpec& OptionSpec(TOptionId id) noexcept { return kOptions[static_cast<std::size_t>(id)]; }

// Exact, case-sensitive match on the long name, or null when none matches.
const TOptionSpec* FindLongOption(std::string_view name) noexcept
{
    const auto found = std::find_if(kOptions.begin(), kOptions.end(), [&](const auto& o) { return o.Long == name; });
    return found == kOptions.end() ? nullptr : &*found;
}

const TOptionSpec* FindShortOption(char name) noexcept
{
    // Options without a short form hold '\0' and are excluded, so asking for '\0' finds nothing.
    const auto found = std::find_if(kOptions.begin(), kOptions.end(),
                                    [&](const auto& o) { return o.Short != '\0' && o.Short == name; });
    return found == kOptions.end() ? nullptr : &*found;
}

std::string HelpText()
{
    std::string help(Tr(kHelpHead));
    for (const TOptionSpec& option : kOptions) {
        // The help entry is found by id, not by position in a parallel loop, which matches because
        // of the static_assert.
        const TOptionHelp& text = kOptionHelp[static_cast<std::size_t>(option.Id)];
        if (!text.Section.empty())
            help += "\n" + std::string(Tr(text.Section)) + ":\n";
        // Only the first choice is checked: a table whose first choice has help is written choice
        // by choice, even if a later choice has none.
        const bool choiceLines = !option.Choices.empty() && !option.Choices.front().Help.empty();
        if (!choiceLines) {
            AppendHelpEntry(help, option, option.ValueName, text.Text);
            continue;
        }
        for (const TOptionChoice& choice : option.Choices)
            AppendHelpEntry(help, option, choice.Value, choice.Help);
    }
    // The tail follows the last option; it starts with its own line break, which separates it from
    // the entries.
    return help + std::string(Tr(kHelpTail));
}
