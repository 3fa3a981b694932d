/*
 * Picks the folder that running copies share. An explicit variable marks it shared; otherwise it
 * is a private folder for each user.
 */
#include "platform/linux/linux_transfer_folder.h"

#include <unistd.h>

#include <cstdlib>

namespace kalamo {
namespace {

// An empty value reads as unset, so KALAMO_TRANSFER_DIR= falls through to the private folder.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : "";
}

}  // namespace

TransferFolder TransferFolderFromEnvironment() {
    if (std::string named = Variable("KALAMO_TRANSFER_DIR"); !named.empty()) return {named, true};
    return {PrivateRunFolder(), false};
}

std::string PrivateRunFolder() {
    if (std::string runtime = Variable("XDG_RUNTIME_DIR"); !runtime.empty())
        return runtime + "/kalamo";
    std::string temp = Variable("TMPDIR");
    if (temp.empty()) temp = "/tmp";
    // Example: effective uid 1000 with no TMPDIR gives "/tmp/kalamo-1000".
    return temp + "/kalamo-" + std::to_string(geteuid());
}

}  // namespace kalamo
