/*
 * Decides which addresses may be handed to the browser. IsWebAddress accepts only http or https
 * with no space or control byte and something after "://"; OpenWebAddress opens nothing else and
 * reports the refusal. The home page is the configured address, or else a file URL of the user
 * guide.
 */
#include "tools/web_links.h"

#include "base/path_text.h"
#include "core/messages.h"

namespace kalamo {
namespace {

bool StartsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

}  // namespace

bool WebLinks::IsWebAddress(const std::string& url) {
    if (!StartsWith(url, "http://") && !StartsWith(url, "https://")) return false;
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7F) return false;
    return url.find("://") + 3 < url.size();
}

std::string WebLinks::homePage() const {
    if (!env_.homeUrl.empty()) return env_.homeUrl;
    const std::string guide = k_.s.places.userGuide();
    // Empty when the guide is not found, which OpenHomePage reports instead of opening.
    return guide.empty() ? std::string() : FileUrlOf(guide);
}

void WebLinks::OpenHomePage() {
    const std::string url = homePage();
    if (url.empty()) {
        Say(k_.s.ui, "找不到随程序附带的使用说明（user-guide.html）。");
        return;
    }
    k_.s.ui.openUrl(url);
}

bool WebLinks::OpenWebAddress(const std::string& url) {
    if (!IsWebAddress(url)) return false;
    k_.s.ui.openUrl(url);
    return true;
}

}  // namespace kalamo
