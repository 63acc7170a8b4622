// Under regional settings with a decimal point the built-in rates cannot be read: the window
// cannot be created, the last-resort box says why, and the program ends with 1.

#include "MessageBoxWatcher.h"
#include "Project1.h"

#include <QTest>

class StartupFailureTest : public QObject {
    Q_OBJECT

private slots:
    void reportsTheStoredPropertyAndEndsWithOne();
};

void StartupFailureTest::reportsTheStoredPropertyAndEndsWithOne()
{
    TMessageBoxWatcher boxes;
    int argc = 1;
    char program[] = "Project1";
    char* argv[] = {program, nullptr};

    QCOMPARE(RunProject1(argc, argv), 1);
    QCOMPARE(boxes.Seen().size(), 1);
    const TSeenMessageBox& box = boxes.Seen().front();
    QCOMPARE(box.Title, "Anwendungsfehler");
    QCOMPARE(box.Text, "Fehler beim Lesen von Monvera1.InputCurrency: '1,95583' ist kein gültiger Gleitkommawert");
    QCOMPARE(box.Icon, QMessageBox::Critical);
    QCOMPARE(box.Format, Qt::PlainText);
}

QTEST_MAIN(StartupFailureTest)
#include "StartupFailureTest.moc"
