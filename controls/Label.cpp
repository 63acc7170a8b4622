/*
 * Turns a press and release on the label into its clicked signal.
 */
#include "Label.h"

#include "ClickTracking.h"

TLabel::TLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

void TLabel::mousePressEvent(QMouseEvent* event)
{
    pressed_ = IsClickPress(event);
    QLabel::mousePressEvent(event);
}

void TLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Judged against the remembered press and the label's own rectangle.
    const bool click = CompletesClick(pressed_, event, rect());
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}
