/*
 * Builds the tools' environment from variables. Each address comes from its variable when that is
 * set and non-empty, else from the build's value. The XDG folders fall back to the usual defaults,
 * and only absolute paths are kept.
 */
#include "platform/linux/tool_environment_reader.h"

#include <cstdlib>

#ifndef KALAMO_BUILT_IN_UPDATE_URL
#define KALAMO_BUILT_IN_UPDATE_URL ""
#endif
#ifndef KALAMO_BUILT_IN_TRANSLATE_URL
#define KALAMO_BUILT_IN_TRANSLATE_URL ""
#endif

namespace kalamo {
namespace {

std::string Env(const char* name, const char* fallback) {
    const char* v = std::getenv(name);
    // Unset and empty count alike, so KALAMO_UPDATE_URL= still falls back to the built-in address.
    return (v && *v) ? v : fallback;
}

}  // namespace

ToolEnvironment ReadToolEnvironment() {
    ToolEnvironment e;
    e.updateUrl = Env("KALAMO_UPDATE_URL", KALAMO_BUILT_IN_UPDATE_URL);
    e.translateUrl = Env("KALAMO_TRANSLATE_URL", KALAMO_BUILT_IN_TRANSLATE_URL);
    e.homeUrl = Env("KALAMO_HOME_URL", "");
    std::string data = Env("XDG_DATA_HOME", "");
    // A relative XDG_DATA_HOME is treated as unset; with HOME unset too this gives
    // /tmp/.local/share.
    if (data.empty() || data.front() != '/') data = Env("HOME", "/tmp") + "/.local/share";
    e.dataHome = data;
    std::string config = Env("XDG_CONFIG_HOME", "");
    if (config.empty() || config.front() != '/') config = Env("HOME", "/tmp") + "/.config";
    e.configHome = config;
    const std::string dirs = Env("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
    // Using <= lets the text after the last colon form an entry; empty and relative entries are
    // dropped, so "/a::b:/c" keeps "/a" and "/c".
    for (std::size_t from = 0; from <= dirs.size();) {
        std::size_t colon = dirs.find(':', from);
        if (colon == std::string::npos) colon = dirs.size();
        const std::string dir = dirs.substr(from, colon - from);
        if (!dir.empty() && dir.front() == '/') e.dataDirs.push_back(dir);
        from = colon + 1;
    }
    return e;
}

}  // namespace kalamo
