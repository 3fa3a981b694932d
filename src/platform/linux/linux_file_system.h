#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace kalamo {

// Whole files over POSIX calls. A write goes to a hidden sibling, is flushed to disk and
// renamed over the target, so readers see the old file or the new one, never a mix.
class LinuxFileSystem : public FileSystem {
  public:
    std::optional<std::string> readAll(const std::string& path) const override;
    // Refuses folders, missing folders and files whose write bits are all cleared; the
    // mode bits are checked directly because root would otherwise write anyway.
    bool writeAtomic(const std::string& path, const std::string& bytes, FileError* error = nullptr,
                     Durability durability = Durability::Flushed,
                     FileAccess access = FileAccess::Shared) override;
    bool exists(const std::string& path) const override;
    bool isFile(const std::string& path) const override;
    bool isDirectory(const std::string& path) const override;
    bool makeDirectories(const std::string& path) override;
    bool makeOwnerOnlyDirectories(const std::string& path) override;
    std::vector<std::string> listFolder(const std::string& path) const override;
    void setReadOnly(const std::string& path, bool readOnly) override;
    void removeStaleTemporaries(const std::string& path, int minAgeSeconds) override;
    bool withFolderLock(const std::string& folder, const std::function<void()>& body) override;
    std::optional<std::string> readHead(const std::string& path,
                                        std::size_t maxBytes) const override;
    std::optional<FileStamp> stampOf(const std::string& path) const override;
    std::optional<std::string> readPlainFile(const std::string& path,
                                             std::size_t maxBytes) const override;
    bool isPlainFile(const std::string& path) const override;
    bool replaceEntry(const std::string& path, const std::string& bytes) override;
    bool removeEntry(const std::string& path) override;
    bool makePrivateFolder(const std::string& path) override;
    bool isPrivateFolder(const std::string& path) const override;

    // A write takes milliseconds; a temporary this old was left by a killed run.
    static constexpr int kStaleTemporarySeconds = 60;

  private:
    // The files whose stale temporaries this object has cleared.
    std::set<std::string> swept_;
};

}  // namespace kalamo
