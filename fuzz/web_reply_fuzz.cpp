// Any bytes as the update page or the translation service's reply: what is taken from them
// is a piece of them, and a version number is read without failing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/gbk.h"
#include "tools/translation_window.h"
#include "tools/update_checker.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string reply =
        kalamo::Utf8ToGbk(std::string_view(reinterpret_cast<const char*>(data), size));
    const char* const markers[] = {
        "\xd7\xee\xd0\xc2\xb0\xe6\xb1\xbe\xce\xaa\xa3\xba",  // the latest version
        "\xd7\xee\xd0\xc2\xb0\xe6\xb1\xbe\xcf\xc2\xd4\xd8\xb5\xd8\xd6\xb7\xa3\xba",  // its download
    };
    for (const char* marker : markers) {
        const std::string found = kalamo::UpdateChecker::ExtractBetween(reply, marker, "<div>");
        if (reply.find(found) == std::string::npos) std::abort();
        kalamo::UpdateChecker::VersionNumber(found);
    }
    const std::string translated = kalamo::TranslationWindow::ReplyText(reply);
    if (reply.find(translated) == std::string::npos) std::abort();
    return 0;
}
