#include "Unit2.h"

#include "ui_Unit2.h"

#include "BuildSettings.h"
#include "Pictures.h"
#include "Shell.h"

#include <string>

TForm2* Form2 = nullptr;

namespace {

// The logo's letters are given by their character height in pixels, which Designer files
// cannot say. Where the system's nearest font is wider than the designer's, the height gives
// way so that the logo keeps its designed width and stays inside the box.
void SetCharacterHeight(QLabel* label, int pixels)
{
    const int designedWidth = label->width();
    QFont font = label->font();
    for (; pixels > 1; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(label->text()) <= designedWidth)
            break;
    }
    label->setFont(font);
}

} // namespace

TForm2::TForm2(TComponent* owner) : TForm(owner), ui_(std::make_unique<Ui::TForm2>())
{
    ui_->setupUi(this);
    Label1 = ui_->Label1;
    Label2 = ui_->Label2;
    Label3 = ui_->Label3;
    Label4 = ui_->Label4;
    Label5 = ui_->Label5;
    Label6 = ui_->Label6;
    Label7 = ui_->Label7;
    Image1 = ui_->Image1;
    BitBtn1 = ui_->BitBtn1;
    Image1->setPixmap(PictureForScreen(":/demo/images/about-picture.xpm"));
    SetCharacterHeight(Label2, 64);
    SetCharacterHeight(Label1, 24);
    Label4->setText(QString::fromUtf8(kCopyrightPrefix));
    Label5->setText(QString::fromUtf8(kAuthorName));
    Label7->setText(QString::fromUtf8(kMakerName));
    Label7->setToolTip("URL " + QString::fromUtf8(kMakerWeb) + " besuchen");
    BitBtn1->setFocus();
    LoadStoredDescription();
    Form2 = this;
}

TForm2::~TForm2()
{
    if (Form2 == this)
        Form2 = nullptr;
}

TForm::THandler TForm2::FindHandler(std::string_view name)
{
    return HandlerFromTable<TForm2>(name, {
                                              {"Label5Click", &TForm2::Label5Click},
                                              {"Label7Click", &TForm2::Label7Click},
                                              {"BitBtn1Click", &TForm2::BitBtn1Click},
                                          });
}

void TForm2::Label5Click(QObject*)
{
    ShellExecute(this, "open", std::string("mailto:") + kAuthorEmail, "", "", SW_SHOW);
}

void TForm2::Label7Click(QObject*) { ShellExecute(this, "open", kMakerWeb, "", "", SW_SHOW); }

void TForm2::BitBtn1Click(QObject*) { close(); }
