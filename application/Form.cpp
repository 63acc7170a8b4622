/*
 * Builds a window from its stored description and connects its events. LoadStoredDescription keeps
 * a fixed order: fix the size, fit labels, create the non-visual components and write their stored
 * values, call Loaded, name controls for accessibility, bind each control's OnChange and OnClick
 * handlers by name through FindHandler, then run OnCreate. Handlers bound to controls run inside
 * Application()->Guard, while OnCreate's errors pass to the caller. ShowModal runs a nested event
 * loop that hideEvent ends.
 */
#include "Form.h"

#include "Accessibility.h"
#include "Application.h"
#include "Errors.h"
#include "Label.h"
#include "StatusBar.h"
#include "StoredProperties.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVariant>

#include <string>

namespace {

constexpr std::string_view kEvents[] = {"OnChange", "OnClick"};

// An absent property gives an invalid QVariant and so an empty string, which the callers take as
// no handler.
std::string StoredText(const QObject& object, const char* name)
{
    return object.property(name).toString().toStdString();
}

} // namespace

// The QWidget has no parent, so each form is a top-level window; the owner given is only its
// TComponent owner.
TForm::TForm(TComponent* owner) : QWidget(nullptr), TComponent(owner) {}

void TForm::LoadStoredDescription()
{
    SetName(objectName().toStdString());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // Fixes the window at the size setupUi gave it.
    setFixedSize(size());
    SizeLabelsToText();
    CreateStoredComponents(*this, *this);
    for (std::size_t i = 0; i < ComponentCount(); ++i)
        ApplyStoredProperties(*this, *Components(i));
    Loaded();
    DescribeControlsForAccessibility(*this);
    BindEvents();
    if (const std::string onCreate = StoredText(*this, "OnCreate"); !onCreate.empty())
        RequireHandler(onCreate)(this);
}

TForm::THandler TForm::RequireHandler(const std::string& name)
{
    THandler handler = FindHandler(name);
    if (!handler)
        throw EReadError("Methode " + name + " nicht gefunden");
    return handler;
}

void TForm::SizeLabelsToText()
{
    // Labels fit their text, whatever the font: the stored size is the designer's.
    for (QLabel* label : findChildren<QLabel*>()) {
        // Word-wrapping labels and labels inside a layout are left to their own sizing; the others
        // take their text's width and keep their stored height.
        if (label->wordWrap() || label->parentWidget()->layout() != nullptr)
            continue;
        label->resize(label->sizeHint().width(), label->height());
    }
}

TComponent* TForm::RequireComponent(std::string_view name) const
{
    TComponent* component = FindComponent(name);
    if (component == nullptr)
        throw EReadError("Komponente " + std::string(name) + " nicht gefunden");
    return component;
}

void TForm::BindEvents()
{
    // Every descendant object is checked for both event properties. A handler name on a control
    // type that lacks that event makes Bind throw.
    for (QObject* control : findChildren<QObject*>()) {
        for (std::string_view event : kEvents) {
            const std::string handlerName = StoredText(*control, std::string(event).c_str());
            if (handlerName.empty())
                continue;
            Bind(control, event, RequireHandler(handlerName));
        }
    }
}

void TForm::Bind(QObject* control, std::string_view event, const THandler& handler)
{
    // Every handler runs inside the application's guard: an error it raises is shown in the
    // error box and never unwinds through Qt.
    const auto guarded = [control, handler] { Application()->Guard([&] { handler(control); }); };
    if (event == "OnChange") {
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            connect(edit, &QLineEdit::textChanged, this, guarded);
            return;
        }
        if (auto* list = qobject_cast<QComboBox*>(control)) {
            // activated: only when the user picks an item, never when the program selects one.
            connect(list, &QComboBox::activated, this, guarded);
            return;
        }
    } else if (event == "OnClick") {
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            connect(button, &QAbstractButton::clicked, this, guarded);
            return;
        }
        if (auto* bar = qobject_cast<TStatusBar*>(control)) {
            connect(bar, &TStatusBar::clicked, this, guarded);
            return;
        }
        if (auto* label = qobject_cast<TLabel*>(control)) {
            connect(label, &TLabel::clicked, this, guarded);
            return;
        }
    }
    throw EReadError("Ereignis " + std::string(event) + " gibt es bei " + control->objectName().toStdString() +
                     " nicht");
}

void TForm::ShowModal()
{
    setWindowModality(Qt::ApplicationModal);
    // The loop lives on this stack frame, and modalLoop_ points to it only while exec runs, so a
    // hide during that time quits it.
    QEventLoop loop;
    modalLoop_ = &loop;
    show();
    loop.exec();
    modalLoop_ = nullptr;
}

void TForm::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (modalLoop_ != nullptr)
        modalLoop_->quit();
}

void TForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        for (QPushButton* button : findChildren<QPushButton*>()) {
            // The first default button in child order that is visible and enabled takes the key;
            // without one, Enter goes to QWidget's handling.
            if (button->isDefault() && button->isVisible() && button->isEnabled()) {
                button->click();
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

void TForm::showEvent(QShowEvent* event)
{
    // Centres only on the first show that has a screen; later shows keep the window where it is.
    if (!centred_ && screen() != nullptr) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen()->availableGeometry().center());
        move(frame.topLeft());
        centred_ = true;
    }
    QWidget::showEvent(event);
}
