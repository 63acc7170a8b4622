// The main window, driven as a person drives it: real keystrokes into Edit1, real keyboard
// picks in the lists, and every error box read and confirmed.

#include "Application.h"
#include "BitBtn.h"
#include "MessageBoxWatcher.h"
#include "Monvera.h"
#include "NumberSettings.h"
#include "StatusBar.h"
#include "Unit1.h"

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

constexpr int kDEM = 0;  // input list
constexpr int kEUR = 11; // input list
// Positions in ComboBox2, the output list; position 1 is FIM and 8 is FRF, as the tests below
// check.
constexpr int kToEUR = 0;
constexpr int kToFRF = 8;
constexpr int kToITL = 6;
constexpr int kToDEM = 11;

// The text of the box the window shows for an amount it cannot read, with the text quoted and a
// closing full stop, which the comparisons include.
QString NotDecimal(const QString& text) { return "'" + text + "' ist kein gültiger Gleitkommawert."; }

} // namespace

// Each test gets a fresh form between init and cleanup, so list choices, typed text and boxes
// never carry over; only the application is shared.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsWithTheStoredValues();
    void firstKeystrokesReplaceTheInitialAmount();
    void typing_data();
    void typing();
    void blankAmountKeepsThePreviousOne();
    void listChangeAfterAnUnreadableAmountStillWritesTheCurrency();
    void textTypedIntoTheOutputIsReplaced();
    void errorBoxShowsTypedTextAsPlainText();
    void decimalPointSettingsRejectTheBuiltInRates();
    void pasteSizedInput_data();
    void pasteSizedInput();
    void exitButtonClosesTheWindow();
    void mnemonicsReachTheGroupsAndTheButton();
    void tabOrderFollowsTheGroups();

private:
    void PickByKeyboard(QComboBox* list, int position);
    void ReplaceAmount(const QString& typed);

    // Lives as long as the test object, so it outlives the application built from it.
    int argc_ = 0;
    TApplication* application_ = nullptr;
    TForm1* form_ = nullptr;
    TMessageBoxWatcher* boxes_ = nullptr;
    TNumberSettings savedSettings_;
};

void MainWindowTest::initTestCase()
{
    // One application serves every test; its title becomes the title of the error boxes, as
    // errorBoxShowsTypedTextAsPlainText checks.
    application_ = new TApplication(argc_, nullptr);
    application_->SetTitle("TMonvera Demo");
}

void MainWindowTest::init()
{
    // The process-wide settings are saved and set to a decimal comma before the form exists,
    // because creating the form reads the stored rates, which fails under a decimal point; cleanup
    // puts the saved settings back.
    savedSettings_ = NumberSettings();
    NumberSettings() = {',', '.'};
    form_ = application_->CreateForm<TForm1>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_));
    boxes_ = new TMessageBoxWatcher;
}

void MainWindowTest::cleanup()
{
    // The watcher goes before the form, and the settings are restored only after the form is gone.
    delete boxes_;
    delete form_;
    NumberSettings() = savedSettings_;
}

// Moves one arrow key at a time, as a user would, so each step goes through the list's keyboard
// handling; the position must be a valid index, since at the first or last item the arrow keys
// stop moving it.
void MainWindowTest::PickByKeyboard(QComboBox* list, int position)
{
    list->setFocus();
    while (list->currentIndex() < position)
        QTest::keyClick(list, Qt::Key_Down);
    while (list->currentIndex() > position)
        QTest::keyClick(list, Qt::Key_Up);
}

