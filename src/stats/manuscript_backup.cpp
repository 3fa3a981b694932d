#include "stats/manuscript_backup.h"

#include "base/path_text.h"
#include "base/stamps.h"
#include "core/backup_files.h"
#include "core/backup_history.h"
#include "core/kept_folder_words.h"
#include "core/messages.h"

namespace kalamo {
namespace {

constexpr const char* kOption = "自动保存";
constexpr long long kSyncSeconds = 10;

}  // namespace

void ManuscriptBackup::onTextChanged(const std::string& text) {
    // Outside writing the editor shows the program's own texts (a welcome, a farewell), which
    // must not replace the copy of the last manuscript.
    if (!k_.writing.on || !k_.s.ui.isChecked(kOption)) return;
    // Unsynced per key, so a keystroke never waits for the disk; but a power cut costs at
    // most the last ten seconds or so.
    const long long now = CivilSeconds(k_.s.clock.now());
    const bool sync = unsyncedSince_ && now - *unsyncedSince_ >= kSyncSeconds;
    FileError why = FileError::None;
    BackupHistory backup(k_);
    if (backup.writeLive(text, sync ? Durability::Flushed : Durability::NoFlush, &why)) {
        shown_ = FileError::None;
        if (sync)
            unsyncedSince_.reset();
        else if (!unsyncedSince_)
            unsyncedSince_ = now;
        return;
    }
    reportFailure(why, backup.livePath());
}

void ManuscriptBackup::reportFailure(FileError why, const std::string& path) {
    if (why == FileError::None) why = FileError::Other;
    if (why == shown_) return;
    shown_ = why;
    Say(k_.s.ui, "丢稿找回的备份没有写成（" + FileErrorText(why) + "）：\r\n" +
                     GbkFromNativeName(path) +
                     "\r\n编辑框里的文字都还在，请另行保存。问题解决后备份会继续。");
}

void ManuscriptBackup::onOptionClicked() {
    Say(k_.s.ui, k_.s.ui.isChecked(kOption)
                     ? "使用自动备份保存后文本会逐字自动保存到" +
                           DataFolderWords(k_.s.places, "软件所在目录") + "。"
                     : "关闭成功");
}

void ManuscriptBackup::OpenBackupFolder() {
    const std::string folder = BackupFolder(k_.s.places.dataFolder());
    if (!k_.s.files.makeOwnerOnlyDirectories(folder)) {
        Say(k_.s.ui, "备份文件夹无法创建：\r\n" + GbkFromNativeName(folder));
        return;
    }
    k_.s.ui.openUrl(FileUrlOf(folder));
}

void ManuscriptBackup::PrintText() {
    // A copy: the print dialog runs an event loop, in which the editor may change.
    const std::string text = k_.s.editor.text();
    k_.s.ui.printText(text);
}

}  // namespace kalamo
