#include "AccessibleControls.h"

#include "Label.h"
#include "StatusBar.h"

#include <QAccessibleWidget>

#include <functional>

namespace {

// A widget whose press action does what a click on it does, once the event loop is back.
class TPressableWidget : public QAccessibleWidget {
public:
    TPressableWidget(QWidget* widget, QAccessible::Role role, std::function<void()> press)
        : QAccessibleWidget(widget, role), press_(std::move(press))
    {
    }

    QStringList actionNames() const override { return {pressAction()}; }

    // Queued: a press may open a modal window, whose loop must not hold up the reply to the
    // screen reader's call.
    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction() && widget()->isEnabled())
            QMetaObject::invokeMethod(widget(), press_, Qt::QueuedConnection);
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    std::function<void()> press_;
};

QAccessibleInterface* ControlInterface(const QString&, QObject* object)
{
    if (auto* label = qobject_cast<TLabel*>(object))
        return new TPressableWidget(label, QAccessible::Link, [label] { label->Click(); });
    if (auto* bar = qobject_cast<TStatusBar*>(object))
        return new TPressableWidget(bar, QAccessible::StatusBar, [bar] { bar->Click(); });
    return nullptr;
}

} // namespace

void InstallAccessibleControls()
{
    static const bool installed = [] {
        QAccessible::installFactory(ControlInterface);
        return true;
    }();
    (void)installed;
}
