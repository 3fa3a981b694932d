#include "ui/qt/picture_decoder.h"

#include <QBuffer>
#include <QImageReader>

namespace kalamo {
namespace {

constexpr int kMaxSide = 16384;
constexpr int kAllocationLimitMb = 64;

}  // namespace

// The header's size is checked before a single pixel is allocated: a file claiming
// 100000 x 100000 pixels is refused at once.
QImage DecodePicture(const QByteArray& bytes) {
    if (bytes.isEmpty()) return {};
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return {};
    QImageReader reader(&buffer);
    reader.setAllocationLimit(kAllocationLimitMb);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty() || size.width() > kMaxSide || size.height() > kMaxSide)
        return {};
    QImage image;
    if (!reader.read(&image)) return {};
    return image;
}

}  // namespace kalamo