// Ctrl+A then Delete empties the field first; the text then arrives one keystroke at a time, so
// every prefix is converted, which is why "abc" gives three boxes: "a", "ab" and "abc".
void MainWindowTest::ReplaceAmount(const QString& typed)
{
    form_->Edit1->setFocus();
    QTest::keyClick(form_->Edit1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(form_->Edit1, Qt::Key_Delete);
    QTest::keyClicks(form_->Edit1, typed);
}

void MainWindowTest::startsWithTheStoredValues()
{
    QCOMPARE(form_->windowTitle(), "TMonvera Demo-Projekt");
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(form_->size(), QSize(427, 173));
    QCOMPARE(form_->minimumSize(), form_->maximumSize());
    QCOMPARE(form_->Edit1->text(), "0,00");
    QCOMPARE(form_->ComboBox1->currentText(), "Deutsche Mark (DEM)");
    QCOMPARE(form_->ComboBox2->currentText(), "Euro (EUR)");
    QCOMPARE(form_->Edit2->text(), "0,00");
    // The tooltip holds the unformatted value while the text is formatted to two decimals.
    QCOMPARE(form_->Edit2->toolTip(), "0");
    QCOMPARE(form_->ComboBox1->count(), 12);
    QCOMPARE(form_->ComboBox2->itemText(3), "Österreichische Schilling (ATS)");
    QCOMPARE(form_->Monvera1->Name(), "Monvera1");
    QCOMPARE(form_->Monvera1->Rate_ITL(), "1936,27");
    QCOMPARE(form_->Edit1->toolTip(), "Geben Sie hier Ihre Eingabewährung ein");
    QCOMPARE(form_->BitBtn1->text(), "&Beenden");
    QCOMPARE(form_->StatusBar1->toolTip(), "Klick mich");
    QVERIFY(!form_->StatusBar1->panelText().isEmpty());
    QCOMPARE(form_->focusWidget(), static_cast<QWidget*>(form_->Edit1));
}

void MainWindowTest::firstKeystrokesReplaceTheInitialAmount()
{
    // The start amount is selected, so the first keystroke replaces it instead of adding to it;
    // 1234,5 DEM divided by 1,95583 is 631,19 EUR.
    QCOMPARE(form_->Edit1->selectedText(), "0,00");
    QTest::keyClicks(form_->Edit1, "1234,5");
    QCOMPARE(form_->Edit1->text(), "1234,5");
    QCOMPARE(form_->Edit2->text(), "631,19");
    QVERIFY(boxes_->Texts().isEmpty());
}

void MainWindowTest::typing_data()
{
    // clang-format off
    QTest::addColumn<int>("input");
    // Columns: list positions, the keystrokes, Edit2's text and tooltip, and the box texts in the
    // order shown since init.
    QTest::addColumn<int>("output");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QStringList>("errors");

    QTest::newRow("100 DEM → EUR") << kDEM << kToEUR << "100" << "51,13" << "51,1291881196219" << QStringList{};
    QTest::newRow("100 EUR → DEM") << kEUR << kToDEM << "100" << "195,58" << "195,583" << QStringList{};
    QTest::newRow("1 EUR → ITL") << kEUR << kToITL << "1" << "1.936,27" << "1936,27" << QStringList{};
    QTest::newRow("1,95583 DEM → EUR") << kDEM << kToEUR << "1,95583" << "1,00" << "1" << QStringList{};
    // Only the lone "-" after the first keystroke is refused; "-1" onwards converts.
    QTest::newRow("-100 DEM → EUR") << kDEM << kToEUR << "-100" << "-51,13" << "-51,1291881196219"
                                    << QStringList{NotDecimal("-")};
    QTest::newRow("100 DEM → DEM") << kDEM << kToDEM << "100" << "100,00" << "100" << QStringList{};
    QTest::newRow("full stop is the decimal mark") << kEUR << kToEUR << "1.5" << "1,50" << "1,5" << QStringList{};
    QTest::newRow("1.000 is one") << kEUR << kToEUR << "1.000" << "1,00" << "1" << QStringList{};
    // The full stop is read as a decimal mark, so "1.000" is 1; each longer prefix is refused, the
    // box shows its full stops as commas, and the last readable value, 1, stays.
    QTest::newRow("1.000,50 is rejected") << kEUR << kToEUR << "1.000,50" << "1,00" << "1"
                                          << QStringList{NotDecimal("1,000,"), NotDecimal("1,000,5"),
                                                         NotDecimal("1,000,50")};
    QTest::newRow("1e15") << kEUR << kToEUR << "1e15" << "1.000.000.000.000.000,00" << "1E15" << QStringList{};
    QTest::newRow("0,00001") << kEUR << kToEUR << "0,00001" << "0,00" << "1E-5" << QStringList{};
    QTest::newRow("-0,001") << kEUR << kToEUR << "-0,001" << "0,00" << "-0,001" << QStringList{NotDecimal("-")};
    // Only the final keystroke overflows, so the result from "1e40" stays, shown with 18
    // significant digits.
    QTest::newRow("1e400 overflows") << kEUR << kToEUR << "1e400" << "1,00000000000000003E40" << "1E40"
                                     << QStringList{"Gleitkommaüberlauf."};
    QTest::newRow("abc") << kDEM << kToEUR << "abc" << "0,00" << "0"
                         << QStringList{NotDecimal("a"), NotDecimal("ab"), NotDecimal("abc")};
    QTest::newRow("spaces around") << kEUR << kToEUR << " 2 " << "2,00" << "2" << QStringList{};
    // At this size the shown text switches from grouped digits to an exponent, while the hint
    // keeps the short form.
    QTest::newRow("large ITL") << kEUR << kToITL << "1e20" << "1,93626999999999991E23" << "1,93627E23" << QStringList{};
    // clang-format on
}

void MainWindowTest::typing()
{
    QFETCH(int, input);
    QFETCH(int, output);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, hint);
    QFETCH(QStringList, errors);

    // Both lists are picked before typing, so every keystroke converts with the chosen currencies.
    PickByKeyboard(form_->ComboBox1, input);
    PickByKeyboard(form_->ComboBox2, output);
    ReplaceAmount(typed);

    QCOMPARE(form_->Edit1->text(), typed);
    QCOMPARE(form_->Edit2->text(), shown);
    QCOMPARE(form_->Edit2->toolTip(), hint);
    QCOMPARE(boxes_->Texts(), errors);
}

