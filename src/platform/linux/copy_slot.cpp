/*
 * Claims the lowest free of kPlaces lock files in the folder and keeps its descriptor open until
 * destruction, when closing it releases the lock.
 */
#include "platform/linux/copy_slot.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kalamo {

CopySlot::CopySlot(const std::string& folder) {
    if (folder.empty()) return;
    for (int i = 0; i < kPlaces; ++i) {
        const std::string path = folder + "/copy-" + std::to_string(i) + ".lock";
        const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) return;
        // Non-blocking, so a slot another copy holds is skipped rather than waited for; with all
        // slots held, index stays 0.
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
            fd_ = fd;
            index_ = i;
            return;
        }
        close(fd);
    }
}

CopySlot::~CopySlot() {
    if (fd_ >= 0) close(fd_);
}

}  // namespace kalamo
