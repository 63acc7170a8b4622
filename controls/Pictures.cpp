/*
 * Picks between a picture and its @2x twin by the application's device pixel ratio.
 */
#include "Pictures.h"

#include <QFile>
#include <QGuiApplication>

namespace {

constexpr qreal kDoubleSizeFrom = 1.5;

// The @2x twin's path: ":/images/door.xpm" → ":/images/door@2x.png".
QString DoubleSizePath(const QString& path)
{
    const qsizetype dot = path.lastIndexOf('.');
    const qsizetype slash = path.lastIndexOf('/');
    const QString stem = dot > slash ? path.left(dot) : path;
    return stem + "@2x.png";
}

} // namespace

QPixmap PictureForScreen(const QString& path)
{
    if (qGuiApp != nullptr && qGuiApp->devicePixelRatio() >= kDoubleSizeFrom && QFile::exists(DoubleSizePath(path))) {
        QPixmap doubled(DoubleSizePath(path));
        doubled.setDevicePixelRatio(2.0);
        return doubled;
    }
    return QPixmap(path);
}
