#pragma once
// The main window: an amount and its currency in, the converted amount and its currency out.

#include "Form.h"

#include <array>
#include <memory>

class TMonvera;
namespace Ui {
class TForm1;
}
class QComboBox;
class QLineEdit;
class TBitBtn;
class TStatusBar;

class TForm1 : public TForm {
    Q_OBJECT

public:
    explicit TForm1(TComponent* owner);
    ~TForm1() override;

    // The window's controls and its converter, named as in its stored description.
    QLineEdit* Edit1;
    QComboBox* ComboBox1;
    QLineEdit* Edit2;
    QComboBox* ComboBox2;
    TBitBtn* BitBtn1;
    TStatusBar* StatusBar1;
    TMonvera* Monvera1 = nullptr;

    // Event handlers, bound by name from the stored description.
    void FormCreate(QObject* Sender);
    void Calculate(QObject* Sender);
    void BitBtn1Click(QObject* Sender);
    void StatusBar1Click(QObject* Sender);

protected:
    void Loaded() override;
    THandler FindHandler(std::string_view name) override;

private:
    std::unique_ptr<Ui::TForm1> ui_;
};
