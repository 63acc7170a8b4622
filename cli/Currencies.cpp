/*
 * Builds the command line's currency table: the euro first, then the component's eleven currencies
 * with the component's built-in rate texts, then ten later members with rate texts kept here, and
 * finally the unit decimals of every entry. Find looks up a code case-insensitively and also
 * accepts LUF for LXG. ReplaceRate checks a new rate with ExactRate before it changes the entry in
 * place. ExactRate reads rate texts with a decimal comma and refuses anything that is not a
 * positive number.
 */
#include "Currencies.h"

#include "CliErrors.h"
#include "Translation.h"

#include <algorithm>
#include <array>

namespace {

// The component's currencies with their German names (the demo window's lists keep texts of
// their own). Their rate texts are the component's built-in ones, so there is one copy of them.
struct TComponentCurrency {
    std::string_view Code;
    std::string_view Name;
    TInputCurrency Input;
    TOutputCurrency Output;
};

// Their order, after the euro, is the table's order.
constexpr std::array<TComponentCurrency, 11> kComponentCurrencies = {{
    {"DEM", ToTranslate("Deutsche Mark (DEM)"), icDEM, ocDEM},
    {"BEF", ToTranslate("Belgischer Franc (BEF)"), icBEF, ocBEF},
    {"ESP", ToTranslate("Spanische Peseta (ESP)"), icESP, ocESP},
    {"FRF", ToTranslate("Französischer Franc (FRF)"), icFRF, ocFRF},
    {"IEP", ToTranslate("Irisches Pfund (IEP)"), icIEP, ocIEP},
    {"ITL", ToTranslate("Italienische Lira (ITL)"), icITL, ocITL},
    {"LXG", ToTranslate("Luxemburgischer Franc (LXG)"), icLXG, ocLXG},
    {"NLG", ToTranslate("Niederländischer Gulden (NLG)"), icNLG, ocNLG},
    {"ATS", ToTranslate("Österreichischer Schilling (ATS)"), icATS, ocATS},
    {"PTE", ToTranslate("Portugiesischer Escudo (PTE)"), icPTE, ocPTE},
    {"FIM", ToTranslate("Finnische Mark (FIM)"), icFIM, ocFIM},
}};

// Runs at compile time: if any code differs from what CurrencyCode gives for its input or output
// enumerator, the static_assert below stops the build.
constexpr bool ComponentCurrenciesAgree()
{
    for (const TComponentCurrency& entry : kComponentCurrencies) {
        if (CurrencyCode(entry.Input) != entry.Code || CurrencyCode(entry.Output) != entry.Code)
            return false;
    }
    return true;
}
static_assert(ComponentCurrenciesAgree(), "the codes name the component's enumerators");

// The members that joined later, with the official rates of the Council's decisions.
struct TLaterCurrency {
    const char* Code;
    std::string_view Name;
    const char* RateText;
    int Year;
};

// Rate texts use a decimal comma, as ExactRate expects. These entries get no component
// enumerators, which is how TDoubleConverter recognises a later member.
constexpr std::array<TLaterCurrency, 10> kLaterCurrencies = {{
    {"GRD", ToTranslate("Griechische Drachme (GRD)"), "340,750", 2001},
    {"SIT", ToTranslate("Slowenischer Tolar (SIT)"), "239,640", 2007},
    {"CYP", ToTranslate("Zypern-Pfund (CYP)"), "0,585274", 2008},
    {"MTL", ToTranslate("Maltesische Lira (MTL)"), "0,429300", 2008},
    {"SKK", ToTranslate("Slowakische Krone (SKK)"), "30,1260", 2009},
    {"EEK", ToTranslate("Estnische Krone (EEK)"), "15,6466", 2011},
    {"LVL", ToTranslate("Lettischer Lats (LVL)"), "0,702804", 2014},
    {"LTL", ToTranslate("Litauischer Litas (LTL)"), "3,45280", 2015},
    {"HRK", ToTranslate("Kroatische Kuna (HRK)"), "7,53450", 2023},
    {"BGN", ToTranslate("Bulgarischer Lew (BGN)"), "1,95583", 2026},
}};

// Stored as the year of the euro and of the component's eleven currencies.
constexpr int kEuroYear = 1999;

// Paid in whole units by the end: no centesimi, céntimos, centimes or lepta were in use. Every
// other currency, the euro and the free one counted cents.
constexpr std::array<std::string_view, 6> kWholeUnitCurrencies = {"ITL", "ESP", "BEF", "LXG", "PTE", "GRD"};

int UnitDecimalsOf(std::string_view code)
{
    // A lookup in the six-code list: "ITL" gives 0 and "DEM" gives 2.
    return std::find(kWholeUnitCurrencies.begin(), kWholeUnitCurrencies.end(), code) != kWholeUnitCurrencies.end() ? 0
                                                                                                                   : 2;
}

std::string Upper(std::string_view text)
{
    std::string upper(text);
    // Only ASCII a to z are changed, without regard to the locale; every other byte, UTF-8
    // included, stays as it is.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return upper;
}

} // namespace

