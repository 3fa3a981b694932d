/*
 * Keeps files and folders in two in-memory containers keyed by full path and answers the
 * FileSystem calls from them, without touching disk. writeAtomic runs its checks in a fixed order:
 * empty path, path is a folder, missing parent, read-only target, then the injected failWrites.
 * Only then does it change state, so a failed write leaves everything as it was. withFolderLock
 * holds the folder in locked_ only while its body runs. writeAtomic and setReadOnly compare the
 * target's parent with locked_ and log any change made elsewhere to writesOutsideLock. Files can
 * only be written into folders already made with makeDirectories.
 */
#include "support/memory_file_system.h"

#include <functional>

#include "base/path_text.h"

namespace kalamo::test {

std::optional<std::string> MemoryFileSystem::readAll(const std::string& path) const {
    auto it = files.find(path);
    // A file marked unreadable reads exactly like a missing one.
    if (it == files.end() || it->second.unreadable) return std::nullopt;
    return it->second.bytes;
}

bool MemoryFileSystem::writeAtomic(const std::string& path, const std::string& bytes,
                                   FileError* error, Durability durability, FileAccess access) {
    // Stores the reason only when the caller passed an out-pointer, and returns false so each
    // check fits on one line.
    auto fail = [error](FileError why) {
        if (error) *error = why;
        return false;
    };
    if (path.empty()) return fail(FileError::EmptyPath);
    if (folders.count(path)) return fail(FileError::IsFolder);
    // The parent folder must have been made first; writing does not create folders.
    if (!folders.count(ParentOf(path))) return fail(FileError::MissingFolder);
    auto it = files.find(path);
    if (it != files.end() && it->second.readOnly) return fail(FileError::ReadOnlyFile);
    // Checked after the path checks, so a bad path still reports its own reason rather than the
    // injected one.
    if (failWrites != FileError::None) return fail(failWrites);
    lastDurability = durability;
    // Logs the write unless its direct parent is the folder held by withFolderLock. A file in a
    // subfolder of the locked folder counts as outside.
    if (locked_ != ParentOf(path)) writesOutsideLock.push_back(path);
    ++writes;
    // Replaces only the bytes, so an existing entry keeps its readOnly and unreadable flags; a new
    // entry starts with all flags false.
    files[path].bytes = bytes;
    // Set again on every write, so writing with Shared access clears an earlier Private mark.
    files[path].ownerOnly = access == FileAccess::Private;
    return true;
}

std::optional<std::string> MemoryFileSystem::readPlainFile(const std::string& path,
                                                           std::size_t maxBytes) const {
    std::optional<std::string> bytes = readAll(path);
    // A file over the limit is refused whole, while readHead cuts it to the limit instead.
    if (bytes && bytes->size() > maxBytes) return std::nullopt;
    return bytes;
}

std::optional<std::string> MemoryFileSystem::readHead(const std::string& path,
                                                      std::size_t maxBytes) const {
    std::optional<std::string> bytes = readAll(path);
    if (bytes && bytes->size() > maxBytes) bytes->resize(maxBytes);
    return bytes;
}

std::optional<FileStamp> MemoryFileSystem::stampOf(const std::string& path) const {
    auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    // Only the size and a hash of the bytes vary. Rewriting identical content gives the same
    // stamp, and a change of content almost always gives a different one.
    return FileStamp{it->second.bytes.size(), 0, 0,
                     static_cast<long long>(std::hash<std::string>{}(it->second.bytes))};
}

bool MemoryFileSystem::exists(const std::string& path) const {
    return files.count(path) > 0 || folders.count(path) > 0;
}

bool MemoryFileSystem::makeDirectories(const std::string& path) {
    // The whole chain up to "/" or "." is checked before anything is inserted, so a file in the
    // way leaves the folder set unchanged.
    for (std::string p = path; p != "/" && p != "."; p = ParentOf(p))
        if (files.count(p)) return false;
    for (std::string p = path; p != "/" && p != "."; p = ParentOf(p)) folders.insert(p);
    return true;
}

std::vector<std::string> MemoryFileSystem::listFolder(const std::string& path) const {
    std::vector<std::string> names;
    for (const auto& [name, file] : files)
        if (ParentOf(name) == path) names.emplace_back(FileNameOf(name));
    for (const std::string& name : folders)
        if (name != path && ParentOf(name) == path) names.emplace_back(FileNameOf(name));
    return names;
}

void MemoryFileSystem::setReadOnly(const std::string& path, bool readOnly) {
    auto it = files.find(path);
    if (it == files.end()) return;
    // The "mode of " prefix lets a test tell a permission change apart from a content write to the
    // same path.
    if (locked_ != ParentOf(path)) writesOutsideLock.push_back("mode of " + path);
    it->second.readOnly = readOnly;
}

bool MemoryFileSystem::withFolderLock(const std::string& folder,
                                      const std::function<void()>& body) {
    // For an unknown folder the body is not run at all.
    if (!folders.count(folder)) return false;
    locked_ = folder;
    body();
    // Cleared after the body, so any change after this call counts as outside the lock.
    locked_.clear();
    return true;
}

}  // namespace kalamo::test
