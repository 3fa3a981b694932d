/*
 * Converts between the program's GBK/GB18030 byte strings and Qt's UTF-16 QString, with line-end
 * variants that fold CR and CRLF to LF going in and write CRLF going out. It also turns native
 * paths into QString and back through QFile, and copies Colour channels to and from QColor.
 */
#include "ui/qt/qt_text.h"

#include <QFile>

#include "base/gbk.h"

namespace kalamo {

QString QStringFromGbk(std::string_view gbk) {
    const std::string utf8 = GbkToUtf8(gbk);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string GbkFromQString(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return Utf8ToGbk(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

QString QStringFromGbkLines(std::string_view gbk) {
    QString text = QStringFromGbk(gbk);
    // CRLF is folded first, because folding lone CRs first would turn each CRLF into two line
    // breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

std::string GbkLinesFromQString(const QString& text) {
    QString crlf = text;
    // Existing CRLF pairs are cut to LF first, so the second pass gives "\r\n" rather than
    // "\r\r\n".
    crlf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    crlf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return GbkFromQString(crlf);
}

// Decoded in place: a long text is held once as UTF-16, not twice.
QString QStringFromEditorBytes(std::string_view bytes) {
    // One UTF-16 unit per input byte is enough room, since no GB18030 sequence decodes to more
    // units than it has bytes; the string is then cut to the count the decoder returns.
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    text.truncate(static_cast<qsizetype>(
        Gb18030ToUtf16UnitsInto(bytes, u'\n', reinterpret_cast<char16_t*>(text.data()))));
    return text;
}

EditorBytes EditorBytesFromQString(const QString& units) {
    std::u16string text;
    text.reserve(static_cast<std::size_t>(units.size()));
    for (const QChar c : units) {
        const char16_t u = c.unicode();
        // Each LF, CR, paragraph separator or line separator becomes CRLF, so "a\nb" is encoded as
        // "a\r\nb".
        if (u == u'\n' || u == u'\r' || u == QChar::ParagraphSeparator || u == QChar::LineSeparator)
            text += u"\r\n";
        else
            text += u;
    }
    EditorBytes out;
    out.bytes = Utf16UnitsToGb18030(text, &out.strays);
    return out;
}

QString QStringFromNative(std::string_view path) {
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

std::string NativeFromQString(const QString& path) {
    const QByteArray bytes = QFile::encodeName(path);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QColor QColorOf(Colour colour) {
    return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

Colour ColourOf(const QColor& colour) {
    return Rgb(colour.red(), colour.green(), colour.blue());
}

}  // namespace kalamo
