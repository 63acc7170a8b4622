#pragma once
// TMonvera: converts an amount between the euro, the eleven national currencies it replaced
// and one free currency, always through the euro, at rates held as decimal texts.
//
//     TMonvera converter(nullptr);
//     converter.SetInputCurrency(icDEM);
//     converter.SetOutputCurrency(ocEUR);
//     converter.SetInputValue(100);       // recalculates at once
//     double euros = converter.OutputValue(); // 51.12918811962185
//
// Every write of a currency, a rate or the input value recalculates; a failing recalculation
// raises its error from that write, the written property keeps its new value and OutputValue
// keeps its previous one.

#include "Component.h"
#include "NumberSettings.h"
#include "PropertyEditor.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// The input side's currencies. Not interchangeable with TOutputCurrency by ordinal.
// clang-format off
enum TInputCurrency : std::uint8_t {
    icDEM, icBEF, icESP, icFRF, icIEP, icITL, icLXG, icNLG, icATS, icPTE, icFIM, icEUR, icOther
};
// clang-format on

/// The output side's currencies: the euro first, the Deutsche Mark in its place.
// clang-format off
enum TOutputCurrency : std::uint8_t {
    ocEUR, ocBEF, ocESP, ocFRF, ocIEP, ocITL, ocLXG, ocNLG, ocATS, ocPTE, ocFIM, ocDEM, ocOther
};
// clang-format on

/// The code of a currency as its enumerators, its rate property and the demo's lists write it
/// ("LXG" for the Luxembourg franc, "Other" for the free currency); empty outside the enumeration.
constexpr std::string_view CurrencyCode(TInputCurrency currency) noexcept
{
    constexpr std::string_view codes[] = {"DEM", "BEF", "ESP", "FRF", "IEP", "ITL",  "LXG",
                                          "NLG", "ATS", "PTE", "FIM", "EUR", "Other"};
    return currency <= icOther ? codes[currency] : std::string_view();
}

constexpr std::string_view CurrencyCode(TOutputCurrency currency) noexcept
{
    constexpr std::string_view codes[] = {"EUR", "BEF", "ESP", "FRF", "IEP", "ITL",  "LXG",
                                          "NLG", "ATS", "PTE", "FIM", "DEM", "Other"};
    return currency <= ocOther ? codes[currency] : std::string_view();
}

/// The design-time About entry of TMonvera: shows "(About)" and an edit button that opens the
/// component's information box. The component itself only carries a reference of this type.
class TAboutProperty : public TPropertyEditor {
public:
    using TPropertyEditor::TPropertyEditor;

    /// Shows the information box through the application message box.
    void Edit() override;
    /// {paDialog, paReadOnly}: an edit button, no typing.
    TPropertyAttributes GetAttributes() override;
    /// "(About)".
    std::string GetValue() override;
};

class TMonvera : public TComponent {
public:
    /// Holds the built-in rates, icDEM → ocEUR and both values 0; does not recalculate.
    explicit TMonvera(TComponent* AOwner);

    TAboutProperty* About() const noexcept { return FAbout; }
    void SetAbout(TAboutProperty* value) noexcept { FAbout = value; }

    TInputCurrency InputCurrency() const noexcept { return FInputCurrency; }
    void SetInputCurrency(TInputCurrency value);
    TOutputCurrency OutputCurrency() const noexcept { return FOutputCurrency; }
    void SetOutputCurrency(TOutputCurrency value);

