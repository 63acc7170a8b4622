// The About box, opened as a person opens it: a real click on the main window's status bar.

#include "Application.h"
#include "BitBtn.h"
#include "BuildSettings.h"
#include "Label.h"
#include "StatusBar.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QDesktopServices>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <functional>

// Receives what the program hands to the desktop, so that no mail program or browser starts.
class TUrlReceiver : public QObject {
    Q_OBJECT

public:
    QList<QUrl> Opened;

public slots:
    void Open(const QUrl& url) { Opened << url; }
};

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

private:
    /// Clicks the status bar; `whileShown` runs while the modal box is up and must close it.
    void ClickStatusBar(const std::function<void()>& whileShown);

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
    application_->CreateForm<TForm2>();
    form1_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form1_));
    QVERIFY(Form2 != nullptr && !Form2->isVisible());
}

void AboutBoxTest::cleanupTestCase()
{
    delete application_;
    QCOMPARE(Form2, nullptr);
}

void AboutBoxTest::ClickStatusBar(const std::function<void()>& whileShown)
{
    QTimer::singleShot(50, whileShown);
    QTest::mouseClick(form1_->StatusBar1, Qt::LeftButton);
}

void AboutBoxTest::statusBarClickShowsTheBoxModally()
{
    QSignalSpy clicks(form1_->StatusBar1, &TStatusBar::clicked);
    bool shown = false, modal = false, blocksMain = false, focusOnOk = false;
    ClickStatusBar([&] {
        shown = Form2->isVisible();
        modal = Form2->windowModality() == Qt::ApplicationModal;
        blocksMain = QApplication::activeModalWidget() == Form2;
        focusOnOk = Form2->focusWidget() == Form2->BitBtn1;
        QTest::mouseClick(Form2->BitBtn1, Qt::LeftButton);
    });
    QCOMPARE(clicks.count(), 1);
    QVERIFY(shown);
    QVERIFY(modal);
    QVERIFY(blocksMain);
    QVERIFY(focusOnOk);
    QVERIFY(!Form2->isVisible());
    QVERIFY(form1_->isVisible());
}

void AboutBoxTest::frameCloseButtonEndsTheShowingOfTheSameBox()
{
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
    QCOMPARE(Form2->Label7->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(Form2->BitBtn1->text(), "&OK");
    QCOMPARE(Form2->BitBtn1->toolTip(), "Fenster schließen");
    QVERIFY(Form2->BitBtn1->isDefault());
    QCOMPARE(Form2->BitBtn1->iconSize(), QSize(16, 16));
}

void AboutBoxTest::linksHandTheirAddressesToTheDesktop()
{
    TUrlReceiver receiver;
    QDesktopServices::setUrlHandler("mailto", &receiver, "Open");
    QDesktopServices::setUrlHandler("http", &receiver, "Open");
    Form2->show();
    QTest::mouseClick(Form2->Label5, Qt::LeftButton);
    QTest::mouseClick(Form2->Label7, Qt::LeftButton);
    Form2->hide();
    QDesktopServices::unsetUrlHandler("mailto");
    QDesktopServices::unsetUrlHandler("http");

    QCOMPARE(receiver.Opened.size(), 2);
    QCOMPARE(receiver.Opened[0].toString(), "mailto:" + QString::fromUtf8(kAuthorEmail));
    QCOMPARE(receiver.Opened[1].toString(), QString::fromUtf8(kMakerWeb));
}

QTEST_MAIN(AboutBoxTest)
#include "AboutBoxTest.moc"
