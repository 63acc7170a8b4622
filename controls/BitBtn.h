#pragma once
// A push button with a picture. The glyph holds two images of equal size side by side: the
// normal one and the one shown while the button is disabled.

#include <QPushButton>

class TBitBtn : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QString glyph READ glyph WRITE setGlyph)

public:
    explicit TBitBtn(QWidget* parent = nullptr);

    QString glyph() const { return glyph_; }
    /// A picture file or resource path, such as ":/demo/images/exit-door.xpm".
    void setGlyph(const QString& path);

private:
    QString glyph_;
};
