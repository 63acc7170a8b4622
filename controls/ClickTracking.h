#pragma once
// A click is a left-button press and release on the same control.

#include <QMouseEvent>
#include <QRect>

inline bool IsClickPress(const QMouseEvent* event) { return event->button() == Qt::LeftButton; }

/// True when this release completes a click; clears the pressed state.
inline bool CompletesClick(bool& pressed, const QMouseEvent* event, const QRect& area)
{
    const bool click = pressed && event->button() == Qt::LeftButton && area.contains(event->position().toPoint());
    pressed = false;
    return click;
}
