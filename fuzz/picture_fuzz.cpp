// Bytes of any kind through the picture decoder: no crash, no hang, no huge allocation, and
// a picture that does come out stays within the decoder's limits.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "ui/qt/picture_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QImage image = kalamo::DecodePicture(bytes);
    if (!image.isNull() && (image.width() > 16384 || image.height() > 16384)) std::abort();
    return 0;
}
