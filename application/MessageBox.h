#pragma once
// The one way our code shows a message box. The text is always plain text: typed input in a
// message must never be taken for markup.

#include <QMessageBox>
#include <QString>

/// Shows a box modal for all the application's windows, with one OK button. A carriage return
/// in the text becomes a line break.
void ShowMessageBox(const QString& text, const QString& title, QMessageBox::Icon icon);
