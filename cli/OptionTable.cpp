#include "OptionTable.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<TOptionChoice, 2> kArithmetics = {{
    {"exact", "genau nach Verordnung (EG) Nr. 1103/97 (Voreinstellung):\n"
              "die Kurse als Dezimalzahlen, keine Kehrwerte, zwischen zwei\n"
              "nationalen Währungen über den Euro, kaufmännisch gerundet"},
    {"double", "bitgenau wie die Komponente TMonvera und ihr Fenster"},
}};

constexpr std::array<TOptionChoice, 3> kFormats = {{{"amount", ""}, {"plain", ""}, {"full", ""}}};

// clang-format off
constexpr std::array<TOptionSpec, 20> kOptions = {{
    {TOptionId::From, "from", 'f', "WÄHRUNG", {}, 0, 0,
     "Währung der Beträge (Code wie DEM, groß oder klein; LUF = LXG)", "Währungen"},
    {TOptionId::To, "to", 't', "WÄHRUNG", {}, 0, 0, "Währung der Ergebnisse", ""},
    {TOptionId::Rate, "rate", '\0', "CODE=KURS", {}, 0, 0,
     "einen Kurs ersetzen (Einheiten je Euro, mit Dezimalkomma)", ""},
    {TOptionId::List, "list", 'l', "", {}, 0, 0, "die Währungen mit Namen, Kurs und Jahr auflisten", ""},
    {TOptionId::Arithmetic, "arithmetic", '\0', "A", kArithmetics, 0, 0, "", "Rechnung"},
    {TOptionId::EuroDecimals, "euro-decimals", '\0', "N", {}, 3, 18,
     "den Euro-Betrag dazwischen auf N Stellen runden, {lowest} bis {highest}", ""},
    {TOptionId::Decimal, "decimal", '\0', "Z", {}, 0, 0,
     "Dezimaltrennzeichen der Beträge und Ergebnisse (Voreinstellung ,)", "Zahlen"},
    {TOptionId::Thousands, "thousands", '\0', "Z", {}, 0, 0,
     "Tausendertrennzeichen, beim Lesen nur zwischen Dreiergruppen", ""},
    {TOptionId::Format, "format", '\0', "F", kFormats, 0, 0,
     "amount: gruppiert (1.936,27, Voreinstellung), plain: ohne\n"
     "Gruppen (1936,27), full: 15 gültige Stellen wie der Tooltip", ""},
    {TOptionId::Decimals, "decimals", '\0', "N", {}, 0, 6,
     "Nachkommastellen für amount und plain, {lowest} bis {highest} (Voreinstellung 2)", ""},
    {TOptionId::Column, "column", 'c', "N|NAME", {}, 0, 0,
     "die umzurechnende Spalte, ab 1 gezählt, oder ihr Name (--header);\n"
     "noch einmal -c: eine weitere Spalte", "CSV"},
    {TOptionId::Delimiter, "delimiter", 'd', "Z", {}, 0, 0, "Feldtrenner (Voreinstellung ;)", ""},
    {TOptionId::Header, "header", '\0', "", {}, 0, 0,
     "der erste Datensatz ist die Kopfzeile und bleibt, wie er ist", ""},
    {TOptionId::Input, "input", 'i', "DATEI", {}, 0, 0, "aus DATEI lesen (Voreinstellung: Standardeingabe)",
     "Dateien und Ablauf"},
    {TOptionId::Output, "output", 'o', "DATEI", {}, 0, 0,
     "nach DATEI schreiben; eine gewöhnliche Datei wird erst am Ende\n"
     "ersetzt, Geräte und Pipes werden direkt beschrieben", ""},
    {TOptionId::Skip, "skip", '\0', "N", {}, 0, 0,
     "die ersten N Zeilen unverändert übernehmen (ein Vorspann vor\n"
     "den Datensätzen und der Kopfzeile)", ""},
    {TOptionId::KeepGoing, "keep-going", 'k', "", {}, 0, 0,
     "nach einem fehlerhaften Betrag weitermachen, sein Feld leer lassen", ""},
    {TOptionId::Quiet, "quiet", 'q', "", {}, 0, 0, "keine Fortschrittsanzeige", ""},
    {TOptionId::Help, "help", 'h', "", {}, 0, 0, "diese Hilfe", ""},
    {TOptionId::Version, "version", 'V', "", {}, 0, 0, "die Version", ""},
}};
// clang-format on

