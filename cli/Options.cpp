#include "Options.h"

#include "CliErrors.h"

#include <charconv>

namespace {

constexpr std::string_view kHelp = R"(Aufruf: monvera -f WÄHRUNG -t WÄHRUNG [OPTION …] [BETRAG …]
Rechnet Beträge zwischen dem Euro und den Währungen um, die er abgelöst hat, zu den amtlich
festgelegten Kursen. Die Beträge kommen aus den Argumenten, sonst zeilenweise aus der Eingabe
oder aus einer Spalte einer CSV-Datei; jedes Ergebnis steht an der Stelle seines Betrags.

Währungen:
  -f, --from WÄHRUNG       Währung der Beträge (Code wie DEM, groß oder klein; LUF = LXG)
  -t, --to WÄHRUNG         Währung der Ergebnisse
      --rate CODE=KURS     einen Kurs ersetzen (Einheiten je Euro, mit Dezimalkomma)
  -l, --list               die Währungen mit Namen, Kurs und Jahr auflisten

Rechnung:
      --arithmetic exact   genau nach Verordnung (EG) Nr. 1103/97 (Voreinstellung):
                           die Kurse als Dezimalzahlen, keine Kehrwerte, zwischen zwei
                           nationalen Währungen über den Euro, kaufmännisch gerundet
      --arithmetic double  bitgenau wie die Komponente TMonvera und ihr Fenster
      --euro-decimals N    den Euro-Betrag dazwischen auf N Stellen runden (N ≥ 3)

Zahlen:
      --decimal Z          Dezimaltrennzeichen der Beträge und Ergebnisse (Voreinstellung ,)
      --thousands Z        Tausendertrennzeichen, beim Lesen nur zwischen Dreiergruppen
      --format F           amount: gruppiert (1.936,27, Voreinstellung), plain: ohne
                           Gruppen (1936,27), full: 15 gültige Stellen wie der Tooltip
      --decimals N         Nachkommastellen für amount und plain, 0 bis 6 (Voreinstellung 2)

CSV:
  -c, --column N|NAME      die umzurechnende Spalte, ab 1 gezählt, oder ihr Name (--header)
  -d, --delimiter Z        Feldtrenner (Voreinstellung ;)
      --header             der erste Datensatz ist die Kopfzeile und bleibt, wie er ist

Dateien und Ablauf:
  -i, --input DATEI        aus DATEI lesen (Voreinstellung: Standardeingabe)
  -o, --output DATEI       nach DATEI schreiben, erst am Ende an ihre Stelle gesetzt
  -k, --keep-going         nach einem fehlerhaften Betrag weitermachen, sein Feld leer lassen
  -q, --quiet              keine Fortschrittsanzeige
  -h, --help               diese Hilfe
  -V, --version            die Version

Ein negativer Betrag als Argument (-100) wird als Betrag gelesen; „--“ beendet die Optionen.
Exit-Status: 0 alles umgerechnet, 1 ein Betrag nicht, 2 falscher Aufruf, 3 Ein-/Ausgabefehler.
)";

// clang-format off
enum class TOptionId {
    From, To, Rate, List, Arithmetic, EuroDecimals, Decimal, Thousands, Format, Decimals,
    Column, Delimiter, Header, Input, Output, KeepGoing, Quiet, Help, Version
};
// clang-format on

struct TKnownOption {
    std::string_view Long;
    char Short; // '\0' for none
    bool TakesValue;
    TOptionId Id;
};

constexpr TKnownOption kKnownOptions[] = {
    {"from", 'f', true, TOptionId::From},
    {"to", 't', true, TOptionId::To},
    {"rate", '\0', true, TOptionId::Rate},
    {"list", 'l', false, TOptionId::List},
    {"arithmetic", '\0', true, TOptionId::Arithmetic},
    {"euro-decimals", '\0', true, TOptionId::EuroDecimals},
    {"decimal", '\0', true, TOptionId::Decimal},
    {"thousands", '\0', true, TOptionId::Thousands},
    {"format", '\0', true, TOptionId::Format},
    {"decimals", '\0', true, TOptionId::Decimals},
    {"column", 'c', true, TOptionId::Column},
    {"delimiter", 'd', true, TOptionId::Delimiter},
    {"header", '\0', false, TOptionId::Header},
    {"input", 'i', true, TOptionId::Input},
    {"output", 'o', true, TOptionId::Output},
    {"keep-going", 'k', false, TOptionId::KeepGoing},
    {"quiet", 'q', false, TOptionId::Quiet},
    {"help", 'h', false, TOptionId::Help},
    {"version", 'V', false, TOptionId::Version},
};

