// One keystroke into Edit1 of the real main window (Calculate, both formats, Edit2 updated),
// beside the same keystroke into a plain QLineEdit with no handler. Offscreen.

#include "Application.h"
#include "NumberSettings.h"
#include "Unit1.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// Types a digit and takes it back: two keystrokes, two Calculate runs, the text stays short.
void TypeAndErase(QLineEdit* edit, benchmark::State& state)
{
    for (auto _ : state) {
        QTest::keyClick(edit, Qt::Key_1);
        QTest::keyClick(edit, Qt::Key_Backspace);
    }
}

void Edit1Keystroke(benchmark::State& state)
{
    NumberSettings() = BuiltForNumberSettings();
    auto* form = Application()->CreateForm<TForm1>();
    form->Edit1->setText("100");
    TypeAndErase(form->Edit1, state);
    delete form;
}
BENCHMARK(Edit1Keystroke);

void Edit1KeystrokeBaseline(benchmark::State& state)
{
    QLineEdit edit("100");
    TypeAndErase(&edit, state);
}
BENCHMARK(Edit1KeystrokeBaseline);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    TApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
