#include "ui/qt/picture_decoder.h"

#include <jpeglib.h>
// After jpeglib.h, which it needs.
#include <jerror.h>
#include <png.h>

#include <QBuffer>
#include <QImageReader>
#include <csetjmp>
#include <cstdio>

namespace kalamo {
namespace {

// Far above any banner or photo a person would place, far below what hurts.
constexpr qsizetype kMaxBytes = 32 * 1024 * 1024;
constexpr int kMaxSide = 16384;
constexpr qint64 kMaxPixels = 24 * 1024 * 1024;
constexpr int kAllocationLimitMb = 128;
// A progressive JPEG holds all its coefficients at full size whatever the output scale.
constexpr long kJpegMemory = 256L * 1024 * 1024;
// A progressive JPEG needs a dozen scans; thousands are a way to burn time.
constexpr int kMaxScans = 200;

bool FitsLimits(qint64 width, qint64 height) {
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
           width * height <= kMaxPixels;
}

bool StartsWith(const QByteArray& bytes, const char* magic, int length) {
    return bytes.size() >= length && std::equal(magic, magic + length, bytes.constData());
}

// libjpeg reports errors by calling back; these leave through longjmp, so the functions
// that call libjpeg keep no objects with destructors.
struct JpegErrors {
    jpeg_error_mgr manager;
    jpeg_progress_mgr progress;
    std::jmp_buf leave;
};

[[noreturn]] void LeaveJpeg(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->leave, 1);
}

// A cut-off or corrupt stream is only a warning to libjpeg, which then fills the rest with
// grey; such a picture is broken all the same. Stray bytes between segments are harmless.
void JpegWarning(j_common_ptr info, int level) {
    if (level < 0 && info->err->msg_code != JWRN_EXTRANEOUS_DATA) LeaveJpeg(info);
}

void JpegProgress(j_common_ptr info) {
    auto* d = reinterpret_cast<j_decompress_ptr>(info);
    if (d->input_scan_number > kMaxScans) LeaveJpeg(info);
}

void SetUpJpeg(jpeg_decompress_struct& info, JpegErrors& errors) {
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = LeaveJpeg;
    errors.manager.emit_message = JpegWarning;
    errors.progress.progress_monitor = JpegProgress;
}

// The header; the output size after the smallest scaling that fits, or false.
bool ReadJpegHeader(jpeg_decompress_struct& info, JpegErrors& errors, const QByteArray& bytes) {
    if (setjmp(errors.leave)) return false;
    jpeg_create_decompress(&info);
    info.progress = &errors.progress;
    info.mem->max_memory_to_use = kJpegMemory;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return false;
    info.out_color_space = JCS_RGB;
    // A huge photo is decoded at a half, a quarter or an eighth of its size instead.
    info.scale_num = 1;
    for (info.scale_denom = 1; info.scale_denom < 8; info.scale_denom *= 2) {
        jpeg_calc_output_dimensions(&info);
        if (FitsLimits(info.output_width, info.output_height)) break;
    }
    jpeg_calc_output_dimensions(&info);
    return FitsLimits(info.output_width, info.output_height);
}

bool ReadJpegRows(jpeg_decompress_struct& info, JpegErrors& errors, uchar* bits, qsizetype stride) {
    if (setjmp(errors.leave)) return false;
    if (!jpeg_start_decompress(&info) || info.output_components != 3) return false;
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = bits + stride * info.output_scanline;
        if (jpeg_read_scanlines(&info, &row, 1) != 1) return false;
    }
    jpeg_finish_decompress(&info);
    return true;
}

QImage DecodeJpeg(const QByteArray& bytes) {
    jpeg_decompress_struct info{};
    JpegErrors errors{};
    SetUpJpeg(info, errors);
    QImage image;
    if (ReadJpegHeader(info, errors, bytes)) {
        image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                       QImage::Format_RGB888);
        if (image.isNull() || !ReadJpegRows(info, errors, image.bits(), image.bytesPerLine()))
            image = QImage();
    }
    jpeg_destroy_decompress(&info);
    return image;
}

// libpng's simplified reader reports a cut-off stream or a bad checksum as an error.
QImage DecodePng(const QByteArray& bytes) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.constData(),
                                          static_cast<size_t>(bytes.size())))
        return {};
    if (!FitsLimits(png.width, png.height)) {
        png_image_free(&png);
        return {};
    }
    png.format = PNG_FORMAT_RGBA;
    QImage image(static_cast<int>(png.width), static_cast<int>(png.height),
                 QImage::Format_RGBA8888);
    if (image.isNull() ||
        !png_image_finish_read(&png, nullptr, image.bits(),
                               static_cast<png_int_32>(image.bytesPerLine()), nullptr))
        image = QImage();
    png_image_free(&png);
    return image;
}

// BMP and GIF through Qt's own readers, with no guessing of other formats.
QImage DecodeWithQt(const QByteArray& bytes, const char* format) {
    QImageReader::setAllocationLimit(kAllocationLimitMb);
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return {};
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    const QSize size = reader.size();
    if (!FitsLimits(size.width(), size.height())) return {};
    QImage image;
    if (!reader.read(&image) || image.size() != size) return {};
    return image;
}

}  // namespace

QImage DecodePicture(const QByteArray& bytes) {
    if (bytes.isEmpty() || bytes.size() > kMaxBytes) return {};
    if (StartsWith(bytes, "\xFF\xD8\xFF", 3)) return DecodeJpeg(bytes);
    if (StartsWith(bytes, "\x89PNG\r\n\x1A\n", 8)) return DecodePng(bytes);
    if (StartsWith(bytes, "BM", 2)) return DecodeWithQt(bytes, "bmp");
    if (StartsWith(bytes, "GIF87a", 6) || StartsWith(bytes, "GIF89a", 6))
        return DecodeWithQt(bytes, "gif");
    return {};
}

}  // namespace kalamo