TCurrencyTable::TCurrencyTable()
{
    // The euro's rate text is "1", and its entry has both component enumerators.
    currencies_.push_back({"EUR", std::string(ToTranslate("Euro (EUR)")), "1", kEuroYear, 2, icEUR, ocEUR});
    for (const TComponentCurrency& entry : kComponentCurrencies)
        currencies_.push_back({std::string(entry.Code), std::string(entry.Name), TMonvera::BuiltInRate(entry.Input),
                               kEuroYear, 2, entry.Input, entry.Output});
    for (const TLaterCurrency& entry : kLaterCurrencies)
        currencies_.push_back(
            {entry.Code, std::string(entry.Name), entry.RateText, entry.Year, 2, std::nullopt, std::nullopt});
    // A second pass replaces the 2 given in each push above, so the six whole-unit codes end up
    // with 0.
    for (TCurrency& currency : currencies_)
        currency.UnitDecimals = UnitDecimalsOf(currency.Code);
}

const TCurrency* TCurrencyTable::Find(std::string_view code) const noexcept
{
    std::string wanted = Upper(code);
    // LUF is accepted as another code for LXG.
    if (wanted == "LUF")
        wanted = "LXG";
    const auto found = std::find_if(currencies_.begin(), currencies_.end(),
                                    [&](const TCurrency& currency) { return currency.Code == wanted; });
    // The pointer points into currencies_; ReplaceRate changes entries in place and never adds
    // any, so pointers from Find keep pointing at the same entry.
    return found == currencies_.end() ? nullptr : &*found;
}

void TCurrencyTable::ReplaceRate(std::string_view code, std::string rateText)
{
    const TCurrency* currency = Find(code);
    if (currency == nullptr)
        throw EUsageError(Format(Tr("unbekannte Währung '%s'"), {code}));
    // The euro is refused because its rate is fixed at 1.
    if (currency->IsEuro())
        throw EUsageError(std::string(Tr("der Kurs des Euro ist 1 und lässt sich nicht ändern")));
    // Called only to check the text: ExactRate throws before the entry is touched, so a bad rate
    // leaves the old one in place.
    ExactRate(currency->Code, rateText);
    // The index comes from the distance between the const pointer from Find and the start of the
    // vector, which gives write access to the same entry.
    currencies_[static_cast<std::size_t>(currency - currencies_.data())].RateText = std::move(rateText);
}

TExactDecimal ExactRate(std::string_view code, std::string_view rateText)
{
    // Rate texts are written with a decimal comma, like the component's own, whatever
    // separator the amounts use.
    const auto rate = ExactDecimalFromParts(SplitDecimalText(rateText, ','));
    // Unparsable, negative and zero rates are refused alike; a zero rate would become a zero
    // denominator in ConvertExactly.
    if (!rate || rate->Negative || rate->Significand == 0)
        throw EUsageError(
            Format(Tr("'%s' ist kein gültiger Kurs für %s (eine positive Zahl mit Dezimalkomma, höchstens "
                      "18 gültige Ziffern)"),
                   {rateText, code}));
    return *rate;
}
