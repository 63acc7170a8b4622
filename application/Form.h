#pragma once
// The base of our windows. A window is built from its stored description, a Qt Designer file:
// the layout and the controls' settings, plus dynamic properties that Qt has no place for:
//   on the window:  "Components"   a list of "Name: Class" for its non-visual components,
//                   "Name.Property" the stored value of one of their published properties,
//                   "OnCreate"     the handler that runs once the window is built;
//   on a control:   "OnChange", "OnClick"   the name of the window's handler for that event.

#include "Component.h"

#include <QWidget>

class QEventLoop;
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

class TForm : public QWidget, public TComponent {
    Q_OBJECT

public:
    explicit TForm(TComponent* owner);

    /// Shows the window modal for the application and returns once it is hidden again.
    void ShowModal();

    using THandler = std::function<void(QObject* sender)>;

protected:
    /// Call after setupUi: makes the window a fixed-size dialog, creates the non-visual
    /// components and writes their stored properties in published order, calls Loaded, binds
    /// the event handlers by name, then runs the OnCreate handler. Errors pass to the caller.
    void LoadStoredDescription();

    /// Runs once the stored components exist and hold their stored values, before the event
    /// handlers are bound: the place to look up the components.
    virtual void Loaded() {}

    /// The window's handler with that name, or an empty function.
    virtual THandler FindHandler(std::string_view name) = 0;

    template <typename TFormClass>
    THandler HandlerFromTable(std::string_view name,
                              std::initializer_list<std::pair<std::string_view, void (TFormClass::*)(QObject*)>> table)
    {
        for (const auto& [handlerName, method] : table) {
            if (handlerName == name)
                return [form = static_cast<TFormClass*>(this), method](QObject* sender) { (form->*method)(sender); };
        }
        return {};
    }

    /// The stored component with that name, as its class. Throws EReadError when there is none.
    template <typename TComponentClass> TComponentClass* StoredComponent(std::string_view name) const
    {
        return dynamic_cast<TComponentClass*>(RequireComponent(name));
    }

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    /// Enter presses the window's default button, if it has one.
    void keyPressEvent(QKeyEvent* event) override;

private:
    TComponent* RequireComponent(std::string_view name) const;
    /// FindHandler, or EReadError "Methode <name> nicht gefunden".
    THandler RequireHandler(const std::string& name);
    void SizeLabelsToText();
    void BindEvents();
    void Bind(QObject* control, std::string_view event, const THandler& handler);

    bool centred_ = false;
    QEventLoop* modalLoop_ = nullptr;
};
