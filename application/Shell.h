#pragma once
// Requests to the desktop shell: open an address with the program the user chose for it (the
// mail program for "mailto:", the web browser for "http://").

#include <string>

class QWidget;

/// Show the started program's window as it is.
constexpr int SW_SHOW = 5;

/// Asks the desktop to perform `verb` on `file`. Only the verb "open" is known; `parameters`
/// and `directory` must be empty for it. Returns whether the desktop took the request; the
/// desktop decides which program starts and how its window shows.
bool ShellExecute(QWidget* owner, const std::string& verb, const std::string& file, const std::string& parameters,
                  const std::string& directory, int showMode);
