/*
 * Shows a blocking, application-modal plain-text box with one OK button, turning carriage returns
 * into line breaks.
 */
#include "MessageBox.h"

void ShowMessageBox(const QString& text, const QString& title, QMessageBox::Icon icon)
{
    QMessageBox box(icon, title, QString(text).replace(QChar('\r'), QChar('\n')), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
