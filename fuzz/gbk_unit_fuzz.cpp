// Any bytes through the cutter the editor, its mirror and the fake share: the units cover the
// bytes exactly, and the trip to UTF-16 and back gives every byte back, line breaks as "\n".
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/gbk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string expected;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const kalamo::GbkUnit unit = kalamo::GbkUnitAt(bytes, pos);
        if (unit.bytes != 1 && unit.bytes != 2 && unit.bytes != 4) std::abort();
        if (pos + unit.bytes > bytes.size()) std::abort();
        if (unit.kind == kalamo::GbkUnit::Kind::LineBreak)
            expected += '\n';
        else
            expected.append(bytes.substr(pos, unit.bytes));
        pos += unit.bytes;
    }
    const std::u16string units = kalamo::Gb18030ToUtf16Units(bytes, u'\n');
    if (kalamo::Utf16UnitsToGb18030(units) != expected) std::abort();
    return 0;
}
