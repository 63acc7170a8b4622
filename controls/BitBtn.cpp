/*
 * Builds the button's icon from a glyph split into two equal halves: the left half for normal and
 * the right half for disabled.
 */
#include "BitBtn.h"

#include "Pictures.h"

#include <QIcon>
#include <QPixmap>

TBitBtn::TBitBtn(QWidget* parent) : QPushButton(parent) {}

void TBitBtn::setGlyph(const QString& path)
{
    glyph_ = path;
    const QPixmap glyph = PictureForScreen(path);
    // The halves in device pixels; the icon's size stays that of the designed picture.
    const int width = glyph.width() / 2;
    QPixmap normal = glyph.copy(0, 0, width, glyph.height());
    QPixmap disabled = glyph.copy(width, 0, width, glyph.height());
    normal.setDevicePixelRatio(glyph.devicePixelRatio());
    disabled.setDevicePixelRatio(glyph.devicePixelRatio());
    QIcon icon;
    icon.addPixmap(normal, QIcon::Normal);
    icon.addPixmap(disabled, QIcon::Disabled);
    setIcon(icon);
    setIconSize(normal.deviceIndependentSize().toSize());
}
