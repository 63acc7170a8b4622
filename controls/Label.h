#pragma once
// A label that reports a click (a mouse press and release on it), so it can act as a link; to
// assistive technology it is a link with a press action (AccessibleControls.h).

#include <QLabel>

class TLabel : public QLabel {
    Q_OBJECT

public:
    explicit TLabel(QWidget* parent = nullptr);

    /// Reports a click as the mouse does: what a screen reader's press action calls.
    void Click() { emit clicked(); }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};
