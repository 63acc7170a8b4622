/*
 * Derives accessible names from the texts a window already shows and keeps each control's
 * accessible description equal to its tooltip. DescribeControlsForAccessibility walks every
 * descendant widget once. NameFromShownTexts picks a name by the control's type and its enclosing
 * group box, with WithoutMnemonic stripping the '&' marks from captions. One THintFollower, owned
 * by the window, is installed on every control so that later tooltip changes reach the
 * description.
 */
#include "Accessibility.h"

#include "Label.h"
#include "StatusBar.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// A caption without its mnemonic marks: "&Eingabe" → "Eingabe", "&&" → "&".
QString WithoutMnemonic(QString caption)
{
    // Each '&' found is removed and the search resumes one past it, so the character that slid
    // into its place is kept: "&&x" loses its '&' at 0, the search starts at 1 and finds none,
    // giving "&x".
    for (qsizetype i = caption.indexOf('&'); i >= 0 && i < caption.size(); i = caption.indexOf('&', i + 1))
        caption.remove(i, 1);
    return caption;
}

// The first plain label in the same group: "Währung".
QLabel* SiblingLabel(const QWidget& control)
{
    // Only direct children of the control's parent are searched, in child order, and TLabel
    // instances are skipped; the control must have a parent widget.
    for (QLabel* label : control.parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<const TLabel*>(label) == nullptr)
            return label;
    }
    return nullptr;
}

QString NameFromShownTexts(const QWidget& control)
{
    const auto* group = qobject_cast<const QGroupBox*>(control.parentWidget());
    if (qobject_cast<const QLineEdit*>(&control) != nullptr && group != nullptr)
        return WithoutMnemonic(group->title());
    if (qobject_cast<const QComboBox*>(&control) != nullptr && group != nullptr) {
        const QLabel* label = SiblingLabel(control);
        // Label "Währung" and group "&Eingabe" give "Währung (Eingabe)"; the label's own text is
        // used as it stands, and with no plain label the name starts with " (".
        return (label != nullptr ? label->text() : QString()) + " (" + WithoutMnemonic(group->title()) + ")";
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return WithoutMnemonic(button->text());
    if (const auto* link = qobject_cast<const TLabel*>(&control))
        return link->text();
    if (const auto* bar = qobject_cast<const TStatusBar*>(&control))
        return bar->panelText();
    return {};
}

// Keeps each control's description equal to its hint, which Calculate rewrites for Edit2.
class THintFollower : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ToolTipChange) {
            // The cast holds here because the filter is only installed on the QWidget controls
            // found in DescribeControlsForAccessibility.
            auto* control = static_cast<QWidget*>(watched);
            control->setAccessibleDescription(control->toolTip());
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void DescribeControlsForAccessibility(QWidget& window)
{
    auto* follower = new THintFollower(&window);
    for (QWidget* control : window.findChildren<QWidget*>()) {
        // A control keeps any accessible name it already has, and an empty derived name sets
        // nothing, while the description is always copied from the tooltip.
        if (const QString name = NameFromShownTexts(*control); !name.isEmpty() && control->accessibleName().isEmpty())
            control->setAccessibleName(name);
        control->setAccessibleDescription(control->toolTip());
        control->installEventFilter(follower);
        // Qt on Linux names a list by its current item and tells its label through a relation.
        if (auto* list = qobject_cast<QComboBox*>(control); list != nullptr && list->parentWidget() != &window) {
            if (QLabel* label = SiblingLabel(*list); label != nullptr && label->buddy() == nullptr)
                label->setBuddy(list);
        }
    }
}
