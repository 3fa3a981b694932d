// Any bytes as a text file: decoding never fails, and a file in one line-end style that
// decodes whole is written back byte for byte.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/document_text.h"

namespace {

// How many of the three line-end styles the bytes use.
int LineEndStyles(std::string_view bytes) {
    bool crlf = false, lf = false, cr = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            crlf = true;
            ++i;
        } else if (bytes[i] == '\r') {
            cr = true;
        } else if (bytes[i] == '\n') {
            lf = true;
        }
    }
    return crlf + lf + cr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    kalamo::ChooseEncoding(bytes);
    const kalamo::DocumentText doc = kalamo::DecodeDocumentText(bytes);
    const kalamo::TextEncoding encoding = doc.format.encoding;
    // UTF-16 line ends are counted in code units, not in these bytes.
    const bool unicode16 = encoding == kalamo::TextEncoding::Utf16LeBom ||
                           encoding == kalamo::TextEncoding::Utf16BeBom;
    if (!doc.cut && !unicode16 && LineEndStyles(bytes) <= 1 &&
        kalamo::EncodeDocumentText(doc.text, doc.format) != bytes)
        std::abort();
    return 0;
}
