/*
 * Lays one centred plain-text label across the status bar and turns a press and release on the bar
 * into its clicked signal; panelText reads and writes that label.
 */
#include "StatusBar.h"

#include "ClickTracking.h"

#include <QLabel>
#include <QMouseEvent>

TStatusBar::TStatusBar(QWidget* parent) : QStatusBar(parent), panel_(new QLabel(this))
{
    setSizeGripEnabled(false);
    panel_->setAlignment(Qt::AlignCenter);
    panel_->setTextFormat(Qt::PlainText);
    // The bar itself takes the clicks and shows the hint, wherever on it the mouse is.
    panel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Stretch 1 lets the panel take the bar's whole width, so its text is centred across the whole
    // bar.
    addWidget(panel_, 1);
}

QString TStatusBar::panelText() const { return panel_->text(); }

void TStatusBar::setPanelText(const QString& text) { panel_->setText(text); }

void TStatusBar::mousePressEvent(QMouseEvent* event)
{
    pressed_ = IsClickPress(event);
    QStatusBar::mousePressEvent(event);
}

void TStatusBar::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = CompletesClick(pressed_, event, rect());
    QStatusBar::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}
