#pragma once
// A status bar with one panel spanning it, its text centred, that reports a click (a mouse
// press and release on it).

#include <QStatusBar>

class QLabel;

class TStatusBar : public QStatusBar {
    Q_OBJECT
    Q_PROPERTY(QString panelText READ panelText WRITE setPanelText)

public:
    explicit TStatusBar(QWidget* parent = nullptr);

    QString panelText() const;
    void setPanelText(const QString& text);

    /// Reports a click as the mouse does: what a screen reader's press action calls.
    void Click() { emit clicked(); }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLabel* panel_;
    bool pressed_ = false;
};
