#include "writing/crash_recovery.h"

#include "base/document_text.h"
#include "cipher/text_cipher.h"
#include "core/backup_files.h"
#include "core/messages.h"

namespace kalamo {
namespace {

constexpr const char* kQuestion = "上次Kalamo没有正常退出，有尚未保存的文字…是否恢复？";

std::string UpToZero(const std::string& bytes) {
    return bytes.substr(0, bytes.find('\0'));
}

}  // namespace

void CrashRecovery::NoteRunning() {
    if (!k_.s.runs) return;
    const std::string folder = RunMarkerFolder(k_.s.places.dataFolder());
    if (k_.s.files.makeOwnerOnlyDirectories(folder)) k_.s.runs->begin(folder);
}

void CrashRecovery::NoteEnded() {
    if (k_.s.runs) k_.s.runs->end();
}

void CrashRecovery::OfferRecovery() {
    // A document opened from the command line is on: the markers wait for a later start.
    if (!k_.s.runs || k_.writing.on || k_.ending) return;
    for (const std::string& text :
         k_.s.runs->takeAbandoned(RunMarkerFolder(k_.s.places.dataFolder()))) {
        const std::optional<SessionNote> note = SessionNote::fromNote(text);
        if (!note) continue;
        const std::optional<std::string> copy = unsavedCopy(*note);
        if (!copy) continue;
        // "否" leaves the copy where "丢稿找回" shows it, and asks about the next run's.
        if (Say(k_.s.ui, kQuestion, MessageButtons::YesNo) != MessageAnswer::Yes) continue;
        reopen(*note, *copy);
        return;
    }
}

std::optional<std::string> CrashRecovery::unsavedCopy(const SessionNote& note) const {
    const std::string run = k_.s.places.dataFolder();
    const std::optional<std::string> copy =
        k_.s.files.readAll(BackupFilePath(run, note.title, note.enciphered ? ".kmt" : ".txt"));
    if (!copy || copy->empty()) return std::nullopt;
    if (note.documentPath.empty()) return copy;
    // A plain copy holds the editor's text, which a saved file holds in its own encoding
    // and line ends; a .kmt copy is the very bytes a save under the same password writes.
    const std::optional<std::string> saved = k_.s.files.readAll(note.documentPath);
    if (!saved) return copy;
    const bool same = note.enciphered ? *saved == *copy : DecodeDocumentText(*saved).text == *copy;
    return same ? std::nullopt : copy;
}

// A new document under the old title, so that saving asks where to: the file it came from
// may have changed since, and is not overwritten unasked.
void CrashRecovery::reopen(const SessionNote& note, const std::string& bytes) {
    k_.s.ui.setText("章节名称", note.title);
    std::string text = bytes;
    if (note.enciphered) {
        k_.writing.documentPassword.clear();
        cipher_.askPassword();
        // The copy is enciphered the way the backup writes it, whoever answers the password.
        text = UpToZero(TextCipher::decipher(
            bytes, std::string(FixedPassPhrase) + k_.writing.documentPassword));
    }
    k_.writing.currentDocumentPath.clear();
    k_.writing.openedFromFile = false;
    k_.writing.documentFormat = {};
    k_.writing.documentCut = false;
    k_.writing.documentEnciphered = note.enciphered;
    modes_.BeginWriting(text);
    k_.writing.mode = WritingMode::Article;
}

}  // namespace kalamo
