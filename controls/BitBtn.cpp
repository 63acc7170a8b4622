#include "BitBtn.h"

#include <QIcon>
#include <QPixmap>

TBitBtn::TBitBtn(QWidget* parent) : QPushButton(parent) {}

void TBitBtn::setGlyph(const QString& path)
{
    glyph_ = path;
    const QPixmap glyph(path);
    const int width = glyph.width() / 2;
    QIcon icon;
    icon.addPixmap(glyph.copy(0, 0, width, glyph.height()), QIcon::Normal);
    icon.addPixmap(glyph.copy(width, 0, width, glyph.height()), QIcon::Disabled);
    setIcon(icon);
    setIconSize(QSize(width, glyph.height()));
}
