/*
 * Runs the main window's conversion: the two lists pick the input and output currency through
 * fixed position tables, TypedAmount reads the typed amount, and all three go to the TMonvera
 * component, whose output is formatted into Edit2. The component pointer comes from the stored
 * description in Loaded, so Calculate needs Loaded to have run first. A compile-time check ties
 * the two tables together, and a status bar click opens the About box modally.
 */
#include "Unit1.h"

#include "ui_Unit1.h"

#include "AmountText.h"
#include "BuildSettings.h"
#include "ComponentClasses.h"
#include "Monvera.h"
#include "NumberFormat.h"
#include "Unit2.h"

#include <optional>
#include <string>

namespace {

[[maybe_unused]] const bool monveraRegistered = RegisterComponentClass<TMonvera>("TMonvera");

// The input list shows the currencies in enumeration order, the output list in reverse with
// the euro first: each list has its own table.
constexpr std::array<TInputCurrency, 12> kInputCurrencyAt = {
    icDEM, icBEF, icESP, icFRF, icIEP, icITL, icLXG, icNLG, icATS, icPTE, icFIM, icEUR,
};
constexpr std::array<TOutputCurrency, 12> kOutputCurrencyAt = {
    ocEUR, ocFIM, ocPTE, ocATS, ocNLG, ocLXG, ocITL, ocIEP, ocFRF, ocESP, ocBEF, ocDEM,
};

// Holds when input position i is enumerator i and output position i has the code of input position
// 11 − i: position 0 pairs icDEM (0) with ocEUR, matching icEUR at 11.
constexpr bool ListsAreReversed()
{
    for (std::size_t position = 0; position < kInputCurrencyAt.size(); ++position) {
        if (kInputCurrencyAt[position] != position ||
            CurrencyCode(kOutputCurrencyAt[position]) != CurrencyCode(kInputCurrencyAt[11 - position]))
            return false;
    }
    return true;
}
static_assert(ListsAreReversed(), "the input list in enumeration order, the output list the same reversed");

// The currency of the list's selected position, or none when nothing is selected.
template <typename TCurrency, std::size_t N>
std::optional<TCurrency> CurrencyAt(const QComboBox& list, const std::array<TCurrency, N>& table)
{
    // currentIndex is −1 with nothing selected; that, and any index past the table, gives none, so
    // the component keeps its currency.
    const int position = list.currentIndex();
    if (position < 0 || static_cast<std::size_t>(position) >= table.size())
        return std::nullopt;
    return table[static_cast<std::size_t>(position)];
}

} // namespace

TForm1::TForm1(TComponent* owner) : TForm(owner), ui_(std::make_unique<Ui::TForm1>())
{
    ui_->setupUi(this);
    Edit1 = ui_->Edit1;
    ComboBox1 = ui_->ComboBox1;
    Edit2 = ui_->Edit2;
    ComboBox2 = ui_->ComboBox2;
    BitBtn1 = ui_->BitBtn1;
    StatusBar1 = ui_->StatusBar1;
    StatusBar1->setPanelText(QString::fromUtf8(kMakerCopyright));
    LoadStoredDescription();
    // A single-line edit that gains the focus holds its text selected, so that the first
    // keystroke replaces the "0,00" the window opens with.
    Edit1->setFocus();
    Edit1->selectAll();
}

TForm1::~TForm1() = default;

// Monvera1 stays null until this runs, and Calculate dereferences it.
void TForm1::Loaded() { Monvera1 = StoredComponent<TMonvera>("Monvera1"); }

TForm::THandler TForm1::FindHandler(std::string_view name)
{
    return HandlerFromTable<TForm1>(name, {
                                              {"FormCreate", &TForm1::FormCreate},
                                              {"Calculate", &TForm1::Calculate},
                                              {"BitBtn1Click", &TForm1::BitBtn1Click},
                                              {"StatusBar1Click", &TForm1::StatusBar1Click},
                                          });
}

void TForm1::FormCreate(QObject*)
{
    // Position 0 is DEM in the input list and EUR in the output list.
    ComboBox1->setCurrentIndex(0);
    ComboBox2->setCurrentIndex(0);
    Calculate(this);
}

void TForm1::Calculate(QObject*)
{
    if (const auto input = CurrencyAt(*ComboBox1, kInputCurrencyAt))
        Monvera1->SetInputCurrency(*input);
    if (const auto output = CurrencyAt(*ComboBox2, kOutputCurrencyAt))
        Monvera1->SetOutputCurrency(*output);
    // A blank amount gives none and leaves the component's previous input value.
    if (const auto amount = TypedAmount(Edit1->text().toStdString()))
        Monvera1->SetInputValue(*amount);
    Edit2->setText(QString::fromStdString(FormatAmount(Monvera1->OutputValue())));
    Edit2->setToolTip(QString::fromStdString(FormatFull(Monvera1->OutputValue())));
}

void TForm1::BitBtn1Click(QObject*) { close(); }

void TForm1::StatusBar1Click(QObject*) { Form2->ShowModal(); }
