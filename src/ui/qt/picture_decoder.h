#pragma once

#include <QByteArray>
#include <QImage>

namespace kalamo {

// The bytes of a PNG, JPEG, BMP or GIF file as an image; an empty image for anything broken,
// hostile or too large to hold.
QImage DecodePicture(const QByteArray& bytes);

}  // namespace kalamo
