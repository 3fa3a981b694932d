#include "platform/linux/linux_file_system.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <random>
#include <vector>

#include "base/path_text.h"

namespace kalamo {
namespace {

FileError ErrorOf(int err) {
    switch (err) {
        case ENOSPC:
        case EDQUOT:
            return FileError::NoSpace;
        case EACCES:
        case EPERM:
            return FileError::NoPermission;
        case EROFS:
            return FileError::ReadOnlyDisk;
        case ENOENT:
        case ENOTDIR:
            return FileError::MissingFolder;
        case ENAMETOOLONG:
            return FileError::NameTooLong;
        default:
            return FileError::Other;
    }
}

bool Fail(FileError* error, FileError reason) {
    if (error) *error = reason;
    return false;
}

// Writes to a symbolic link land in the file it names, so the link survives.
std::string ResolveLink(const std::string& path) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char* real = realpath(path.c_str(), nullptr);
    if (!real) return path;
    std::string resolved = real;
    free(real);
    return resolved;
}

bool WriteFully(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = EIO;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

constexpr std::size_t kMaxTempBase = 200;

// What every temporary sibling of target is named with, before its random number.
std::string TempPrefix(const std::string& target) {
    std::size_t slash = target.find_last_of('/');
    std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    // A name near the 255-byte limit would leave no room for the temporary's affixes; the
    // cut backs off to the start of a UTF-8 character.
    if (base.size() > kMaxTempBase) {
        std::size_t cut = kMaxTempBase;
        while (cut > 0 && (static_cast<unsigned char>(base[cut]) & 0xC0) == 0x80) --cut;
        base.resize(cut);
    }
    return "." + base + ".tmp";
}

std::string FolderPrefix(const std::string& target) {
    std::string folder = ParentOf(target);
    return folder == "/" ? "/" : folder + "/";
}

bool SyncFolder(const std::string& folder) {
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = fsync(fd) == 0;
    const int err = errno;
    close(fd);
    errno = err;
    return synced;
}

// Opens a new, unused sibling of target for writing. Mode 0666 lets the umask decide the
// mode of a file that did not exist before.
int CreateTempSibling(const std::string& target, std::string* tempPath) {
    const std::string prefix = FolderPrefix(target) + TempPrefix(target);
    std::random_device seed;
    std::mt19937_64 gen(seed() ^ (static_cast<std::uint64_t>(getpid()) << 32));
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string candidate = prefix + std::to_string(gen() % 1000000000ULL);
        int fd = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            *tempPath = candidate;
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

// Checks the target before anything is created. `existing` is set when a file is there.
bool CheckTarget(const std::string& target, struct stat* st, bool* existing, FileError* error) {
    *existing = false;
    if (stat(target.c_str(), st) == 0) {
        if (S_ISDIR(st->st_mode)) return Fail(error, FileError::IsFolder);
        if (!S_ISREG(st->st_mode)) return Fail(error, FileError::NotRegularFile);
        if ((st->st_mode & 0222) == 0) return Fail(error, FileError::ReadOnlyFile);
        if (access(target.c_str(), W_OK) != 0) return Fail(error, ErrorOf(errno));
        *existing = true;
        return true;
    }
    if (errno != ENOENT) return Fail(error, ErrorOf(errno));
    struct stat folder;
    if (stat(ParentOf(target).c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode))
        return Fail(error, FileError::MissingFolder);
    return true;
}

// The whole of a regular file opened as `fd`, which it closes; nullopt for anything else
// or for more than `maxBytes`.
std::optional<std::string> ReadWhole(int fd, std::size_t maxBytes) {
    if (fd < 0) return std::nullopt;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<unsigned long long>(st.st_size) > maxBytes) {
        close(fd);
        return std::nullopt;
    }
    std::string out;
    out.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        // The file may have grown since fstat: the limit holds for what is read.
        if (n < 0 || out.size() + static_cast<std::size_t>(n) > maxBytes) {
            close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(buffer, static_cast<std::size_t>(n));
    }
    close(fd);
    return out;
}

}  // namespace

std::optional<std::string> LinuxFileSystem::readAll(const std::string& path) const {
    // Non-blocking so that a FIFO in the path cannot hang the caller; it is refused below.
    return ReadWhole(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK), SIZE_MAX);
}

