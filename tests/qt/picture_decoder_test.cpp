/*
 * Checks DecodePicture against four kinds of input: pictures Qt encodes at run time, a small GIF,
 * the built-in resource pictures, and broken or oversized bytes that must come back as a null
 * image. The helpers build some inputs by hand. They write PNG chunks with their own CRC, and they
 * rewrite a progressive JPEG's frame header so that it claims a larger size.
 */
#include "ui/qt/picture_decoder.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QtEndian>
#include <array>
#include <cstdint>

namespace kalamo::test {
namespace {

QByteArray Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format));
    return bytes;
}

QImage Gradient(int width, int height) {
    // Red and green step by 4 per pixel and alpha is 40 plus x, so up to 64 columns and rows keep
    // every channel within 0..255. At (5, 5), for example, alpha is 45.
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgba(x * 4, y * 4, 128, 40 + x));
    return image;
}

quint32 Crc32(const QByteArray& bytes) {
    // Bitwise CRC-32 with the reflected polynomial that PNG uses. The mask 0u - (crc & 1u) is all
    // ones only when the low bit is set, so the polynomial is applied without a branch.
    quint32 crc = 0xFFFFFFFFu;
    for (char c : bytes) {
        crc ^= static_cast<quint8>(c);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray PngChunk(const char* type, const QByteArray& data) {
    // A chunk is the big-endian data length, the 4-byte type, the data, then the CRC of the type
    // and data only.
    QByteArray body = QByteArray(type, 4) + data;
    std::array<char, 4> length{}, crc{};
    qToBigEndian<quint32>(static_cast<quint32>(data.size()), length.data());
    qToBigEndian<quint32>(Crc32(body), crc.data());
    return QByteArray(length.data(), 4) + body + QByteArray(crc.data(), 4);
}

// A well-formed PNG header claiming 100000 x 100000 pixels, with a little image data.
QByteArray HugePng() {
    // IHDR data is 13 bytes: big-endian width and height, then bit depth and colour type. The last
    // three bytes stay zero.
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(100000, header.data());
    qToBigEndian<quint32>(100000, header.data() + 4);
    header[8] = 8;  // bits per channel
    header[9] = 2;  // RGB
    return QByteArray("\x89PNG\r\n\x1A\n", 8) + PngChunk("IHDR", header) +
           PngChunk("IDAT", QByteArray::fromHex("789c636000000001000100")) + PngChunk("IEND", {});
}

// A progressive JPEG whose frame header claims `side` x `side` pixels.
QByteArray ClaimingJpeg(const QByteArray& progressive, quint16 side) {
    QByteArray bytes = progressive;
    // After the SOF2 marker come a 2-byte length and a 1-byte precision, so the height sits at
    // offset 5 and the width at offset 7.
    const qsizetype frame = bytes.indexOf(QByteArray("\xFF\xC2", 2));
    EXPECT_GT(frame, 0);
    qToBigEndian<quint16>(side, bytes.data() + frame + 5);
    qToBigEndian<quint16>(side, bytes.data() + frame + 7);
    return bytes;
}

const QByteArray kGif = QByteArray::fromHex(
    "47494638396102000200f00000ff000000000021f90400000000002c00000000020002000002028451003b");

TEST(PictureDecoder, GoodPicturesDecodeToTheirSize) {
    const QImage source = Gradient(40, 30);
    for (const char* format : {"JPG", "PNG", "BMP"}) {
        SCOPED_TRACE(format);
        const QImage decoded = DecodePicture(Encoded(source, format));
        EXPECT_EQ(decoded.size(), source.size());
    }
    const QImage png = DecodePicture(Encoded(source, "PNG"));
    // PNG is lossless, so alpha comes back exact; JPEG is only checked for size.
    EXPECT_EQ(qAlpha(png.pixel(5, 5)), 45) << "alpha survives";
    EXPECT_EQ(DecodePicture(kGif).size(), QSize(2, 2));
}

TEST(PictureDecoder, BrokenOrHostileBytesGiveAnEmptyPicture) {
    const QByteArray jpeg = Encoded(Gradient(64, 64), "JPG");
    const QByteArray png = Encoded(Gradient(64, 64), "PNG");
    QFile file(QStringLiteral(KALAMO_FUZZ_SEEDS "/progressive.jpg"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray progressive = file.readAll();
    // The unaltered seed must decode, so each claimed-size case below fails because of the claim
    // alone.
    ASSERT_FALSE(DecodePicture(progressive).isNull());
    struct Case {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", {}},
        {"text named .jpg", "just some words, saved as 背景.jpg\n"},
        {"truncated JPEG", jpeg.left(jpeg.size() / 2)},
        {"JPEG header only", jpeg.left(200)},
        {"truncated PNG", png.left(png.size() - 20)},
        {"PNG claiming 100000 x 100000", HugePng()},
        {"JPEG claiming 60000 x 60000", ClaimingJpeg(progressive, 60000)},
        {"JPEG claiming 30000 x 30000 over a few bytes", ClaimingJpeg(progressive, 30000)},
        {"GIF cut in its header", kGif.left(12)},
        {"BMP magic and nothing", "BM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(DecodePicture(c.bytes).isNull());
    }
}

// The top pictures carried inside the program, at the sizes the theme page promises.
TEST(PictureDecoder, TheBuiltInTopPicturesDecode) {
    struct Case {
        const char* file;
        QSize size;
    } cases[] = {{"top_sky_gap.jpg", {1024, 58}},     {"top_blue_storm.jpg", {853, 83}},
                 {"top_yellow_three.jpg", {885, 71}}, {"top_moon.jpg", {831, 69}},
                 {"top_forest.jpg", {1013, 86}},      {"top_win10.png", {31, 64}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The pictures are read from the Qt resource system.
        QFile file(QStringLiteral(":/kalamo/") + QString::fromLatin1(c.file));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QImage image = DecodePicture(file.readAll());
        EXPECT_EQ(image.size(), c.size);
    }
    QFile tile(QStringLiteral(":/kalamo/top_win10.png"));
    ASSERT_TRUE(tile.open(QIODevice::ReadOnly));
    const QImage image = DecodePicture(tile.readAll());
    // The tile is opaque near its top, and row 62 of its 64 rows is mostly transparent.
    EXPECT_EQ(qAlpha(image.pixel(10, 2)), 255);
    EXPECT_LT(qAlpha(image.pixel(10, 62)), 64) << "the strip fades out at its foot";
}

}  // namespace
}  // namespace kalamo::test
