#include "Shell.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

bool ShellExecute(QWidget*, const std::string& verb, const std::string& file, const std::string& parameters,
                  const std::string& directory, int)
{
    // Nothing here runs a command line: the address goes to the desktop as an address.
    if (verb != "open" || !parameters.empty() || !directory.empty())
        return false;
    const QUrl address(QString::fromStdString(file), QUrl::StrictMode);
    if (!address.isValid() || address.scheme().isEmpty())
        return false;
    return QDesktopServices::openUrl(address);
}
