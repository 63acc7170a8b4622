// The About box, opened as a person opens it: a real click on the main window's status bar.

#include "Application.h"
#include "BitBtn.h"
#include "BuildSettings.h"
#include "Label.h"
#include "StatusBar.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <functional>

// Receives what the program hands to the desktop, so that no mail program or browser starts.
class TUrlReceiver : public QObject {
    Q_OBJECT

public:
    // Every URL handed over, in the order it arrived.
    QList<QUrl> Opened;

public slots:
    // A slot, because setUrlHandler is given its name and calls it with each URL of a handled
    // scheme.
    void Open(const QUrl& url) { Opened << url; }
};

// Qt Test runs the private slots in declaration order against one application and one About box
// made in initTestCase, so each case must leave the box hidden and the main window's amount as it
// found it.
class AboutBoxTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void statusBarClickShowsTheBoxModally();
    void frameCloseButtonEndsTheShowingOfTheSameBox();
    void escapeDoesNothingAndEnterPressesOk();
    void showsTheLogoVersionAndCopyright();
    void linksHandTheirAddressesToTheDesktop();
    void controlsAreNamedForScreenReaders_data();
    void controlsAreNamedForScreenReaders();
    void hintChangesReachTheDescription();
    void linksAndStatusBarArePressedThroughTheirAccessibleAction();

private:
    /// Clicks the status bar; `whileShown` runs while the modal box is up and must close it.
    void ClickStatusBar(const std::function<void()>& whileShown);

    // Zero arguments, kept as a member so that it outlives the application it is given to.
    int argc_ = 0;
    TApplication* application_ = nullptr;
    TForm1* form1_ = nullptr;
};

void AboutBoxTest::initTestCase()
{
    application_ = new TApplication(argc_, nullptr);
    application_->SetTitle("TMonvera Demo");
    application_->Initialize();
    form1_ = application_->CreateForm<TForm1>();
    // The return value is not needed: the box is reached through the global Form2, which its
    // constructor sets.
    application_->CreateForm<TForm2>();
    form1_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form1_));
    // The box exists from the start but stays hidden until a click shows it.
    QVERIFY(Form2 != nullptr && !Form2->isVisible());
}

void AboutBoxTest::cleanupTestCase()
{
    // Form2 is null afterwards only if deleting the application ran TForm2's destructor, which
    // clears it.
    delete application_;
    QCOMPARE(Form2, nullptr);
}

void AboutBoxTest::ClickStatusBar(const std::function<void()>& whileShown)
{
    // Armed before the click because the modal showing runs a nested event loop that keeps
    // mouseClick from returning; the timer fires inside that loop after 50 ms, and if whileShown
    // left the box open the test would hang.
    QTimer::singleShot(50, whileShown);
    QTest::mouseClick(form1_->StatusBar1, Qt::LeftButton);
}

void AboutBoxTest::statusBarClickShowsTheBoxModally()
{
    // Counts clicked signals, to show that one press and release gives exactly one.
    QSignalSpy clicks(form1_->StatusBar1, &TStatusBar::clicked);
    bool shown = false, modal = false, blocksMain = false, focusOnOk = false;
    ClickStatusBar([&] {
        shown = Form2->isVisible();
        modal = Form2->windowModality() == Qt::ApplicationModal;
        // The box must be the widget that blocks input to every other window.
        blocksMain = QApplication::activeModalWidget() == Form2;
        focusOnOk = Form2->focusWidget() == Form2->BitBtn1;
        QTest::mouseClick(Form2->BitBtn1, Qt::LeftButton);
    });
    QCOMPARE(clicks.count(), 1);
    QVERIFY(shown);
    QVERIFY(modal);
    QVERIFY(blocksMain);
    QVERIFY(focusOnOk);
    // OK ends the showing by hiding the box, and the main window stays.
    QVERIFY(!Form2->isVisible());
    QVERIFY(form1_->isVisible());
}

void AboutBoxTest::frameCloseButtonEndsTheShowingOfTheSameBox()
{
    // The box from initTestCase, to show that the frame's close hides that same box rather than
    // replacing it.
    TForm2* first = Form2;
    TForm2* shownNow = nullptr;
    ClickStatusBar([&] {
        shownNow = Form2->isVisible() ? Form2 : nullptr;
        Form2->close(); // what the frame's close button does
    });
    QCOMPARE(shownNow, first);
    QVERIFY(!Form2->isVisible());
}

