#include "Monvera.h"

#include "AboutSettings.h"
#include "CheckedArithmetic.h"
#include "DecimalText.h"
#include "Errors.h"
#include "MessageBoxService.h"
#include "StoredText.h"

namespace {

// The official fixed conversion rates, units per euro, as the program writes them.
constexpr std::array<const char*, 12> kBuiltInRates = {
    "1,95583",  // DEM
    "40,3399",  // BEF
    "166,386",  // ESP
    "6,55957",  // FRF
    "0,787564", // IEP
    "1936,27",  // ITL
    "40,3399",  // LXG: the same rate as the Belgian franc
    "2,20371",  // NLG
    "13,7603",  // ATS
    "200,482",  // PTE
    "5,94573",  // FIM
    "0,00",     // Other: set by the host
};

constexpr std::array<std::string_view, 13> kInputCurrencyNames = {
    "icDEM", "icBEF", "icESP", "icFRF", "icIEP", "icITL", "icLXG",
    "icNLG", "icATS", "icPTE", "icFIM", "icEUR", "icOther",
};

constexpr std::array<std::string_view, 13> kOutputCurrencyNames = {
    "ocEUR", "ocBEF", "ocESP", "ocFRF", "ocIEP", "ocITL", "ocLXG",
    "ocNLG", "ocATS", "ocPTE", "ocFIM", "ocDEM", "ocOther",
};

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
    const auto index = EnumeratorIndexFromName(storedText, kInputCurrencyNames);
    AsMonvera(component).SetInputCurrency(static_cast<TInputCurrency>(index));
}

void WriteOutputCurrency(TComponent& component, std::string_view storedText)
{
    const auto index = EnumeratorIndexFromName(storedText, kOutputCurrencyNames);
    AsMonvera(component).SetOutputCurrency(static_cast<TOutputCurrency>(index));
}

template <void (TMonvera::*Setter)(std::string)>
void WriteRate(TComponent& component, std::string_view storedText)
{
    (AsMonvera(component).*Setter)(std::string(storedText));
}

void WriteOutputValue(TComponent& component, std::string_view storedText)
{
    AsMonvera(component).SetOutputValue(DoubleFromStoredText(storedText));
}

void WriteInputValue(TComponent& component, std::string_view storedText)
{
    AsMonvera(component).SetInputValue(DoubleFromStoredText(storedText));
}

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

} // namespace

TMonvera::TMonvera(TComponent* AOwner) : TComponent(AOwner)
{
    for (std::size_t rate = 0; rate < FRates.size(); ++rate)
        FRates[rate] = kBuiltInRates[rate];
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

std::span<const TPublishedProperty> TMonvera::PublishedProperties() const noexcept
{
    return kPublishedProperties;
}

double TMonvera::ReadRate(TRate rate) const
{
    return DecimalTextToDouble(FRates[rate]);
}

double TMonvera::InputRate(TInputCurrency currency) const
{
    switch (currency) {
    case icDEM: return ReadRate(DEM);
    case icBEF: return ReadRate(BEF);
    case icESP: return ReadRate(ESP);
    case icFRF: return ReadRate(FRF);
    case icIEP: return ReadRate(IEP);
    case icITL: return ReadRate(ITL);
    case icLXG: return ReadRate(LXG);
    case icNLG: return ReadRate(NLG);
    case icATS: return ReadRate(ATS);
    case icPTE: return ReadRate(PTE);
    case icFIM: return ReadRate(FIM);
    case icOther: return ReadRate(Other);
    case icEUR: break;
    }
    return 1.0;
}

double TMonvera::OutputRate(TOutputCurrency currency) const
{
    switch (currency) {
    case ocDEM: return ReadRate(DEM);
    case ocBEF: return ReadRate(BEF);
    case ocESP: return ReadRate(ESP);
    case ocFRF: return ReadRate(FRF);
    case ocIEP: return ReadRate(IEP);
    case ocITL: return ReadRate(ITL);
    case ocLXG: return ReadRate(LXG);
    case ocNLG: return ReadRate(NLG);
    case ocATS: return ReadRate(ATS);
    case ocPTE: return ReadRate(PTE);
    case ocFIM: return ReadRate(FIM);
    case ocOther: return ReadRate(Other);
    case ocEUR: break;
    }
    return 1.0;
}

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
    const std::string text = std::string(kMakerCopyright) + '\r' + kLicenceNote + '\r' + '\r' + "E-Mail : " +
                             kMakerEmail + '\r' + "WEB   : " + kMakerWeb;
    ApplicationMessageBox(text, "TMonvera-Component version 1.00", TMessageBoxKind::Information);
}

TPropertyAttributes TAboutProperty::GetAttributes()
{
    return {paDialog, paReadOnly};
}

std::string TAboutProperty::GetValue()
{
    return "(About)";
}
