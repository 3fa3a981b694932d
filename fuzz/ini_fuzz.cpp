// Any bytes as setting.ini: a lookup never fails, and a value written through the escape
// reads back unchanged whatever the file held around it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "base/ini_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // Section, key and value come from the first bytes, the file is the rest.
    const std::size_t a = input.find('\x01'), b = input.find('\x01', a + 1);
    const std::size_t c = b == std::string_view::npos ? b : input.find('\x01', b + 1);
    if (c == std::string_view::npos) {
        kalamo::IniText::Lookup(input, "\xc8\xed\xbc\xfe\xc9\xe8\xd6\xc3", "first");
        return 0;
    }
    const std::string_view section = input.substr(0, a), key = input.substr(a + 1, b - a - 1);
    const std::string_view value = input.substr(b + 1, c - b - 1), content = input.substr(c + 1);
    kalamo::IniText::Lookup(content, section, key);
    const std::optional<std::string> updated =
        kalamo::IniText::Update(content, section, key, kalamo::IniText::EscapeValue(value));
    if (!updated || value.size() > kalamo::IniText::kMaxValueBytes / 2) return 0;
    if (kalamo::IniText::UnescapeValue(kalamo::IniText::Lookup(*updated, section, key)) != value)
        std::abort();
    return 0;
}
