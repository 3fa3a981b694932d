#include "stats/manuscript_backup.h"

#include "base/path_text.h"
#include "core/backup_files.h"
#include "core/kept_folder_words.h"
#include "core/messages.h"

namespace kalamo {
namespace {

constexpr const char* kOption = "自动保存";
// A write takes milliseconds; a temporary this old was left by a killed run.
constexpr int kStaleSeconds = 60;

}  // namespace

void ManuscriptBackup::onTextChanged(const std::string& text) {
    // Outside writing the editor shows the program's own texts (a welcome, a farewell), which
    // must not replace the copy of the last manuscript.
    if (!k_.writing.on || !k_.s.ui.isChecked(kOption)) return;
    const std::string run = k_.s.places.dataFolder();
    const std::string path = BackupFilePath(run, k_.s.ui.text("章节名称"));
    FileError why = FileError::None;
    if (write(BackupFolder(run), path, text, &why)) {
        shown_ = FileError::None;
        if (path != swept_) {
            k_.s.files.removeStaleTemporaries(path, kStaleSeconds);
            swept_ = path;
        }
        return;
    }
    reportFailure(why, path);
}

bool ManuscriptBackup::write(const std::string& folder, const std::string& path,
                             const std::string& text, FileError* why) {
    if (k_.s.files.writeAtomic(path, text, why, Durability::NoFlush)) return true;
    if (*why != FileError::MissingFolder) return false;
    if (!k_.s.files.makeDirectories(folder)) return false;
    return k_.s.files.writeAtomic(path, text, why, Durability::NoFlush);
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
    if (!k_.s.files.makeDirectories(folder)) {
        Say(k_.s.ui, "备份文件夹无法创建：\r\n" + GbkFromNativeName(folder));
        return;
    }
    k_.s.ui.openUrl(FileUrlOf(folder));
}

void ManuscriptBackup::PrintText() {
    k_.s.ui.printText(k_.s.editor.text());
}

}  // namespace kalamo