void MainWindowTest::blankAmountKeepsThePreviousOne()
{
    ReplaceAmount("100");
    QCOMPARE(form_->Edit2->text(), "51,13");
    // Emptying the amount, and later typing only spaces, leaves the previous value and raises no
    // box.
    QTest::keyClick(form_->Edit1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(form_->Edit1, Qt::Key_Delete);
    QCOMPARE(form_->Edit2->text(), "51,13");
    QTest::keyClicks(form_->Edit1, "   ");
    PickByKeyboard(form_->ComboBox2, kToFRF);
    QCOMPARE(form_->ComboBox2->currentText(), "Französische Franc (FRF)");
    // The kept 100 DEM is converted again for the new list: 100 / 1,95583 × 6,55957 = 335,39.
    QCOMPARE(form_->Edit2->text(), "335,39");
    QVERIFY(boxes_->Seen().isEmpty());
}

void MainWindowTest::listChangeAfterAnUnreadableAmountStillWritesTheCurrency()
{
    // Only the last keystroke is refused; "100" is converted to 51,13 before it.
    ReplaceAmount("100x");
    QCOMPARE(boxes_->Texts(), QStringList{NotDecimal("100x")});
    QCOMPARE(form_->Edit2->text(), "51,13");
    // The list change still sets the converter's currency and value from the kept 100 DEM, but
    // Edit2 keeps its text and a second box appears.
    PickByKeyboard(form_->ComboBox2, 1);
    QCOMPARE(form_->Monvera1->OutputCurrency(), ocFIM);
    QCOMPARE(form_->Monvera1->OutputValue(), 100 / 1.95583 * 5.94573);
    QCOMPARE(form_->Edit2->text(), "51,13");
    QCOMPARE(boxes_->Texts().size(), 2);
    // Backspace leaves "100", now converted into FIM: 100 / 1,95583 × 5,94573 = 304,00.
    QTest::keyClick(form_->Edit1, Qt::Key_Backspace);
    QCOMPARE(form_->Edit2->text(), "304,00");
}

void MainWindowTest::textTypedIntoTheOutputIsReplaced()
{
    // Text typed into the output field does not reach the converter, and the next conversion
    // overwrites it: 1 DEM gives 0,51.
    QTest::keyClicks(form_->Edit2, "999");
    QCOMPARE(form_->Monvera1->OutputValue(), 0.0);
    ReplaceAmount("1");
    QCOMPARE(form_->Edit2->text(), "0,51");
}

void MainWindowTest::errorBoxShowsTypedTextAsPlainText()
{
    ReplaceAmount("<b>");
    // "<", "<b" and "<b>" are each refused, so there are three boxes; plain text keeps the markup
    // from being rendered.
    QCOMPARE(boxes_->Seen().size(), 3);
    const TSeenMessageBox& box = boxes_->Seen().last();
    QCOMPARE(box.Title, "TMonvera Demo");
    QCOMPARE(box.Text, NotDecimal("<b>"));
    QCOMPARE(box.Icon, QMessageBox::Critical);
    QCOMPARE(box.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box.Format, Qt::PlainText);
    QCOMPARE(box.Modality, Qt::ApplicationModal);
    // The window works on after the box.
    ReplaceAmount("2");
    QCOMPARE(form_->Edit2->text(), "1,02");
}

void MainWindowTest::decimalPointSettingsRejectTheBuiltInRates()
{
    // Switched after the form exists, so the DEM rate stored as "1,95583" can no longer be read
    // and converting DEM raises a box naming that rate; with EUR as the input, conversion works
    // again with the new marks.
    NumberSettings() = {'.', ','};
    ReplaceAmount("5");
    QCOMPARE(boxes_->Texts().last(), NotDecimal("1,95583"));
    boxes_->Clear();
    PickByKeyboard(form_->ComboBox1, kEUR);
    QCOMPARE(form_->Edit2->text(), "5.00");
    ReplaceAmount("1e4");
    QCOMPARE(form_->Edit2->text(), "10,000.00");
    QCOMPARE(form_->Edit2->toolTip(), "10000");
    ReplaceAmount("1.5");
    QCOMPARE(boxes_->Texts().last(), NotDecimal("1,5"));
}

void MainWindowTest::pasteSizedInput_data()
{
    // clang-format off
    const int longest = 32767;
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("rejected");
    QTest::newRow("digits, tiny") << "0," + QString(longest - 3, '0') + "1" << "0,00" << false;
    QTest::newRow("digits, large") << QString(longest, '7') << "0,00" << true;
    QTest::newRow("garbage") << QString(longest, 'x') << "0,00" << true;
    QTest::newRow("huge exponent") << "1e" + QString(longest - 2, '9') << "0,00" << true;
    // The full stop is the decimal mark here, and 12,555… rounds to 12,56.
    QTest::newRow("digits after a decimal mark")
        << "12." + QString(longest - 3, '5') << "12,56" << false;
    // clang-format on
}

void MainWindowTest::pasteSizedInput()
{
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(bool, rejected);
    QCOMPARE(form_->Edit1->maxLength(), pasted.size());
    PickByKeyboard(form_->ComboBox1, kEUR);
    // A paste delivers the whole text as one edit, so at most one box appears, unlike typing,
    // where each prefix is converted.
    QApplication::clipboard()->setText(pasted);
    form_->Edit1->setFocus();
    QTest::keyClick(form_->Edit1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(form_->Edit1, Qt::Key_V, Qt::ControlModifier);

    QCOMPARE(form_->Edit1->text(), pasted);
    QCOMPARE(form_->Edit2->text(), shown);
    // Box texts show full stops as commas, as in the "1.000,50" row.
    const QString copy = QString(pasted).replace('.', ',');
    QCOMPARE(boxes_->Texts(), rejected ? QStringList{NotDecimal(copy)} : QStringList{});
}

void MainWindowTest::exitButtonClosesTheWindow()
{
    QTest::mouseClick(form_->BitBtn1, Qt::LeftButton);
    QVERIFY(!form_->isVisible());
    QVERIFY(boxes_->Seen().isEmpty());
}

void MainWindowTest::mnemonicsReachTheGroupsAndTheButton()
{
    // Mnemonics work only in the active window.
    QVERIFY(QTest::qWaitForWindowActive(form_));
    // The group mnemonics pass focus to their fields: Alt+A reaches Edit2 and Alt+E reaches Edit1.
    QTest::keyClick(form_, Qt::Key_A, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form_->Edit2));
    QTest::keyClick(form_, Qt::Key_E, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form_->Edit1));
    QTest::keyClick(form_, Qt::Key_B, Qt::AltModifier);
    QTRY_VERIFY(!form_->isVisible()); // a mnemonic animates the click first
}

void MainWindowTest::tabOrderFollowsTheGroups()
{
    QList<QWidget*> chain;
    QWidget* widget = form_->Edit1;
    // Walks the focus chain from Edit1 and skips widgets that take no focus or are hidden, so only
    // the tab stops a user meets are collected.
    for (int i = 0; i < 5; ++i) {
        chain << widget;
        widget = widget->nextInFocusChain();
        while (widget->focusPolicy() == Qt::NoFocus || !widget->isVisible())
            widget = widget->nextInFocusChain();
    }
    const QList<QWidget*> expected{form_->Edit1, form_->ComboBox1, form_->Edit2, form_->ComboBox2,
                                   static_cast<QWidget*>(form_->BitBtn1)};
    QCOMPARE(chain, expected);
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