    /// Each rate text states how many units of its currency equal one euro. It is stored
    /// unchanged and read afresh, under the current number settings, whenever it is needed.
    const std::string& Rate_DEM() const noexcept { return FRates[DEM]; }
    void SetRate_DEM(std::string value) { SetRate(DEM, std::move(value)); }
    const std::string& Rate_BEF() const noexcept { return FRates[BEF]; }
    void SetRate_BEF(std::string value) { SetRate(BEF, std::move(value)); }
    const std::string& Rate_ESP() const noexcept { return FRates[ESP]; }
    void SetRate_ESP(std::string value) { SetRate(ESP, std::move(value)); }
    const std::string& Rate_FRF() const noexcept { return FRates[FRF]; }
    void SetRate_FRF(std::string value) { SetRate(FRF, std::move(value)); }
    const std::string& Rate_IEP() const noexcept { return FRates[IEP]; }
    void SetRate_IEP(std::string value) { SetRate(IEP, std::move(value)); }
    const std::string& Rate_ITL() const noexcept { return FRates[ITL]; }
    void SetRate_ITL(std::string value) { SetRate(ITL, std::move(value)); }
    const std::string& Rate_LXG() const noexcept { return FRates[LXG]; }
    void SetRate_LXG(std::string value) { SetRate(LXG, std::move(value)); }
    const std::string& Rate_NLG() const noexcept { return FRates[NLG]; }
    void SetRate_NLG(std::string value) { SetRate(NLG, std::move(value)); }
    const std::string& Rate_ATS() const noexcept { return FRates[ATS]; }
    void SetRate_ATS(std::string value) { SetRate(ATS, std::move(value)); }
    const std::string& Rate_PTE() const noexcept { return FRates[PTE]; }
    void SetRate_PTE(std::string value) { SetRate(PTE, std::move(value)); }
    const std::string& Rate_FIM() const noexcept { return FRates[FIM]; }
    void SetRate_FIM(std::string value) { SetRate(FIM, std::move(value)); }
    const std::string& Rate_Other() const noexcept { return FRates[Other]; }
    void SetRate_Other(std::string value) { SetRate(Other, std::move(value)); }

    /// The converted amount. Only a recalculation changes it: writes from outside are ignored.
    double OutputValue() const noexcept { return FOutputValue; }
    void SetOutputValue(double value) noexcept;

    double InputValue() const noexcept { return FInputValue; }
    void SetInputValue(double value);

    /// The number settings the rate texts are read under: the process-wide NumberSettings()
    /// unless the host gives the component settings of its own (a host whose users' settings
    /// differ from those its rate texts are written in). Takes effect at the next recalculation.
    void SetNumberSettings(std::optional<TNumberSettings> settings) noexcept { FNumberSettings = settings; }
    const std::optional<TNumberSettings>& OwnNumberSettings() const noexcept { return FNumberSettings; }

    /// About, InputCurrency, OutputCurrency, Rate_DEM … Rate_Other, OutputValue, InputValue.
    std::span<const TPublishedProperty> PublishedProperties() const noexcept override;

    /// The text a new component holds for the currency's rate ("1,95583" for icDEM); null for
    /// the euro, which has none.
    static const char* BuiltInRate(TInputCurrency currency) noexcept;

protected:
    /// The rate of the input side: exactly 1 for the euro (and values outside the enumeration),
    /// otherwise the currency's rate text read as decimal text.
    double InputRate(TInputCurrency currency) const;
    /// The rate of the output side, likewise.
    double OutputRate(TOutputCurrency currency) const;
    /// OutputValue = InputValue / input rate × output rate, each step rounded to double.
    void Recalculate();

private:
public:
    /// The rate texts' slots, in the order of the published Rate_ properties.
    enum TRate : std::uint8_t { DEM, BEF, ESP, FRF, IEP, ITL, LXG, NLG, ATS, PTE, FIM, Other, RateCount };

private:
    void SetRate(TRate rate, std::string value);
    double ReadRate(TRate rate) const;

    TAboutProperty* FAbout = nullptr;
    TInputCurrency FInputCurrency = icDEM;
    TOutputCurrency FOutputCurrency = ocEUR;
    std::array<std::string, RateCount> FRates;
    double FOutputValue = 0.0;
    double FInputValue = 0.0;
    std::optional<TNumberSettings> FNumberSettings;
};
