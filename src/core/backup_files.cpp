/*
 * Builds every backup path from the run directory: the folder 备份, then, for each title, a live
 * file and a folder of generations that share one safe name.
 */
#include "core/backup_files.h"

#include "base/gbk.h"
#include "base/path_text.h"

namespace kalamo {
namespace {
// Leaves room for ".txt" in a name of at most 255 bytes.
constexpr std::size_t kMaxTitleBytes = 255 - 4;
}  // namespace

std::string BackupFolder(const std::string& runDirectory) {
    return runDirectory + "/" + GbkToUtf8("备份");
}

std::string BackupFilePath(const std::string& runDirectory, const std::string& gbkTitle,
                           const std::string& extension) {
    // The GBK title becomes UTF-8 before SafeFileName, so the name is cut at a UTF-8 character
    // boundary to 251 bytes and the 4-byte ".txt" or ".kmt" still fits in 255.
    return BackupFolder(runDirectory) + "/" + SafeFileName(GbkToUtf8(gbkTitle), kMaxTitleBytes) +
           extension;
}

std::string GenerationFolder(const std::string& runDirectory, const std::string& gbkTitle) {
    return BackupFolder(runDirectory) + "/" + SafeFileName(GbkToUtf8(gbkTitle), kMaxTitleBytes);
}

std::string RunMarkerFolder(const std::string& runDirectory) {
    return BackupFolder(runDirectory) + "/.running";
}

}  // namespace kalamo
