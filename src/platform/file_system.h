#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kalamo {

// Why a write did not happen. The logic turns these into what the user reads.
enum class FileError {
    None,
    EmptyPath,
    MissingFolder,
    IsFolder,
    NotRegularFile,
    ReadOnlyFile,
    NoPermission,
    NoSpace,
    ReadOnlyDisk,
    NameTooLong,
    Other,
};

// Flushed waits until the bytes are on the disk before the rename: the file survives a power
// cut. Saved also waits for the rename itself to reach the disk, so a power cut after the
// write returned cannot bring the old file back: for a save the user is told about. NoFlush
// only survives a killed process, and costs no disk wait: for copies rewritten on every
// keystroke.
enum class Durability { Flushed, Saved, NoFlush };

// Shared files get the mode of the file they replace (or the umask's); Private files are
// readable by their owner alone (0600), whatever they replace.
enum class FileAccess { Shared, Private };

// What tells one version of a file from the next without reading it: a replace gives a new
// inode, an edit in place a new size or change time.
struct FileStamp {
    unsigned long long size = 0;
    unsigned long long inode = 0;
    long long changedNs = 0;
    long long modifiedNs = 0;
    bool operator==(const FileStamp&) const = default;
};

// Whole-file access at the moment of use. Paths are native (UTF-8) bytes.
class FileSystem {
  public:
    virtual ~FileSystem() = default;
    // nullopt when the path is missing, a folder or unreadable.
    virtual std::optional<std::string> readAll(const std::string& path) const = 0;
    // At most the first maxBytes of a regular file; nullopt as for readAll.
    virtual std::optional<std::string> readHead(const std::string& path,
                                                std::size_t maxBytes) const = 0;
    // nullopt when the path is missing or not a regular file.
    virtual std::optional<FileStamp> stampOf(const std::string& path) const = 0;
    // Replaces the file through a temporary sibling and a rename, so a failure never
    // leaves a half-written file. Refuses a file whose write bits are all cleared. The first
    // write of a path also clears the stale temporaries that killed writes of it left.
    virtual bool writeAtomic(const std::string& path, const std::string& bytes,
                             FileError* error = nullptr,
                             Durability durability = Durability::Flushed,
                             FileAccess access = FileAccess::Shared) = 0;
    // Anything at all at the path, a dangling link included.
    virtual bool exists(const std::string& path) const = 0;
    virtual bool isFile(const std::string& path) const = 0;
    virtual bool isDirectory(const std::string& path) const = 0;
    // The folder and its missing parents; true when it is there afterwards.
    virtual bool makeDirectories(const std::string& path) = 0;
    // As makeDirectories, but the folder itself is for its owner alone (0700), also when it
    // was there before with a wider mode; never a link.
    virtual bool makeOwnerOnlyDirectories(const std::string& path) = 0;
    // The names of the entries in a folder, in no particular order; empty when it is missing.
    virtual std::vector<std::string> listFolder(const std::string& path) const = 0;
    // Read-only clears every write bit; writable gives the owner one back.
    virtual void setReadOnly(const std::string& path, bool readOnly) = 0;
    // Removes the temporary siblings that killed writes of `path` left behind, once nothing
    // has touched them for `minAgeSeconds`: a younger one may be another process's write.
    virtual void removeStaleTemporaries(const std::string& path, int minAgeSeconds) = 0;
    // Runs `body` under an exclusive lock of the folder shared with other processes;
    // false, without running it, when the folder cannot be locked.
    virtual bool withFolderLock(const std::string& folder, const std::function<void()>& body) = 0;

    // For a file other programs hand over: the path itself is used, a symbolic link there is
    // never followed. A regular file of at most maxBytes, else nullopt.
    virtual std::optional<std::string> readPlainFile(const std::string& path,
                                                     std::size_t maxBytes) const = 0;
    // A regular file at the path itself, not a link to one.
    virtual bool isPlainFile(const std::string& path) const = 0;
    // Puts a new file at the path through a temporary sibling and a rename: whatever entry
    // was there (a link included) is replaced, and nothing it pointed to is touched.
    virtual bool replaceEntry(const std::string& path, const std::string& bytes) = 0;
    // Removes the entry at the path (a link, not what it names); never a folder.
    virtual bool removeEntry(const std::string& path) = 0;
    // A folder only this user may enter: made with mode 0700 when missing; false when the
    // path is a link, not a folder, someone else's, or open to others.
    virtual bool makePrivateFolder(const std::string& path) = 0;
    virtual bool isPrivateFolder(const std::string& path) const = 0;
};

}  // namespace kalamo
