#include "lists/transfer_window.h"

#include "base/gbk.h"
#include "base/stamps.h"
#include "cipher/text_cipher.h"
#include "core/insert_at_caret.h"
#include "core/messages.h"
#include "lists/list_entries.h"
#include "ui/layouts/window_layout.h"

namespace kalamo {
namespace {

std::string In(const char* control) {
    return std::string(kTransferWindow) + "." + control;
}

const char kUnreadable[] = "传输文件过大或无法读取，没有接收";
// Older than any write in progress, even in a folder shared by several copies.
constexpr int kStaleSeconds = 60;

}  // namespace

std::string TransferWindow::filePath() const {
    return folder_.path + "/" + GbkToUtf8("k穿越.txt");
}

void TransferWindow::Open() {
    UiFacade& ui = k_.s.ui;
    if (serviceOff()) {
        Say(ui, "K穿越服务被关闭，请在设置中打开才能使用");
        return;
    }
    if (!ui.isWindowVisible(kTransferWindow)) {
        status(FindControl(TransferWindowLayout(), "提示")->text);
        ui.setTimerPeriod(In("时钟1"), 0);
        ui.centreWindow(kTransferWindow);
        // The copies' windows open where each can be told from the other.
        if (k_.copyIndex > 0) {
            const Rect place = ui.windowGeometry(kTransferWindow);
            const int step = kCopyStep * k_.copyIndex;
            ui.moveWindow(kTransferWindow, place.x + step, place.y + step);
        }
    }
    ui.showWindow(kTransferWindow);
}

// A copy with the service off never opens by itself: opening would only show the refusal
// and, closing again, take the sender's file away as if it had been received.
void TransferWindow::WatchForTransfer() {
    if (!k_.writing.on || serviceOff() || k_.s.ui.isWindowVisible(kTransferWindow)) return;
    if (waiting()) Open();
}

void TransferWindow::OnSendClicked(bool enciphered) {
    if (!k_.writing.on) return status("编辑器可能处于不可用的状态");
    const std::string text = k_.s.editor.text();
    if (text.size() > kMaxBytes) return status("文本太大，无法用K穿越传输");
    const std::string bytes = enciphered ? TextCipher::encipher(text, TransferPassPhrase) : text;
    // Polling for a file that was never written would report a transfer that never was.
    if (!prepareFolder() || !k_.s.files.replaceEntry(filePath(), bytes))
        return status("发送失败：无法写入传输文件，请检查K穿越的传输文件夹");
    // A sender killed between writing and renaming left its temporary behind.
    k_.s.files.removeStaleTemporaries(filePath(), kStaleSeconds);
    status(
        "建立连接成功，请打开接收方的K穿越功能并选择接收。传输结束前不要关闭本窗口。"
        "传输失败可以再试一次");
    k_.s.ui.setTimerPeriod(In("时钟1"), 500);
}

void TransferWindow::OnPollTick() {
    if (k_.s.files.exists(filePath())) return;
    status("恭喜您，传输完成！");
    k_.s.settings.writeSetting("软件设置", "新手3", "真");
    k_.s.ui.setTimerPeriod(In("时钟1"), 0);
}

void TransferWindow::OnReceiveClicked(bool enciphered) {
    const std::optional<std::string> text = receivedText(enciphered);
    const bool there = waiting();
    if (there && !text) return status(kUnreadable);
    if (!k_.writing.on) {
        if (!text) return status("未发现支持K穿越软件");
        return takeWhileStopped(*text);
    }
    InsertAtCaret(k_.s.editor, text.value_or(std::string()));
    if (there) k_.s.files.removeEntry(filePath());
    status("完成！");
    k_.s.ui.closeWindow(kTransferWindow);
}

// A disabled editor can be neither edited nor copied from, and starting writing would put the
// header in its place: the received text starts a text of its own, under the transfer's
// header, ready to edit and save. Words typed elsewhere are no words written today.
void TransferWindow::takeWhileStopped(const std::string& text) {
    k_.s.ui.setText("章节名称",
                    "K穿越文档  产生于：" + HeaderStamp(k_.s.clock.now()) + "秒    by：Kalamo");
    writing_.ToggleWriting(true);
    k_.writing.openedFromFile = true;
    k_.s.editor.setText(text);
    k_.s.editor.setSelectionStart(text.size());
    k_.s.files.removeEntry(filePath());
    status("完成！");
}

void TransferWindow::OnClosing() {
    k_.s.ui.setTimerPeriod(In("时钟1"), 0);
    if (waiting()) k_.s.files.removeEntry(filePath());
}

void TransferWindow::OnProgramEnding() {
    if (k_.s.ui.isWindowVisible(kTransferWindow)) OnClosing();
}

bool TransferWindow::serviceOff() const {
    return k_.s.ui.isChecked("K服务");
}

// A private folder that is not private any more (a link, another owner, opened up) may
// hold a planted file: it is not used at all.
bool TransferWindow::folderUsable() const {
    return folder_.shared ? k_.s.files.isDirectory(folder_.path)
                          : k_.s.files.isPrivateFolder(folder_.path);
}

bool TransferWindow::prepareFolder() {
    if (folder_.path.empty()) return false;
    if (!folder_.shared) return k_.s.files.makePrivateFolder(folder_.path);
    return k_.s.files.isDirectory(folder_.path) || k_.s.files.makeDirectories(folder_.path);
}

bool TransferWindow::waiting() const {
    return folderUsable() && k_.s.files.isPlainFile(filePath());
}

std::optional<std::string> TransferWindow::receivedText(bool enciphered) const {
    if (!folderUsable()) return std::nullopt;
    std::optional<std::string> bytes = k_.s.files.readPlainFile(filePath(), kMaxBytes);
    if (!bytes) return std::nullopt;
    return TextOfFile(*bytes, enciphered);
}

// The text ends at its first zero byte, as a document's does.
std::string TransferWindow::TextOfFile(const std::string& bytes, bool enciphered) {
    std::string text = enciphered ? TextCipher::decipher(bytes, TransferPassPhrase) : bytes;
    if (std::size_t zero = text.find('\0'); zero != std::string::npos) text.resize(zero);
    return text;
}

void TransferWindow::status(const std::string& text) {
    k_.s.ui.setText(In("提示"), text);
}

}  // namespace kalamo