void AboutBoxTest::escapeDoesNothingAndEnterPressesOk()
{
    bool visibleAfterEscape = false;
    ClickStatusBar([&] {
        // Escape must leave the box up; Return presses OK, the default button.
        QTest::keyClick(Form2->BitBtn1, Qt::Key_Escape);
        visibleAfterEscape = Form2->isVisible();
        QTest::keyClick(Form2->BitBtn1, Qt::Key_Return);
        if (Form2->isVisible())
            Form2->close(); // keep the test from hanging on a failure
    });
    QVERIFY(visibleAfterEscape);
    QVERIFY(!Form2->isVisible());
}

void AboutBoxTest::showsTheLogoVersionAndCopyright()
{
    QCOMPARE(Form2->windowTitle(), "Informationen über dieses Programm");
    QCOMPARE(Form2->size(), QSize(295, 153));
    // Minimum equal to maximum: the box cannot be resized from its designed 295 by 153.
    QCOMPARE(Form2->minimumSize(), Form2->maximumSize());
    QCOMPARE(Form2->Label2->text(), "T");
    QCOMPARE(Form2->Label1->text(), "MONVERA");
    QVERIFY(Form2->Label1->font().bold());
    QCOMPARE(Form2->Label3->text(), "Demo-Programm v1.00");
    QCOMPARE(Form2->Image1->pixmap().size(), QSize(51, 61));
    QCOMPARE(Form2->Label4->text(), QString::fromUtf8(kCopyrightPrefix));
    QCOMPARE(Form2->Label5->text(), QString::fromUtf8(kAuthorName));
    QCOMPARE(Form2->Label6->text(), "from");
    QCOMPARE(Form2->Label7->text(), QString::fromUtf8(kMakerName));
    QCOMPARE(Form2->Label5->toolTip(), "E-Mail schreiben");
    QCOMPARE(Form2->Label7->toolTip(), "URL " + QString::fromUtf8(kMakerWeb) + " besuchen");
    QVERIFY(Form2->Label5->font().underline());
    // Label7 shows a pointing hand, as a link does.
    QCOMPARE(Form2->Label7->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(Form2->BitBtn1->text(), "&OK");
    QCOMPARE(Form2->BitBtn1->toolTip(), "Fenster schließen");
    QVERIFY(Form2->BitBtn1->isDefault());
    QCOMPARE(Form2->BitBtn1->iconSize(), QSize(16, 16));
}

void AboutBoxTest::linksHandTheirAddressesToTheDesktop()
{
    TUrlReceiver receiver;
    // Both schemes go to the receiver until they are unset below, so the clicks open nothing
    // outside the test.
    QDesktopServices::setUrlHandler("mailto", &receiver, "Open");
    QDesktopServices::setUrlHandler("http", &receiver, "Open");
    // Shown without a modal loop, so the clicks below return at once; it is hidden again before
    // the checks.
    Form2->show();
    QTest::mouseClick(Form2->Label5, Qt::LeftButton);
    QTest::mouseClick(Form2->Label7, Qt::LeftButton);
    Form2->hide();
    QDesktopServices::unsetUrlHandler("mailto");
    QDesktopServices::unsetUrlHandler("http");

    QCOMPARE(receiver.Opened.size(), 2);
    // Label5 was clicked first, so the mail address comes first.
    QCOMPARE(receiver.Opened[0].toString(), "mailto:" + QString::fromUtf8(kAuthorEmail));
    QCOMPARE(receiver.Opened[1].toString(), QString::fromUtf8(kMakerWeb));
}

namespace {

QAccessibleInterface* AccessibleOf(const QString& window, const QString& control)
{
    // Any name but "Form1" means the About box.
    QWidget* form = window == "Form1" ? static_cast<QWidget*>(Application()->MainForm()) : Form2;
    auto* widget = form->findChild<QWidget*>(control);
    // Null when no child has that object name, which the caller's QVERIFY then reports.
    return widget == nullptr ? nullptr : QAccessible::queryAccessibleInterface(widget);
}

} // namespace

void AboutBoxTest::controlsAreNamedForScreenReaders_data()
{
    // clang-format off
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    const QString copyright = QString::fromUtf8(kMakerCopyright);
    // Each row gives the window, the control's object name, the expected role, the accessible name
    // and the description.
    QTest::newRow("Edit1") << "Form1" << "Edit1" << int(QAccessible::EditableText) << "Eingabe"
                           << "Geben Sie hier Ihre Eingabewährung ein";
    QTest::newRow("Edit2") << "Form1" << "Edit2" << int(QAccessible::EditableText) << "Ausgabe" << "0";
    // The lists have no description.
    QTest::newRow("ComboBox1") << "Form1" << "ComboBox1" << int(QAccessible::ComboBox) << "Währung (Eingabe)" << "";
    QTest::newRow("ComboBox2") << "Form1" << "ComboBox2" << int(QAccessible::ComboBox) << "Währung (Ausgabe)" << "";
    QTest::newRow("BitBtn1") << "Form1" << "BitBtn1" << int(QAccessible::Button) << "Beenden" << "Programm verlassen";
    QTest::newRow("StatusBar1") << "Form1" << "StatusBar1" << int(QAccessible::StatusBar) << copyright << "Klick mich";
    QTest::newRow("Label5") << "Form2" << "Label5" << int(QAccessible::Link) << QString::fromUtf8(kAuthorName)
                            << "E-Mail schreiben";
    QTest::newRow("Label7") << "Form2" << "Label7" << int(QAccessible::Link) << QString::fromUtf8(kMakerName)
                            << "URL " + QString::fromUtf8(kMakerWeb) + " besuchen";
    // Row "OK" checks the About box's BitBtn1, whose expected name is "OK" though its text is
    // "&OK".
    QTest::newRow("OK") << "Form2" << "BitBtn1" << int(QAccessible::Button) << "OK" << "Fenster schließen";
    // clang-format on
}

void AboutBoxTest::controlsAreNamedForScreenReaders()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QAccessibleInterface* accessible = AccessibleOf(window, control);
    QVERIFY(accessible != nullptr);
    QCOMPARE(int(accessible->role()), role);
    QCOMPARE(accessible->text(QAccessible::Description), description);
    // The widget's own accessibleName must match for every role.
    QCOMPARE(static_cast<QWidget*>(accessible->object())->accessibleName(), name);
    // Other roles must report the same name through the accessible interface.
    if (role != QAccessible::ComboBox) {
        QCOMPARE(accessible->text(QAccessible::Name), name);
        return;
    }
    // On Linux Qt reports the current item as a list's name, and its label and group as
    // relations: "Währung", "Eingabe".
    QStringList labels;
    for (const auto& [label, relation] : accessible->relations(QAccessible::Label))
        labels << label->text(QAccessible::Name);
    labels.sort();
    // For "Währung (Eingabe)": section gives "Eingabe)", chopped drops the bracket, and the sorted
    // labels must read "Eingabe, Währung".
    QCOMPARE(labels.join(", "), name.section(" (", 1).chopped(1) + ", Währung");
}