constexpr bool TableInIdOrder()
{
    for (std::size_t i = 0; i < kOptions.size(); ++i) {
        if (static_cast<std::size_t>(kOptions[i].Id) != i)
            return false;
    }
    return true;
}
static_assert(TableInIdOrder(), "OptionSpec looks options up by their id");

constexpr std::string_view kHelpHead = R"(Aufruf: monvera -f WÄHRUNG -t WÄHRUNG [OPTION …] [BETRAG …]
Rechnet Beträge zwischen dem Euro und den Währungen um, die er abgelöst hat, zu den amtlich
festgelegten Kursen. Die Beträge kommen aus den Argumenten, sonst zeilenweise aus der Eingabe
oder aus einer Spalte einer CSV-Datei; jedes Ergebnis steht an der Stelle seines Betrags.
)";

constexpr std::string_view kHelpTail = R"(
Beträge: Ziffern, ein Dezimaltrennzeichen und ein Exponent wie in 1,5E3; genau gerechnet
höchstens 18 gültige Ziffern, unter 1E19 und keine Stelle unter 1E-36.
Ein negativer Betrag als Argument (-100) wird als Betrag gelesen; „--“ beendet die Optionen.
Exit-Status: 0 alles umgerechnet, 1 ein Betrag nicht, 2 falscher Aufruf, 3 Ein-/Ausgabefehler.
)";

constexpr std::size_t kHelpColumn = 27;

std::size_t Utf8Width(std::string_view text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string Replaced(std::string text, std::string_view placeholder, int value)
{
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder))
        text.replace(at, placeholder.size(), std::to_string(value));
    return text;
}

// "  -f, --from WÄHRUNG" and its help from the help column on, continuation lines indented.
void AppendHelpEntry(std::string& help, const TOptionSpec& option, std::string_view value, std::string_view text)
{
    std::string left = option.Short != '\0' ? std::string("  -") + option.Short + ", " : std::string(6, ' ');
    left += "--" + std::string(option.Long);
    if (!value.empty())
        left += " " + std::string(value);
    help += left + std::string(kHelpColumn > Utf8Width(left) + 2 ? kHelpColumn - Utf8Width(left) : 2, ' ');
    const std::string lines =
        Replaced(Replaced(std::string(text), "{lowest}", option.Lowest), "{highest}", option.Highest);
    for (char c : lines) {
        help += c;
        if (c == '\n')
            help += std::string(kHelpColumn, ' ');
    }
    help += '\n';
}

} // namespace

std::span<const TOptionSpec> OptionTable() noexcept { return kOptions; }

const TOptionSpec& OptionSpec(TOptionId id) noexcept { return kOptions[static_cast<std::size_t>(id)]; }

const TOptionSpec* FindLongOption(std::string_view name) noexcept
{
    const auto found = std::find_if(kOptions.begin(), kOptions.end(), [&](const auto& o) { return o.Long == name; });
    return found == kOptions.end() ? nullptr : &*found;
}

const TOptionSpec* FindShortOption(char name) noexcept
{
    const auto found = std::find_if(kOptions.begin(), kOptions.end(),
                                    [&](const auto& o) { return o.Short != '\0' && o.Short == name; });
    return found == kOptions.end() ? nullptr : &*found;
}

std::string HelpText()
{
    std::string help(kHelpHead);
    for (const TOptionSpec& option : kOptions) {
        if (!option.Section.empty())
            help += "\n" + std::string(option.Section) + ":\n";
        const bool choiceLines = !option.Choices.empty() && !option.Choices.front().Help.empty();
        if (!choiceLines) {
            AppendHelpEntry(help, option, option.ValueName, option.Help);
            continue;
        }
        for (const TOptionChoice& choice : option.Choices)
            AppendHelpEntry(help, option, choice.Value, choice.Help);
    }
    return help + std::string(kHelpTail);
}
