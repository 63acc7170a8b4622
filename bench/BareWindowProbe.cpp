// The baseline for StartupProbe: a bare Qt window program built the same way, ended as soon
// as its window has been shown.

#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(427, 173);
    window.show();
    QTimer::singleShot(0, [] { QApplication::closeAllWindows(); });
    return QApplication::exec();
}
