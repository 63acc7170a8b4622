/*
 * A 10 ms timer, started on construction, polls for the active modal widget; each visible message
 * box it finds is appended to seen_ and closed with a click on OK, so Seen and Texts list boxes in
 * opening order.
 */
#include "MessageBoxWatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

TMessageBoxWatcher::TMessageBoxWatcher()
{
    connect(&timer_, &QTimer::timeout, this, &TMessageBoxWatcher::Poll);
    timer_.start(10);
}

QStringList TMessageBoxWatcher::Texts() const
{
    QStringList texts;
    for (const TSeenMessageBox& box : seen_)
        texts << box.Text;
    return texts;
}

void TMessageBoxWatcher::Poll()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible())
        return;
    seen_.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons(), box->textFormat(),
                  box->windowModality()});
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
}
