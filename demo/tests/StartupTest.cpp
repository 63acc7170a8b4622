// The program's start-up as main runs it, in-process, under regional settings with a decimal
// comma or with none chosen: the window comes up, converts, and "Beenden" ends with 0.

#include "Application.h"
#include "BitBtn.h"
#include "Project1.h"
#include "Unit1.h"

#include <QLineEdit>
#include <QTest>
#include <QTimer>

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void startsConvertsAndEndsWithZero();
};

void StartupTest::startsConvertsAndEndsWithZero()
{
    QString title, caption, version, startAmount, startResult, typedResult;
    bool shown = false, hasIcon = false;
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<TForm1*>(Application()->MainForm());
        shown = form != nullptr && form->isVisible();
        if (!shown)
            return;
        title = Application()->Title();
        caption = form->windowTitle();
        version = QApplication::applicationVersion();
        hasIcon = !QApplication::windowIcon().isNull();
        startAmount = form->Edit1->text();
        startResult = form->Edit2->text();
        QTest::keyClick(form->Edit1, Qt::Key_End);
        QTest::keyClicks(form->Edit1, "1"); // "0,001"
        QTest::keyClick(form->Edit1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(form->Edit1, "100");
        typedResult = form->Edit2->text();
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    });
    int argc = 1;
    char program[] = "Project1";
    char* argv[] = {program, nullptr};

    QCOMPARE(RunProject1(argc, argv), 0);
    QVERIFY(shown);
    QCOMPARE(title, "TMonvera Demo");
    QCOMPARE(caption, "TMonvera Demo-Projekt");
    QCOMPARE(version, "1.0.0.0");
    QVERIFY(hasIcon);
    QCOMPARE(startAmount, "0,00");
    QCOMPARE(startResult, "0,00");
    QCOMPARE(typedResult, "51,13");
}

QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
