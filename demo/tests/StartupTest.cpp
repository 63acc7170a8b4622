// The program's start-up as main runs it, in-process, under regional settings with a decimal
// comma or with none chosen: the window comes up, converts, and "Beenden" ends with 0, after
// the application has destroyed its windows and they their components.

#include "Application.h"
#include "BitBtn.h"
#include "Project1.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {

// A component of the main window's, created after its converter: it records when its owner
// destroys it, and whether the older converter still exists then.
class TDestructionProbe : public TComponent {
public:
    TDestructionProbe(TComponent* owner, QStringList& log) : TComponent(owner), window_(owner), log_(log) {}
    ~TDestructionProbe() override
    {
        const bool converterAlive = window_->FindComponent("Monvera1") != nullptr;
        log_ << (converterAlive ? "probe, before Monvera1" : "probe, after Monvera1");
    }

private:
    TComponent* window_; // still being destroyed, so its component list can be asked
    QStringList& log_;
};

} // namespace

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void startsConvertsAndEndsWithZero();
};

void StartupTest::startsConvertsAndEndsWithZero()
{
    QString title, caption, version, startAmount, startResult, typedResult;
    QStringList destroyed;
    bool shown = false, hasIcon = false;
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<TForm1*>(Application()->MainForm());
        shown = form != nullptr && form->isVisible();
        if (!shown)
            return;
        new TDestructionProbe(form, destroyed);
        QObject::connect(form, &QObject::destroyed, [&] { destroyed << "Form1"; });
        QObject::connect(Form2, &QObject::destroyed, [&] { destroyed << "Form2"; });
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
    // Newest first: the About box, then the main window, which destroys its own components
    // (the probe before the converter made before it) before it goes itself.
    QCOMPARE(destroyed, (QStringList{"Form2", "probe, before Monvera1", "Form1"}));
}

QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
