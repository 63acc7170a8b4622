#pragma once
// Requests to the desktop shell: open an address with the program the user chose for it (the
// mail program for "mailto:", the web browser for "http://").

#include <string>

class QWidget;

/// Show the started program's window as it is.
constexpr int SW_SHOW = 5;

/// The shell's request to perform `verb` on `file`, in its usual shape. What our layer does
/// with each argument:
///   owner       not used: the desktop places the started program's window;
///   verb        must be "open", otherwise nothing is requested;
///   file        handed to the desktop as an address (QDesktopServices::openUrl), never run;
///   parameters, directory  must be empty, otherwise nothing is requested;
///   showMode    not used: the desktop shows the window as it likes.
/// Returns whether the desktop took the request.
bool ShellExecute(QWidget* owner, const std::string& verb, const std::string& file, const std::string& parameters,
                  const std::string& directory, int showMode);