void AboutBoxTest::hintChangesReachTheDescription()
{
    form1_->Edit1->setText("100");
    // Setting the text alone must bring the conversion round; its full figure lands in Edit2's
    // hint, which reaches screen readers as the description.
    QCOMPARE(AccessibleOf("Form1", "Edit2")->text(QAccessible::Description), "51,1291881196219");
    // Back to the opening amount for the cases that follow.
    form1_->Edit1->setText("0,00");
}

void AboutBoxTest::linksAndStatusBarArePressedThroughTheirAccessibleAction()
{
    TUrlReceiver receiver;
    QDesktopServices::setUrlHandler("mailto", &receiver, "Open");
    QDesktopServices::setUrlHandler("http", &receiver, "Open");
    // Both links in turn, mail first.
    for (const QString link : {"Label5", "Label7"}) {
        QAccessibleActionInterface* actions = AccessibleOf("Form2", link)->actionInterface();
        QVERIFY(actions != nullptr);
        // Each link offers exactly one action, press.
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        actions->doAction(QAccessibleActionInterface::pressAction());
    }
    QTRY_COMPARE(receiver.Opened.size(), 2); // the presses run once the event loop is back
    QDesktopServices::unsetUrlHandler("mailto");
    QDesktopServices::unsetUrlHandler("http");
    QCOMPARE(receiver.Opened[0].toString(), "mailto:" + QString::fromUtf8(kAuthorEmail));
    QCOMPARE(receiver.Opened[1].toString(), QString::fromUtf8(kMakerWeb));

    // The About box is reached without a mouse too.
    bool shown = false;
    // Armed before the press: the press, and with it the modal showing, runs only once QTRY_VERIFY
    // lets events through, and the timer then finds the box up and closes it.
    QTimer::singleShot(50, [&] {
        shown = Form2->isVisible();
        Form2->close();
    });
    // Goes through the status bar's press action, as a screen reader would.
    AccessibleOf("Form1", "StatusBar1")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(shown);
}

QTEST_MAIN(AboutBoxTest)
#include "AboutBoxTest.moc"
