#pragma once

#include <string>

namespace kalamo {

// The folder 备份 beside the executable, where copies of the text are kept.
std::string BackupFolder(const std::string& runDirectory);
// The live copy of the text written under a title (GBK): one file name, never outside the
// folder. `extension` is ".txt", or ".kmt" for the copy of an enciphered document.
std::string BackupFilePath(const std::string& runDirectory, const std::string& gbkTitle,
                           const std::string& extension = ".txt");
// The folder of a title's earlier copies, beside its live copy.
std::string GenerationFolder(const std::string& runDirectory, const std::string& gbkTitle);
// Where the markers of running copies are kept: hidden inside the backup folder.
std::string RunMarkerFolder(const std::string& runDirectory);

}  // namespace kalamo
