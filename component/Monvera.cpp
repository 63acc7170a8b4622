/*
 * TMonvera converts an input value between currencies through the euro: divide by the input
 * currency's rate, multiply by the output currency's rate. The rates are kept as texts and read
 * with the decimal separator in force. Setting a currency, a rate or the input value recalculates
 * the output value at once. A constexpr table ties each currency's two enumerators, its rate slot
 * and its built-in rate together, and static_asserts check it against the stored enumerator names
 * and the order of the published Rate_ properties. The property writers turn the texts of a stored
 * description into setter calls.
 */
#include "Monvera.h"

#include "AboutSettings.h"
#include "CheckedArithmetic.h"
#include "DecimalText.h"
#include "Errors.h"
#include "MessageBoxService.h"
#include "StoredText.h"

namespace {

// Every currency once: its two enumerators, its rate slot and the built-in text of its rate,
// the official fixed conversion rate in units per euro. The euro has no slot: its rate is 1.
struct TCurrencyRow {
    TInputCurrency Input;
    TOutputCurrency Output;
    // RateCount marks the euro's row.
    TMonvera::TRate Rate;
    const char* BuiltInRate;
};

// CurrenciesAgree requires row i to hold slot i, so the table is in slot order and the euro,
// having no slot, comes last.
constexpr std::array<TCurrencyRow, 13> kCurrencies = {{
    {icDEM, ocDEM, TMonvera::DEM, "1,95583"},
    {icBEF, ocBEF, TMonvera::BEF, "40,3399"},
    {icESP, ocESP, TMonvera::ESP, "166,386"},
    {icFRF, ocFRF, TMonvera::FRF, "6,55957"},
    {icIEP, ocIEP, TMonvera::IEP, "0,787564"},
    {icITL, ocITL, TMonvera::ITL, "1936,27"},
    {icLXG, ocLXG, TMonvera::LXG, "40,3399"}, // the same rate as the Belgian franc
    {icNLG, ocNLG, TMonvera::NLG, "2,20371"},
    {icATS, ocATS, TMonvera::ATS, "13,7603"},
    {icPTE, ocPTE, TMonvera::PTE, "200,482"},
    {icFIM, ocFIM, TMonvera::FIM, "5,94573"},
    {icOther, ocOther, TMonvera::Other, "0,00"}, // set by the host
    {icEUR, ocEUR, TMonvera::RateCount, nullptr},
}};

// The enumerators as stored descriptions write them.
constexpr std::array<std::string_view, 13> kInputCurrencyNames = {
    "icDEM", "icBEF", "icESP", "icFRF", "icIEP", "icITL",   "icLXG",
    "icNLG", "icATS", "icPTE", "icFIM", "icEUR", "icOther",
};

// Indexed by enumerator value. The check below proves that ocEUR is 0 and ocDEM is 11, unlike the
// input side, where icEUR is 11 and icOther is 12.
constexpr std::array<std::string_view, 13> kOutputCurrencyNames = {
    "ocEUR", "ocBEF", "ocESP", "ocFRF", "ocIEP", "ocITL",   "ocLXG",
    "ocNLG", "ocATS", "ocPTE", "ocFIM", "ocDEM", "ocOther",
};

// The rate slot of each enumerator, from the table.
template <typename TCurrency, TCurrency TCurrencyRow::*Side> constexpr std::array<TMonvera::TRate, 13> RateSlots()
{
    // Side picks the row's input or output enumerator, which becomes the index; the euro's entry
    // gets RateCount. CurrenciesAgree proves that each enumerator is seen once, so all 13 entries
    // are set.
    std::array<TMonvera::TRate, 13> slots{};
    for (const TCurrencyRow& row : kCurrencies)
        slots[row.*Side] = row.Rate;
    return slots;
}

constexpr auto kInputRateSlots = RateSlots<TInputCurrency, &TCurrencyRow::Input>();
constexpr auto kOutputRateSlots = RateSlots<TOutputCurrency, &TCurrencyRow::Output>();

constexpr bool IsNamed(std::string_view name, std::string_view prefix, std::string_view code)
{
    // For example, "icDEM" matches the prefix "ic" and the code "DEM" exactly.
    return name.size() == prefix.size() + code.size() && name.substr(0, prefix.size()) == prefix &&
           name.substr(prefix.size()) == code;
}

// The table, the enumerations, their stored names and the rate slots say the same.
constexpr bool CurrenciesAgree()
{
    // Each row must have the same code on both sides, and must have a slot exactly when it has a
    // built-in rate and is not the euro. Its slot must equal its position and its stored names
    // must match. Each enumerator must then occur exactly once.
    std::array<int, 13> inputSeen{}, outputSeen{};
    for (std::size_t i = 0; i < kCurrencies.size(); ++i) {
        const TCurrencyRow& row = kCurrencies[i];
        const bool hasSlot = row.Rate != TMonvera::RateCount;
        if (CurrencyCode(row.Input) != CurrencyCode(row.Output) || hasSlot != (row.BuiltInRate != nullptr) ||
            hasSlot != (row.Input != icEUR) || (hasSlot && row.Rate != i) ||
            !IsNamed(kInputCurrencyNames[row.Input], "ic", CurrencyCode(row.Input)) ||
            !IsNamed(kOutputCurrencyNames[row.Output], "oc", CurrencyCode(row.Output)))
            return false;
        ++inputSeen[row.Input];
        ++outputSeen[row.Output];
    }
    for (std::size_t i = 0; i < 13; ++i) {
        if (inputSeen[i] != 1 || outputSeen[i] != 1)
            return false;
    }
    return true;
}
static_assert(CurrenciesAgree(), "every currency once, with matching enumerators, names and rate slot");

// The writers receive a TComponent; they are used only through TMonvera's own property table.
TMonvera& AsMonvera(TComponent& component) { return static_cast<TMonvera&>(component); }

void WriteAbout(TComponent& component, std::string_view storedText)
{
    // A class reference that a description never stores: only "no reference" is a value.
    if (!storedText.empty())
        throw InvalidPropertyValueError();
    AsMonvera(component).SetAbout(nullptr);
}

void WriteInputCurrency(TComponent& component, std::string_view storedText)
{
    // The position of the stored name in the array is the enumerator value.
    const auto index = EnumeratorIndexFromName(storedText, kInputCurrencyNames);
    AsMonvera(component).SetInputCurrency(static_cast<TInputCurrency>(index));
}

void WriteOutputCurrency(TComponent& component, std::string_view storedText)
{
    const auto index = EnumeratorIndexFromName(storedText, kOutputCurrencyNames);
    AsMonvera(component).SetOutputCurrency(static_cast<TOutputCurrency>(index));
}

// One writer per rate setter, each passing the stored text on unchanged.
template <void (TMonvera::*Setter)(std::string)> void WriteRate(TComponent& component, std::string_view storedText)
{
    (AsMonvera(component).*Setter)(std::string(storedText));
}

void WriteOutputValue(TComponent& component, std::string_view storedText)
{
    // The stored value is read, but SetOutputValue ignores it.
    AsMonvera(component).SetOutputValue(DoubleFromStoredText(storedText));
}

void WriteInputValue(TComponent& component, std::string_view storedText)
{
    AsMonvera(component).SetInputValue(DoubleFromStoredText(storedText));
}

// The Rate_ entries occupy positions 3 to 14 in slot order, as checked below.
constexpr std::array<TPublishedProperty, 17> kPublishedProperties = {{
    {"About", WriteAbout},
    {"InputCurrency", WriteInputCurrency},
    {"OutputCurrency", WriteOutputCurrency},
    {"Rate_DEM", WriteRate<&TMonvera::SetRate_DEM>},
    {"Rate_BEF", WriteRate<&TMonvera::SetRate_BEF>},
    {"Rate_ESP", WriteRate<&TMonvera::SetRate_ESP>},
    {"Rate_FRF", WriteRate<&TMonvera::SetRate_FRF>},
    {"Rate_IEP", WriteRate<&TMonvera::SetRate_IEP>},
    {"Rate_ITL", WriteRate<&TMonvera::SetRate_ITL>},
    {"Rate_LXG", WriteRate<&TMonvera::SetRate_LXG>},
    {"Rate_NLG", WriteRate<&TMonvera::SetRate_NLG>},
    {"Rate_ATS", WriteRate<&TMonvera::SetRate_ATS>},
    {"Rate_PTE", WriteRate<&TMonvera::SetRate_PTE>},
    {"Rate_FIM", WriteRate<&TMonvera::SetRate_FIM>},
    {"Rate_Other", WriteRate<&TMonvera::SetRate_Other>},
    {"OutputValue", WriteOutputValue},
    {"InputValue", WriteInputValue},
}};

// The Rate_ properties are published in slot order.
constexpr bool RatePropertiesInSlotOrder()
{
    // Each currency with a slot must find "Rate_" plus its code at position 3 plus its slot.
    for (const TCurrencyRow& row : kCurrencies) {
        if (row.Rate != TMonvera::RateCount &&
            !IsNamed(kPublishedProperties[3 + row.Rate].Name, "Rate_", CurrencyCode(row.Input)))
            return false;
    }
    return true;
}
static_assert(RatePropertiesInSlotOrder());

} // namespace

