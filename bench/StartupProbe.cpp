// The demo program's own start-up, ended as soon as its main window has been shown: what a
// user waits for before the window appears.

#include "Project1.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QTimer::singleShot(0, [] { QApplication::closeAllWindows(); });
    return RunProject1(argc, argv);
}
