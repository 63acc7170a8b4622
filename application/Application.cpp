/*
 * Implements the application object. It adopts or creates the Qt application, registers itself as
 * the instance Application() returns, shows messages and errors through ShowMessageBox, and
 * refreshes the process-wide number settings when Qt reports a locale change. Initialize, called
 * after construction, installs the locale filter and the message box handler. The destructor
 * undoes both before deleting the owned windows.
 */
#include "Application.h"

#include "AccessibleControls.h"
#include "DesignFonts.h"
#include "LocaleNumberSettings.h"
#include "MessageBox.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QIcon>
#include <QWidget>

namespace {

TApplication* theApplication = nullptr;

} // namespace

TApplication* Application() noexcept { return theApplication; }

TApplication::TApplication(int& argc, char** argv) : TComponent(nullptr)
{
    // A QApplication created elsewhere is adopted and not owned. One created here lives in
    // ownedApplication_, which is destroyed only after the destructor body, so after the windows.
    if (QApplication::instance() == nullptr)
        ownedApplication_ = std::make_unique<QApplication>(argc, argv);
    InstallAccessibleControls();
    SubstituteDesignFonts();
    theApplication = this;
}

TApplication::~TApplication()
{
    qApp->removeEventFilter(this);
    // Cleared before the windows are deleted, so no message box request reaches this object while
    // it is being torn down.
    SetMessageBoxHandler({});
    theApplication = nullptr;
    // The windows go first, through TComponent, while the QApplication still exists.
    while (ComponentCount() > 0)
        delete Components(ComponentCount() - 1);
}

void TApplication::Initialize()
{
    RefreshNumberSettings();
    qApp->installEventFilter(this);
    SetMessageBoxHandler([this](const std::string& text, const std::string& caption, TMessageBoxKind kind) {
        MessageBox(text, caption, kind);
    });
}

void TApplication::SetVersion(const QString& version) { QApplication::setApplicationVersion(version); }

void TApplication::SetIcon(const QString& folder)
{
    QIcon icon;
    for (const QFileInfo& picture : QDir(folder).entryInfoList(QDir::Files))
        icon.addFile(picture.filePath());
    QApplication::setWindowIcon(icon);
}

void TApplication::SetDesktopEntry(const QString& name) { QGuiApplication::setDesktopFileName(name); }

void TApplication::SetTitle(const QString& title)
{
    // Not Qt's application display name: on Linux that would be appended to every window's
    // caption.
    title_ = title;
}

int TApplication::Run()
{
    // Without a main form no event loop is run and the exit code is 0.
    if (mainForm_ == nullptr)
        return 0;
    mainForm_->show();
    return QApplication::exec();
}

void TApplication::Guard(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        ShowException(error);
    }
}

void TApplication::ShowException(const std::exception& error)
{
    ShowMessageBox(QString::fromStdString(ErrorBoxText(error.what())), title_, QMessageBox::Critical);
}

void TApplication::MessageBox(const std::string& text, const std::string& caption, TMessageBoxKind kind)
{
    const auto icon = kind == TMessageBoxKind::Error ? QMessageBox::Critical : QMessageBox::Information;
    ShowMessageBox(QString::fromStdString(text), QString::fromStdString(caption), icon);
}

bool TApplication::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == qApp && event->type() == QEvent::LocaleChange)
        RefreshNumberSettings();
    return QObject::eventFilter(watched, event);
}

std::string ErrorBoxText(std::string message)
{
    // Compares the last byte, unsigned, against '.' (0x2E). "Fehler 5" ends in '5' (0x35) and
    // gains a full stop, while "Halt!" ends in '!' (0x21) and stays. A UTF-8 letter such as "ü"
    // ends in a byte above 0x7F and also gains one.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.'))
        message += '.';
    return message;
}

void ShowStartupError(const std::exception& error)
{
    ShowMessageBox(QString::fromStdString(error.what()), QStringLiteral("Anwendungsfehler"), QMessageBox::Critical);
}