// Each slot starts with its built-in text. Other starts at "0,00" until the host sets it, and the
// euro is skipped.
TMonvera::TMonvera(TComponent* AOwner) : TComponent(AOwner)
{
    for (const TCurrencyRow& row : kCurrencies) {
        if (row.BuiltInRate != nullptr)
            FRates[row.Rate] = row.BuiltInRate;
    }
}

// Returns nullptr for the euro and for any enumerator not in the table.
const char* TMonvera::BuiltInRate(TInputCurrency currency) noexcept
{
    for (const TCurrencyRow& row : kCurrencies) {
        if (row.Input == currency)
            return row.BuiltInRate;
    }
    return nullptr;
}

void TMonvera::SetInputCurrency(TInputCurrency value)
{
    FInputCurrency = value;
    Recalculate();
}

void TMonvera::SetOutputCurrency(TOutputCurrency value)
{
    FOutputCurrency = value;
    Recalculate();
}

// The text is stored as given and parsed again at each recalculation.
void TMonvera::SetRate(TRate rate, std::string value)
{
    FRates[rate] = std::move(value);
    Recalculate();
}

void TMonvera::SetOutputValue(double) noexcept
{
    // Derived from the other properties; a stored description may still write it.
}

void TMonvera::SetInputValue(double value)
{
    FInputValue = value;
    Recalculate();
}