const TKnownOption* FindLong(std::string_view name)
{
    for (const TKnownOption& option : kKnownOptions) {
        if (option.Long == name)
            return &option;
    }
    return nullptr;
}

const TKnownOption* FindShort(char name)
{
    for (const TKnownOption& option : kKnownOptions) {
        if (option.Short == name)
            return &option;
    }
    return nullptr;
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

int IntegerIn(std::string_view option, std::string_view value, int lowest, int highest)
{
    int number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size() || number < lowest || number > highest)
        throw EUsageError("--" + std::string(option) + ": " + Quoted(value) + " ist keine Zahl von " +
                          std::to_string(lowest) + " bis " + std::to_string(highest));
    return number;
}

// One byte that cannot be mistaken for part of a number's digits, sign or exponent.
char NumberSeparator(std::string_view option, std::string_view value)
{
    const bool single = value.size() == 1;
    const char c = single ? value[0] : '\0';
    if (!single || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'e' || c == 'E' || c == '"' ||
        static_cast<unsigned char>(c) < ' ' || static_cast<unsigned char>(c) >= 0x80)
        throw EUsageError("--" + std::string(option) + ": " + Quoted(value) +
                          " taugt nicht als Trennzeichen (ein Zeichen, keine Ziffer, kein Vorzeichen, kein E)");
    return c;
}

char FieldDelimiter(std::string_view value)
{
    if (value == "\\t" || value == "\t")
        return '\t';
    if (value.size() != 1 || value[0] == '"' || value[0] == '\r' || value[0] == '\n')
        throw EUsageError("--delimiter: " + Quoted(value) +
                          " taugt nicht als Feldtrenner (ein Zeichen, kein Anführungszeichen)");
    return value[0];
}

template <typename TChoice, std::size_t N>
TChoice Choice(std::string_view option, std::string_view value,
               const std::pair<std::string_view, TChoice> (&choices)[N])
{
    std::string known;
    for (const auto& [name, choice] : choices) {
        if (name == value)
            return choice;
        known += (known.empty() ? "" : ", ") + std::string(name);
    }
    throw EUsageError("--" + std::string(option) + ": " + Quoted(value) + " ist unbekannt (möglich: " + known + ")");
}

std::pair<std::string, std::string> RateAssignment(std::string_view value)
{
    const std::size_t equals = value.find('=');
    if (equals == std::string_view::npos || equals == 0)
        throw EUsageError("--rate: " + Quoted(value) + " hat nicht die Form CODE=KURS");
    return {std::string(value.substr(0, equals)), std::string(value.substr(equals + 1))};
}

void Apply(TOptions& options, const TKnownOption& option, std::string_view value)
{
    static constexpr std::pair<std::string_view, TArithmetic> kArithmetics[] = {{"exact", TArithmetic::Exact},
                                                                                {"double", TArithmetic::Double}};
    static constexpr std::pair<std::string_view, TResultFormat> kFormats[] = {
        {"amount", TResultFormat::Amount}, {"plain", TResultFormat::Plain}, {"full", TResultFormat::Full}};
    // clang-format off
    switch (option.Id) {
    case TOptionId::From: options.From = value; break;
    case TOptionId::To: options.To = value; break;
    case TOptionId::Rate: options.Rates.push_back(RateAssignment(value)); break;
    case TOptionId::List: options.List = true; break;
    case TOptionId::Arithmetic: options.Arithmetic = Choice(option.Long, value, kArithmetics); break;
    case TOptionId::EuroDecimals: options.EuroDecimals = IntegerIn(option.Long, value, 3, 18); break;
    case TOptionId::Decimal: options.DecimalSeparator = NumberSeparator(option.Long, value); break;
    case TOptionId::Thousands: options.ThousandSeparator = NumberSeparator(option.Long, value); break;
    case TOptionId::Format: options.Format = Choice(option.Long, value, kFormats); break;
    case TOptionId::Decimals: options.Decimals = IntegerIn(option.Long, value, 0, 6); break;
    case TOptionId::Column: options.Column = value; break;
    case TOptionId::Delimiter: options.Delimiter = FieldDelimiter(value); break;
    case TOptionId::Header: options.Header = true; break;
    case TOptionId::Input: options.Input = value; break;
    case TOptionId::Output: options.Output = value; break;
    case TOptionId::KeepGoing: options.KeepGoing = true; break;
    case TOptionId::Quiet: options.Quiet = true; break;
    case TOptionId::Help: options.Help = true; break;
    case TOptionId::Version: options.Version = true; break;
    }
    // clang-format on
}

