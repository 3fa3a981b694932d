#include "base/tips_text.h"

#include "base/document_text.h"
#include "base/gbk.h"

namespace kalamo {
namespace {

// The part of a cut file that holds only whole lines, or whole characters of one line.
std::string_view WholePart(std::string_view head) {
    if (std::size_t lf = head.rfind('\n'); lf != std::string_view::npos)
        return head.substr(0, lf + 1);
    if (IsValidUtf8(head)) return head;
    for (std::size_t drop = 1; drop <= 3 && drop < head.size(); ++drop) {
        if (static_cast<unsigned char>(head[head.size() - drop]) >= 0xC0 &&
            IsValidUtf8(head.substr(0, head.size() - drop)))
            return head.substr(0, head.size() - drop);
    }
    // Near the cut, a lead byte that starts no whole character may have lost its trail.
    std::size_t pos = 0;
    while (pos < head.size()) {
        const std::size_t n = GbkCharLength(head, pos);
        const bool nearCut = head.size() - pos < 4;
        if (nearCut && static_cast<unsigned char>(head[pos]) >= 0x81 &&
            (n == 1 || pos + n > head.size()))
            break;
        pos += n;
    }
    return head.substr(0, pos);
}

std::string GbkOf(std::string_view bytes) {
    switch (ChooseEncoding(bytes)) {
        case TextEncoding::Utf8:
            return Utf8ToGbk(bytes);
        case TextEncoding::Utf8Bom:
            return Utf8ToGbk(bytes.substr(3));
        default:
            return std::string(bytes);
    }
}

}  // namespace

std::vector<std::string> TipsOfFile(std::string_view head, bool whole) {
    const std::string text = GbkOf(whole ? head : WholePart(head));
    std::vector<std::string> tips;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            tips.push_back(text.substr(start));
            break;
        }
        tips.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return tips;
}

}  // namespace kalamo
