#pragma once
// Pictures for the screen they show on. Beside a picture "name.ext" may lie "name@2x.png",
// the same picture at twice the size; on a screen scaled by 1.5 or more it is used in place of
// Qt's smoothing of the small one, which blurs a 16-pixel glyph.

#include <QPixmap>
#include <QString>

/// The picture at `path`, or its @2x twin when the application's screens are scaled (its
/// device pixel ratio set, so that it takes the same space).
QPixmap PictureForScreen(const QString& path);