// "-100" and "-,5" are amounts: no option is a digit or a separator.
bool IsNegativeAmount(std::string_view argument)
{
    return argument.size() > 1 && argument[0] == '-' &&
           ((argument[1] >= '0' && argument[1] <= '9') || argument[1] == ',' || argument[1] == '.');
}

void CheckCombination(const TOptions& options)
{
    if (options.Help || options.Version || options.List)
        return;
    if (options.From.empty() || options.To.empty())
        throw EUsageError("--from und --to sind nötig");
    if (options.ThousandSeparator == options.DecimalSeparator)
        throw EUsageError("Dezimal- und Tausendertrennzeichen müssen verschieden sein");
    if (options.EuroDecimals && options.Arithmetic != TArithmetic::Exact)
        throw EUsageError("--euro-decimals gibt es nur mit --arithmetic exact");
    if (!options.Amounts.empty() && (options.Column || options.Input))
        throw EUsageError("Beträge als Argumente gehen nicht zusammen mit --column oder --input");
    if (options.Header && !options.Column)
        throw EUsageError("--header gibt es nur mit --column");
}

} // namespace

TOptions ParseOptions(std::span<const std::string_view> arguments)
{
    TOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        auto valueFor = [&](const TKnownOption& option, std::string_view attached) -> std::string_view {
            if (!attached.empty() || !option.TakesValue)
                return attached;
            if (++i == arguments.size())
                throw EUsageError("--" + std::string(option.Long) + " braucht einen Wert");
            return arguments[i];
        };
        if (argument == "--") {
            options.Amounts.insert(options.Amounts.end(), arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                   arguments.end());
            break;
        }
        if (argument.starts_with("--")) {
            const std::size_t equals = argument.find('=');
            const std::string_view name =
                argument.substr(2, equals == std::string_view::npos ? argument.npos : equals - 2);
            const TKnownOption* option = FindLong(name);
            if (option == nullptr)
                throw EUsageError("unbekannte Option " + Quoted(argument.substr(0, equals)));
            if (equals != std::string_view::npos && !option->TakesValue)
                throw EUsageError("--" + std::string(name) + " nimmt keinen Wert");
            if (equals != std::string_view::npos && equals + 1 == argument.size())
                throw EUsageError("--" + std::string(name) + " braucht einen Wert");
            Apply(options, *option,
                  valueFor(*option, equals == std::string_view::npos ? "" : argument.substr(equals + 1)));
            continue;
        }
        if (argument.size() > 1 && argument[0] == '-' && !IsNegativeAmount(argument)) {
            for (std::size_t j = 1; j < argument.size(); ++j) {
                const TKnownOption* option = FindShort(argument[j]);
                if (option == nullptr)
                    throw EUsageError("unbekannte Option " + Quoted(std::string("-") + argument[j]));
                if (option->TakesValue) {
                    Apply(options, *option, valueFor(*option, argument.substr(j + 1)));
                    break;
                }
                Apply(options, *option, "");
            }
            continue;
        }
        options.Amounts.emplace_back(argument);
    }
    CheckCombination(options);
    return options;
}

std::string_view HelpText() noexcept { return kHelp; }
