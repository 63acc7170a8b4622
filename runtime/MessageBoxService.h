#pragma once
// The application message box, for code that must not depend on a toolkit: the component's
// design-time About entry shows its information box through it. The Qt application installs
// its own box; a host without one gets a plain text on the standard error stream.

#include <functional>
#include <string>

/// The buttons and icon of a message box: OK and a stop or an information icon.
enum class TMessageBoxKind { Error, Information };

/// Shows a message box. Text lines are separated by a carriage return (character 13).
using TMessageBoxHandler =
    std::function<void(const std::string& text, const std::string& caption, TMessageBoxKind kind)>;

/// Installs the handler that shows message boxes from now on; an empty one puts the plain
/// default back.
void SetMessageBoxHandler(TMessageBoxHandler handler);

/// Shows a message box owned by the application and modal for all its windows, and returns
/// once it is confirmed.
void ApplicationMessageBox(const std::string& text, const std::string& caption, TMessageBoxKind kind);
