#pragma once
// The application object: names the program, owns its windows, runs the message loop, shows
// every error that escapes an event handler in the error box, and keeps the process-wide
// number settings in step with the user's regional settings.

#include "Component.h"
#include "MessageBoxService.h"

#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <string>

class QApplication;
class QWidget;

class TApplication : public QObject, public TComponent {
    Q_OBJECT

public:
    /// Uses the QApplication that already exists, or creates one from argc and argv.
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    /// Takes the number settings from the regional settings and starts watching for changes;
    /// installs the application's message box for ApplicationMessageBox.
    void Initialize();

    /// The program's version, as the desktop sees it.
    void SetVersion(const QString& version);
    /// The main icon, for every window of the program: every picture in the folder, one per size.
    void SetIcon(const QString& folder);

    /// The name of the program's desktop entry, without ".desktop", for the desktop to match
    /// its windows to the entry.
    void SetDesktopEntry(const QString& name);

    const QString& Title() const noexcept { return title_; }
    void SetTitle(const QString& title);

    /// Creates a window owned by the application. The first one becomes the main window.
    template <typename TFormClass> TFormClass* CreateForm()
    {
        auto* form = new TFormClass(this);
        if (mainForm_ == nullptr)
            mainForm_ = form;
        return form;
    }
    QWidget* MainForm() const noexcept { return mainForm_; }

    /// Shows the main window and runs the message loop until it closes; returns the loop's
    /// exit code.
    int Run();

    /// Calls an event handler. Whatever it throws is shown in the error box, and the program
    /// goes on: nothing ever escapes into Qt's event delivery.
    void Guard(const std::function<void()>& handler);

    /// The error box: the message (with a full stop appended where it ends in a character
    /// that sorts after '.'), the application's title, the stop icon and OK.
    void ShowException(const std::exception& error);

    /// A plain-text message box owned by the application and modal for all its windows.
    /// A carriage return in the text is shown as a line break.
    void MessageBox(const std::string& text, const std::string& caption, TMessageBoxKind kind);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<QApplication> ownedApplication_;
    QString title_;
    QWidget* mainForm_ = nullptr;
};

/// The one application object, or nullptr before it is made.
TApplication* Application() noexcept;

/// The error box's text for a message.
std::string ErrorBoxText(std::string message);

/// The last-resort box for an error before the message loop runs: titled "Anwendungsfehler",
/// task-modal, with the error's message.
void ShowStartupError(const std::exception& error);
