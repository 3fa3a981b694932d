#include "platform/linux/linux_run_marker.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <random>

namespace kalamo {
namespace {

constexpr const char* kSuffix = ".running";
constexpr std::size_t kMaxNote = 64 * 1024;

bool IsMarkerName(const std::string& name) {
    const std::size_t n = std::string(kSuffix).size();
    return name.size() > n && name.compare(name.size() - n, n, kSuffix) == 0 && name[0] != '.';
}

std::string ReadNote(int fd) {
    std::string note;
    char buffer[4096];
    for (off_t at = 0; note.size() < kMaxNote;) {
        ssize_t n = pread(fd, buffer, sizeof buffer, at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        note.append(buffer, static_cast<std::size_t>(n));
        at += n;
    }
    return note;
}

}  // namespace

LinuxRunMarker::~LinuxRunMarker() {
    end();
}

bool LinuxRunMarker::begin(const std::string& folder) {
    if (fd_ >= 0) return true;
    std::random_device seed;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string path = folder + "/" + std::to_string(getpid()) + "-" +
                                 std::to_string(seed() % 1000000u) + kSuffix;
        // Close-on-exec: a program started from here must not keep the lock alive after a crash.
        int fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return false;
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            close(fd);
            unlink(path.c_str());
            return false;
        }
        fd_ = fd;
        path_ = path;
        return true;
    }
    return false;
}

// Read only once this process is dead, so an update need not be atomic; a torn note reads as
// a note that names nothing.
void LinuxRunMarker::note(const std::string& bytes) {
    if (fd_ < 0) return;
    if (ftruncate(fd_, 0) != 0) return;
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

void LinuxRunMarker::end() {
    if (fd_ < 0) return;
    unlink(path_.c_str());
    close(fd_);
    fd_ = -1;
    path_.clear();
}

std::vector<std::string> LinuxRunMarker::takeAbandoned(const std::string& folder) {
    std::vector<std::string> notes;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), stop; !ec && it != stop;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::string path = folder + "/" + name;
        if (!IsMarkerName(name) || path == path_) continue;
        int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) continue;
        struct stat st;
        // Locked: a copy that is running. Someone else's file is not ours to read or remove.
        if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid() ||
            flock(fd, LOCK_EX | LOCK_NB) != 0) {
            close(fd);
            continue;
        }
        // Another start may have taken it between the open and the lock.
        struct stat now;
        if (stat(path.c_str(), &now) != 0 || now.st_ino != st.st_ino || now.st_dev != st.st_dev) {
            close(fd);
            continue;
        }
        notes.push_back(ReadNote(fd));
        unlink(path.c_str());
        close(fd);
    }
    return notes;
}

}  // namespace kalamo
