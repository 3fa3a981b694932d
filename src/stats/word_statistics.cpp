/*
 * Counts one GBK text in a single pass. ASCII bytes are sorted by hand, and each byte from 0x80
 * goes to countUnit. A two-byte code is checked against a lazily built table that says whether it
 * decodes to U+4E00..U+9FA5. addLines, removeLines and measure let a caller update the counts from
 * whole-line pieces, then refresh the size and the last line from the full text.
 */
#include "stats/word_statistics.h"

#include <vector>

#include "base/gbk.h"

namespace kalamo {

namespace {

// The table index is (lead − 0x81) × 191 + (trail − 0x40), so 126 leads by 191 trails gives 24066
// entries.
constexpr int kLeadFirst = 0x81, kTrailFirst = 0x40, kTrails = 0xFF - kTrailFirst;

bool IsTwoByteTrail(unsigned char b) {
    return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFE);
}

// For every two-byte code (lead 0x81-0xFE, trail 0x40-0xFE): whether it decodes to a
// character in U+4E00..U+9FA5. Built once through the same decoder as the editor's.
std::vector<unsigned char> BuildHanTable() {
    std::string all;
    for (int lead = kLeadFirst; lead <= 0xFE; ++lead)
        for (int trail = kTrailFirst; trail <= 0xFE; ++trail) {
            all.push_back(static_cast<char>(lead));
            // An invalid trail such as 0x7F is replaced by 0x40, so every pair decodes as two
            // bytes and the string stays in step. The entry is zeroed later by the trail check.
            all.push_back(static_cast<char>(
                IsTwoByteTrail(static_cast<unsigned char>(trail)) ? trail : 0x40));
        }
    const std::u16string units = Gb18030ToUtf16Units(all, u'\n');
    std::vector<unsigned char> han(static_cast<std::size_t>((0xFE - kLeadFirst + 1) * kTrails), 0);
    std::size_t unit = 0;
    // code advances by one per pair, which matches the IsHan index. units is advanced by each
    // code's UTF-16 length, so a code that decodes to two units does not shift the ones after it.
    for (std::size_t code = 0, pos = 0; pos < all.size(); ++code, pos += 2) {
        const GbkUnit u = GbkUnitAt(all, pos);
        const char16_t c = units[unit];
        unit += u.utf16;
        const auto trail = static_cast<unsigned char>(kTrailFirst + code % kTrails);
        han[code] = IsTwoByteTrail(trail) && u.utf16 == 1 && c >= 0x4E00 && c <= 0x9FA5;
    }
    return han;
}

// A byte a code, so that a whole count reads it without a bit to pick out.
const unsigned char* HanTable() {
    // Built on the first call only, through a function-local static.
    static const std::vector<unsigned char> table = BuildHanTable();
    return table.data();
}

// The caller must pass a lead of 0x81..0xFE and a trail that passes IsTwoByteTrail.
bool IsHan(const unsigned char* table, unsigned char lead, unsigned char trail) {
    return table[static_cast<std::size_t>((lead - kLeadFirst) * kTrails + (trail - kTrailFirst))] !=
           0;
}

bool IsAsciiLetter(unsigned char b) {
    return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z');
}

}  // namespace

WordStatistics::WordStatistics(std::string_view gbk) {
    // A text with only ASCII bytes never builds the table.
    const unsigned char* han = nullptr;  // built at the first count of a Chinese text
    for (std::size_t pos = 0; pos < gbk.size();) {
        const auto b = static_cast<unsigned char>(gbk[pos]);
        if (b >= 0x80) {
            if (!han) han = HanTable();
            countUnit(gbk, pos, han);
            continue;
        }
        ++pos;
        // "a\r\nb 1" gives 2 letters, 1 CR LF pair, 1 line feed, 3 symbol bytes, 1 space and 1
        // digit. With size 6, that is 1 character, a task count of 2 and 2 paragraphs.
        if (b == '\r' && pos < gbk.size() && gbk[pos] == '\n') {
            ++pos;
            ++crLfPairs_;
            ++lineFeeds_;
            symbolBytes_ += 2;
        } else if (b >= '0' && b <= '9') {
            ++digits_;
        } else if (IsAsciiLetter(b)) {
            ++letters_;
        } else {
            ++symbolBytes_;
            if (b == ' ') ++spaces_;
            if (b == '\n') ++lineFeeds_;
            // Control bytes, including a lone CR or LF and a tab, also count as Chinese bytes,
            // while a CR LF pair does not.
            if (b < 0x20) ++chineseBytes_;
        }
    }
    size_ = static_cast<std::int64_t>(gbk.size());
    openLastLine_ = !gbk.empty() && gbk.back() != '\n';
}

void WordStatistics::addLines(const WordStatistics& lines) {
    add(lines, 1);
}

void WordStatistics::removeLines(const WordStatistics& lines) {
    add(lines, -1);
}

// Must follow addLines or removeLines, which leave size_ and openLastLine_ untouched.
void WordStatistics::measure(std::string_view whole) {
    size_ = static_cast<std::int64_t>(whole.size());
    openLastLine_ = !whole.empty() && whole.back() != '\n';
}

void WordStatistics::add(const WordStatistics& lines, int sign) {
    symbolBytes_ += sign * lines.symbolBytes_;
    chineseBytes_ += sign * lines.chineseBytes_;
    letters_ += sign * lines.letters_;
    digits_ += sign * lines.digits_;
    lineFeeds_ += sign * lines.lineFeeds_;
    crLfPairs_ += sign * lines.crLfPairs_;
    spaces_ += sign * lines.spaces_;
}

// A character from 0x80 up: two bytes, four, or one stray byte.
void WordStatistics::countUnit(std::string_view gbk, std::size_t& pos, const unsigned char* han) {
    const auto lead = static_cast<unsigned char>(gbk[pos]);
    // 0x80 and 0xFF start no two-byte code, and a lead at the last byte has no trail. These cases,
    // and bad trails, fall to GbkUnitAt.
    if (lead != 0x80 && lead != 0xFF && pos + 1 < gbk.size()) {
        const auto trail = static_cast<unsigned char>(gbk[pos + 1]);
        if (IsTwoByteTrail(trail)) {
            pos += 2;
            chineseBytes_ += 2;
            // A two-byte code outside the Han range counts as both Chinese and symbol bytes.
            if (!IsHan(han, lead, trail)) symbolBytes_ += 2;
            return;
        }
    }
    const GbkUnit u = GbkUnitAt(gbk, pos);
    pos += u.bytes;
    chineseBytes_ += u.bytes;
    symbolBytes_ += u.bytes;
}

std::string WordStatistics::chinese() const {
    std::string text = std::to_string(chineseBytes_ / 2);
    // 7 Chinese bytes give "3.5".
    if (chineseBytes_ % 2 != 0) text += ".5";
    return text;
}

std::string WordStatistics::statusText() const {
    return "当前字数：  " + std::to_string(characters());
}

std::string WordStatistics::detailText() const {
    return "字数统计\r\n汉字数量：" + chinese() + "\r\n英文数量：" + std::to_string(letters_) +
           "\r\n符号数量：" + std::to_string(symbols()) + "\r\n数字数量：" +
           std::to_string(digits_) + "\r\n段落数：" + std::to_string(paragraphs()) + "\r\n" +
           statusText();
}

}  // namespace kalamo
