#pragma once

#include <QByteArray>
#include <QImage>

namespace kalamo {

// A JPEG, PNG, BMP or GIF (its first frame) as pixels. Anything else, anything cut off or
// damaged, and anything larger than the decoder allows gives a null image: never a crash,
// a hang or a huge allocation.
QImage DecodePicture(const QByteArray& bytes);

}  // namespace kalamo
