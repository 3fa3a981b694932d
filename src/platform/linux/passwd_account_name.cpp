/*
 * Finds the real user's login name with the reentrant getpwuid_r.
 */
#include "platform/linux/passwd_account_name.h"

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace kalamo {

std::optional<std::string> PasswdAccountName::accountName() const {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf answers -1 when it sets no limit; 16384 bytes is used then.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_name)
        return std::nullopt;
    return std::string(found->pw_name);
}

}  // namespace kalamo