std::optional<std::string> LinuxFileSystem::readHead(const std::string& path,
                                                     std::size_t maxBytes) const {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return std::nullopt;
    }
    std::string out(std::min(maxBytes, static_cast<std::size_t>(st.st_size)), '\0');
    std::size_t got = 0;
    while (got < out.size()) {
        ssize_t n = read(fd, out.data() + got, out.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    close(fd);
    out.resize(got);
    return out;
}

std::optional<FileStamp> LinuxFileSystem::stampOf(const std::string& path) const {
    struct stat st;
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    auto ns = [](const timespec& t) { return t.tv_sec * 1000000000LL + t.tv_nsec; };
    return FileStamp{static_cast<unsigned long long>(st.st_size), st.st_ino, ns(st.st_ctim),
                     ns(st.st_mtim)};
}

bool LinuxFileSystem::writeAtomic(const std::string& path, const std::string& bytes,
                                  FileError* error, Durability durability, FileAccess access) {
    if (error) *error = FileError::None;
    if (path.empty()) return Fail(error, FileError::EmptyPath);
    std::string target = ResolveLink(path);
    struct stat st;
    bool existing = false;
    if (!CheckTarget(target, &st, &existing, error)) return false;
    // Once per file and run: a temporary is named after its target, so only this file's
    // leftovers are looked for, and a younger one may be another copy's write in progress.
    if (swept_.insert(target).second) removeStaleTemporaries(target, kStaleTemporarySeconds);

    std::string temp;
    int fd = CreateTempSibling(target, &temp);
    if (fd < 0) return Fail(error, ErrorOf(errno));
    auto abandon = [&](int err) {
        close(fd);
        unlink(temp.c_str());
        return Fail(error, ErrorOf(err));
    };
    if (access == FileAccess::Private) {
        if (fchmod(fd, 0600) != 0) return abandon(errno);
    } else if (existing) {
        if (fchmod(fd, st.st_mode & 07777) != 0) return abandon(errno);
    }
    // Keeps the owner when root edits someone else's file; ordinary users cannot and need not.
    if (existing && geteuid() == 0) (void)!fchown(fd, st.st_uid, st.st_gid);
    if (!WriteFully(fd, bytes)) return abandon(errno);
    if (durability != Durability::NoFlush && fsync(fd) != 0) return abandon(errno);
    if (close(fd) != 0) {
        int err = errno;
        unlink(temp.c_str());
        return Fail(error, ErrorOf(err));
    }
    if (rename(temp.c_str(), target.c_str()) != 0) {
        int err = errno;
        unlink(temp.c_str());
        return Fail(error, ErrorOf(err));
    }
    // Without a synced folder a power cut may undo the rename, which leaves the old file whole:
    // enough for settings and copies, not for a save the user was told succeeded.
    if (durability == Durability::Saved && !SyncFolder(ParentOf(target)))
        return Fail(error, ErrorOf(errno));
    return true;
}

void LinuxFileSystem::removeStaleTemporaries(const std::string& path, int minAgeSeconds) {
    const std::string target = ResolveLink(path);
    const std::string prefix = TempPrefix(target);
    const std::string folder = FolderPrefix(target);
    const auto isTemporary = [&prefix](const std::string& name) {
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
            return false;
        return name.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
    };
    const std::time_t before = std::time(nullptr) - minAgeSeconds;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!isTemporary(name)) continue;
        struct stat st;
        const std::string temp = folder + name;
        if (lstat(temp.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_mtime <= before)
            unlink(temp.c_str());
    }
}

bool LinuxFileSystem::isFile(const std::string& path) const {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool LinuxFileSystem::isDirectory(const std::string& path) const {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace kalamo

namespace kalamo {

bool LinuxFileSystem::exists(const std::string& path) const {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

bool LinuxFileSystem::makeDirectories(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    return isDirectory(path);
}

bool LinuxFileSystem::makeOwnerOnlyDirectories(const std::string& path) {
    if (path.empty()) return false;
    // Folders made on the way are private too (a fresh ~/.local on the way to the data
    // folder); folders already there keep their mode.
    std::vector<std::string> missing;
    for (std::string at = path; !at.empty() && !isDirectory(at);) {
        missing.push_back(at);
        const std::string parent = ParentOf(at);
        if (parent == at) break;
        at = parent;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it)
        if (mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    // A folder an earlier run made with the umask's mode is narrowed; someone else's is used
    // as it is, as before.
    if ((st.st_mode & 077) != 0 && st.st_uid == geteuid()) chmod(path.c_str(), 0700);
    return true;
}

std::vector<std::string> LinuxFileSystem::listFolder(const std::string& path) const {
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    return names;
}

void LinuxFileSystem::setReadOnly(const std::string& path, bool readOnly) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    const mode_t mode = st.st_mode & 07777;
    const mode_t wanted = readOnly ? mode & ~mode_t{0222} : mode | S_IWUSR;
    // Asked before every settings write: a file already as wanted is left untouched.
    if (wanted != mode) chmod(path.c_str(), wanted);
}

// An exclusive flock on the folder. The folder, unlike a file in it, is not replaced by an
// atomic rename, so every writer locks the same object; the lock goes with the process,
// so a crash leaves nothing stale behind.
bool LinuxFileSystem::withFolderLock(const std::string& folder, const std::function<void()>& body) {
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    // Where the file system offers no flock the write still replaces atomically.
    while (flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    body();
    close(fd);
    return true;
}

}  // namespace kalamo

namespace kalamo {

std::optional<std::string> LinuxFileSystem::readPlainFile(const std::string& path,
                                                          std::size_t maxBytes) const {
    return ReadWhole(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW), maxBytes);
}

bool LinuxFileSystem::isPlainFile(const std::string& path) const {
    struct stat st;
    return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool LinuxFileSystem::replaceEntry(const std::string& path, const std::string& bytes) {
    if (path.empty() || !isDirectory(ParentOf(path))) return false;
    struct stat st;
    if (lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return false;
    std::string temp;
    int fd = CreateTempSibling(path, &temp);
    if (fd < 0) return false;
    const bool written = WriteFully(fd, bytes);
    const bool closed = close(fd) == 0;
    if (!written || !closed || rename(temp.c_str(), path.c_str()) != 0) {
        unlink(temp.c_str());
        return false;
    }
    return true;
}

bool LinuxFileSystem::removeEntry(const std::string& path) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
    return unlink(path.c_str()) == 0;
}

bool LinuxFileSystem::makePrivateFolder(const std::string& path) {
    if (path.empty()) return false;
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
    return isPrivateFolder(path);
}

bool LinuxFileSystem::isPrivateFolder(const std::string& path) const {
    struct stat st;
    return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() &&
           (st.st_mode & 077) == 0;
}

}  // namespace kalamo
