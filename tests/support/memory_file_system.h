#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace kalamo::test {

// Files in memory. Records each write and change of mode made outside the lock of its
// folder, so a test can see that read-modify-write runs as one locked step.
class MemoryFileSystem : public FileSystem {
  public:
    struct File {
        std::string bytes;
        bool readOnly = false;
        bool unreadable = false;
        bool ownerOnly = false;
    };
    std::map<std::string, File> files;
    std::set<std::string> folders{"/", "."};
    std::vector<std::string> writesOutsideLock;
    int writes = 0;
    // Every write fails with this reason while it is not None (a full disk, say).
    FileError failWrites = FileError::None;
    Durability lastDurability = Durability::Flushed;

    std::optional<std::string> readAll(const std::string& path) const override;
    bool writeAtomic(const std::string& path, const std::string& bytes, FileError* error = nullptr,
                     Durability durability = Durability::Flushed,
                     FileAccess access = FileAccess::Shared) override;
    std::optional<std::string> readHead(const std::string& path,
                                        std::size_t maxBytes) const override;
    // Files here change without a clock: the stamp is a fingerprint of the bytes.
    std::optional<FileStamp> stampOf(const std::string& path) const override;
    bool exists(const std::string& path) const override;
    bool isFile(const std::string& path) const override { return files.count(path) > 0; }
    bool isDirectory(const std::string& path) const override { return folders.count(path) > 0; }
    bool makeDirectories(const std::string& path) override;
    bool makeOwnerOnlyDirectories(const std::string& path) override {
        return makeDirectories(path);
    }
    std::vector<std::string> listFolder(const std::string& path) const override;
    void setReadOnly(const std::string& path, bool readOnly) override;
    // Writes here are never cut short, so nothing is left behind.
    void removeStaleTemporaries(const std::string&, int) override {}
    bool withFolderLock(const std::string& folder, const std::function<void()>& body) override;
    // Holds no links and no owners: every file is plain, every folder private.
    std::optional<std::string> readPlainFile(const std::string& path,
                                             std::size_t maxBytes) const override;
    bool isPlainFile(const std::string& path) const override { return isFile(path); }
    bool replaceEntry(const std::string& path, const std::string& bytes) override {
        return writeAtomic(path, bytes);
    }
    bool removeEntry(const std::string& path) override { return files.erase(path) > 0; }
    bool makePrivateFolder(const std::string& path) override { return makeDirectories(path); }
    bool isPrivateFolder(const std::string& path) const override { return isDirectory(path); }

  private:
    std::string locked_;
};

}  // namespace kalamo::test
