#pragma once
// The About box: the product logo, the program's version, a copyright line whose two names
// are links (mail to the author, the maker's web site) and OK. Created once, hidden; every
// showing is modal and ends by hiding it again.

#include "Form.h"

#include <memory>

namespace Ui {
class TForm2;
}
class QLabel;
class TBitBtn;
class TLabel;

class TForm2 : public TForm {
    Q_OBJECT

public:
    explicit TForm2(TComponent* owner);
    ~TForm2() override;

    // The window's controls, named as in its stored description.
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    TLabel* Label5;
    QLabel* Label6;
    TLabel* Label7;
    QLabel* Image1;
    TBitBtn* BitBtn1;

    // Event handlers, bound by name from the stored description.
    void Label5Click(QObject* Sender);
    void Label7Click(QObject* Sender);
    void BitBtn1Click(QObject* Sender);

protected:
    THandler FindHandler(std::string_view name) override;

private:
    std::unique_ptr<Ui::TForm2> ui_;
};

/// The About box, once the application has created it.
extern TForm2* Form2;
