/*
 * Turns an open request into a running writing session, whether it comes from the dialog, a given
 * path or a drop. The extension picks the route: .wav goes to the player, while .txt, .kmt, .doc
 * and .docx are opened only while writing is off. Each text route calls startDocument before the
 * document's text reaches the editor, then sets the four document flags in the shared writing
 * state. Other extensions are ignored without a message.
 */
#include "documents/document_opener.h"

#include "base/gbk.h"
#include "base/path_text.h"
#include "base/stamps.h"
#include "core/messages.h"
#include "documents/word_import.h"

namespace kalamo {
namespace {

constexpr const char* kBusyMessage = "欲打开新文件请新建新窗口或保存/清空本篇文章";

// selectedFilter indexes this list, so its order fixes kAllDocuments (0) and kWaveFiles (5);
// reordering it changes what those constants select.
FileDialogSpec OpenDialog(const std::string& folder, int filter) {
    FileDialogSpec spec;
    spec.filters = {{"所有支持的文件类型", "*.txt;*.kmt;*.wav;*.doc;*.docx"},
                    {"\r\n文本文档（*.txt）", "*.txt"},
                    {"\r\nKalamo加密文档（*.kmt）", "*.kmt"},
                    {"\r\nWord 文档（*.doc）", "*.doc"},
                    {"\r\nWord 2007文档（*.docx）", "*.docx"},
                    {"\r\n音乐文件（*.wav）", "*.wav"}};
    spec.selectedFilter = filter;
    spec.initialFolder = folder;
    return spec;
}

// AntiwordFailed and None both fall through to the generic antiword message after the switch; the
// only caller passes a failed result.
std::string WordFailureText(WordImportFailure failure) {
    switch (failure) {
        case WordImportFailure::Unreadable:
            return "文件不存在或者没有读取权限。";
        case WordImportFailure::NotWordFile:
            return "这不是Word文档，或者文档已经损坏。";
        case WordImportFailure::PasswordProtected:
            return "这个Word文档设置了密码保护，请先在Word中取消密码。";
        case WordImportFailure::AntiwordMissing:
            return "打开.doc文档需要antiword程序，系统中没有安装。请安装antiword后再试"
                   "（sudo apt-get install antiword）。";
        case WordImportFailure::ZipLibraryMissing:
            return "打开.docx文档需要libzip库，系统中没有安装。请安装libzip后再试。";
        case WordImportFailure::TooLarge:
            return "文档的文字太多，无法打开。";
        case WordImportFailure::TimedOut:
            return "读取文档的时间太长，已经停止。";
        case WordImportFailure::AntiwordFailed:
        case WordImportFailure::None:
            break;
    }
    return "antiword无法读取这个文档。";
}

}  // namespace

void DocumentOpener::refuseWhileWriting() {
    Say(k_.s.ui, kBusyMessage);
}

void DocumentOpener::OpenDocument(const std::string& given, int filter) {
    std::string path = given;
    if (path.empty()) {
        std::optional<std::string> chosen =
            k_.s.ui.openFileDialog(OpenDialog(k_.s.places.documentsFolder(), filter));
        // A cancelled dialog or an empty choice opens nothing.
        if (!chosen || chosen->empty()) return;
        path = *chosen;
    }
    const std::string extension = ExtensionOf(path);
    // A .wav goes to the player before the writing check, so opening one by path or dialog works
    // while writing is on.
    if (extension == "wav") return player_.OpenPlayer(path);
    const bool word = extension == "doc" || extension == "docx";
    // Any other extension returns silently, with no message.
    if (extension != "txt" && extension != "kmt" && !word) return;
    // The writing check comes before any read, so an open session is never replaced. The file is
    // read even for Word documents, only so that an unreadable path is refused with the loader's
    // message.
    if (k_.writing.on) return refuseWhileWriting();
    const std::optional<std::string> bytes = loader_.readDocument(path);
    if (!bytes) return;
    if (word)
        openWordDocument(path);
    else if (extension == "txt")
        openPlainText(path, *bytes);
    else
        openEnciphered(path, *bytes);
}

// Marked as opened from a file before the text arrives: the editor reports the new text
// at once, and text loaded from a file must not count toward the word-count tasks.
void DocumentOpener::startDocument(const std::string& path) {
    k_.writing.currentDocumentPath = path;
    k_.s.ui.setText("章节名称", GbkFromNativeName(TitleFromPath(path)));
    writing_.ToggleWriting(true);
    k_.writing.openedFromFile = true;
}

void DocumentOpener::openPlainText(const std::string& path, const std::string& bytes) {
    startDocument(path);
    loader_.showPlainText(bytes);
    k_.s.editor.alignLeft();
}

void DocumentOpener::openEnciphered(const std::string& path, const std::string& bytes) {
    startDocument(path);
    // The password is asked first; decipher is then given documentPassword as it stands after
    // askPassword.
    cipher_.askPassword();
    // The format is reset so the previous document's encoding and line ends do not carry over.
    k_.writing.documentFormat = {};
    k_.writing.documentCut = false;
    k_.writing.documentEnciphered = true;
    k_.writing.documentFromWord = false;
    // The editor keeps every byte, so the garbled text of a wrong password saved under the
    // same password gives the document back.
    k_.s.editor.setText(cipher_.decipher(bytes, k_.writing.documentPassword));
    k_.s.editor.alignLeft();
    // The day of this open is recorded under 软件设置/kmt使用, after the text is in the editor.
    k_.s.settings.writeSetting("软件设置", "kmt使用", DayStamp(k_.s.clock.now()));
}

// The import blocks the window, so "正在加载中..." is painted first. A document that gives no
// text starts no writing: the editor gets back what it showed.
void DocumentOpener::openWordDocument(const std::string& path) {
    EditorView& editor = k_.s.editor;
    // The shown text is kept so a failed import gives the editor back untouched, with no change to
    // the writing state.
    const std::string shown = editor.text();
    editor.setText("正在加载中...");
    editor.paintNow();
    // Built with default limits: 64 MiB for the XML or antiword output, and a 30 s timeout for
    // antiword.
    const WordImportResult imported = WordImport(k_.s.processes).importDocument(path);
    if (!imported.ok()) {
        editor.setText(shown);
        Say(k_.s.ui,
            "打开失败：" + GbkFromNativeName(path) + "\r\n" + WordFailureText(imported.failure));
        return;
    }
    startDocument(path);
    // The format stays default: saving never writes over a Word document, so there is no file
    // format to match.
    k_.writing.documentFormat = {};
    k_.writing.documentCut = false;
    k_.writing.documentEnciphered = false;
    k_.writing.documentFromWord = true;
    editor.setText(imported.text);
    editor.alignLeft();
}

void DocumentOpener::OnFilesDropped(const std::vector<std::string>& paths) {
    // Only the first dropped path is opened. The refusal comes before OpenDocument, so a dropped
    // .wav is refused while writing, unlike one from the dialog.
    if (paths.empty()) return;
    if (k_.writing.on) return refuseWhileWriting();
    OpenDocument(paths.front());
}

void DocumentOpener::OnTextDropped(const std::string& text) {
    if (!k_.writing.on) writing_.ToggleWriting(false);
    EditorView& editor = k_.s.editor;
    const std::size_t at = editor.selectionStart();
    editor.setSelectionStart(at);  // a selection is not replaced
    editor.replaceSelection(text);
    // The caret goes back to the drop point, in front of the inserted text rather than after it.
    editor.setSelectionStart(at);
    editor.focus();
}

}  // namespace kalamo
