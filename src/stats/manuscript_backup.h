#pragma once

#include <optional>
#include <string>

#include "core/kalamo.h"

namespace kalamo {

// The live copy of the whole text kept in 备份 beside the executable while 自动保存 is
// ticked, the way to that folder, and printing.
class ManuscriptBackup {
  public:
    explicit ManuscriptBackup(Kalamo& k) : k_(k) {}

    // After every change of the editor's text, given whole. The copy is replaced through a
    // rename, so a killed process leaves an earlier whole copy. Flushed to disk only when
    // ten seconds have passed since the first write that was not.
    void onTextChanged(const std::string& text);
    // The check box 自动保存 was clicked.
    void onOptionClicked();
    // "丢稿找回": creates the folder and shows it in the file manager.
    void OpenBackupFolder();
    // "打印文本": the whole editor text through the print dialog.
    void PrintText();

  private:
    void reportFailure(FileError why, const std::string& path);

    Kalamo& k_;
    // The failure last shown; a failure is shown again only once the situation changed.
    FileError shown_ = FileError::None;
    // When the oldest write not yet flushed to disk was made (calendar seconds).
    std::optional<long long> unsyncedSince_;
};

}  // namespace kalamo