std::span<const TPublishedProperty> TMonvera::PublishedProperties() const noexcept { return kPublishedProperties; }

double TMonvera::ReadRate(TRate rate) const
{
    // The component's own number settings take precedence over the global ones when set. The
    // built-in texts such as "1,95583" are written with a comma.
    const TNumberSettings& settings = FNumberSettings ? *FNumberSettings : NumberSettings();
    return DecimalTextToDouble(FRates[rate], settings.DecimalSeparator);
}

double TMonvera::InputRate(TInputCurrency currency) const
{
    // The euro, or an enumerator beyond the table, has rate 1, so that side of the conversion
    // leaves the amount unchanged.
    if (currency >= kInputRateSlots.size() || kInputRateSlots[currency] == RateCount)
        return 1.0;
    return ReadRate(kInputRateSlots[currency]);
}

double TMonvera::OutputRate(TOutputCurrency currency) const
{
    if (currency >= kOutputRateSlots.size() || kOutputRateSlots[currency] == RateCount)
        return 1.0;
    return ReadRate(kOutputRateSlots[currency]);
}

// Traced: 100 DEM → EUR is 100 / 1,95583 × 1 = 51,1291…, and 1 EUR → ITL is 1 / 1 × 1936,27.
void TMonvera::Recalculate()
{
    const double amount = FInputValue;
    const double inputRate = InputRate(FInputCurrency);
    const double outputRate = OutputRate(FOutputCurrency);
    const double euros = CheckedDivide(amount, inputRate);
    FOutputValue = CheckedMultiply(euros, outputRate);
}

void TAboutProperty::Edit()
{
    // The lines are joined by carriage returns, with an empty line before the two contact lines.
    const std::string text = std::string(kMakerCopyright) + '\r' + kLicenceNote + '\r' + '\r' +
                             "E-Mail : " + kMakerEmail + '\r' + "WEB   : " + kMakerWeb;
    ApplicationMessageBox(text, "TMonvera-Component version 1.00", TMessageBoxKind::Information);
}

// The value cannot be typed in; it is shown as "(About)", and the dialog is the message box that
// Edit opens.
TPropertyAttributes TAboutProperty::GetAttributes() { return {paDialog, paReadOnly}; }

std::string TAboutProperty::GetValue() { return "(About)"; }
