#include "tools/default_editor.h"

namespace kalamo {
namespace {

constexpr char kTextType[] = "text/plain";

std::string Trimmed(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
    return s;
}

// Desktop-entry Exec quoting, used only when the path holds a reserved character (xdg-mime's
// own lookup reads a bare first word). '%' is doubled everywhere, and every backslash doubled
// again as the file's own string escape. A line break cannot be written: empty.
std::string QuotedExec(const std::string& path) {
    if (path.find_first_of("\r\n") != std::string::npos) return {};
    const bool quoted = path.find_first_of(" \t\"'\\><~|&;$*?#()`=%") != std::string::npos;
    std::string out = quoted ? "\"" : "";
    for (char c : path) {
        if (quoted && (c == '"' || c == '`' || c == '$' || c == '\\')) out += "\\\\";
        out += c == '%' ? "%%" : c == '\\' ? "\\\\" : std::string(1, c);
    }
    return quoted ? out + "\"" : out;
}

}  // namespace

std::string DefaultEditor::rememberedPath() const {
    return env_.dataHome + "/kalamo/previous-text-editor";
}

std::string DefaultEditor::queryDefault() {
    ProcessResult r = k_.s.processes.run(
        {"xdg-mime", {"query", "default", kTextType}, std::chrono::milliseconds(10000)});
    return r.succeeded() ? Trimmed(r.output) : std::string();
}

bool DefaultEditor::setDefault(const std::string& desktopFile) {
    return k_.s.processes
        .run({"xdg-mime", {"default", desktopFile, kTextType}, std::chrono::milliseconds(10000)})
        .succeeded();
}

void DefaultEditor::inform(const std::string& text) {
    k_.s.ui.showMessage({text, "信息：", MessageButtons::Ok, MessageIcon::Information});
}

void DefaultEditor::ReplaceSystemEditor() {
    FileSystem& files = k_.s.files;
    const std::string previous = queryDefault();
    if (!previous.empty() && previous != kDesktopFile) {
        files.makeDirectories(env_.dataHome + "/kalamo");
        files.writeAtomic(rememberedPath(), previous + "\n");
    }
    const std::string exec = QuotedExec(k_.s.paths.executablePath());
    const std::string entry = "[Desktop Entry]\nType=Application\nName=Kalamo\nExec=" + exec +
                              " %f\nMimeType=text/plain;\nTerminal=false\n";
    const std::string apps = env_.dataHome + "/applications";
    const bool done = !exec.empty() && files.makeDirectories(apps) &&
                      files.writeAtomic(apps + "/" + kDesktopFile, entry) &&
                      setDefault(kDesktopFile);
    if (!done) {
        inform(
            "没能把本程序设为默认文本编辑器（需要 xdg-mime）。请在打开方式中将txt文件指向本软件。");
        return;
    }
    inform(
        "已将本程序设置为系统默认文本编辑器。如果失败，请在打开方式中将txt文件指向本软件（为了保障"
        "kmt文件安全，不支持kmt文件直接双击打开）");
}

void DefaultEditor::RestoreSystemEditor() {
    const auto remembered = k_.s.files.readAll(rememberedPath());
    const std::string previous = remembered ? Trimmed(*remembered) : std::string();
    if (previous.empty()) {
        inform("没有记录原来的默认文本编辑器，无需还原。");
        return;
    }
    if (!setDefault(previous)) {
        inform("没能还原原来的默认文本编辑器（需要 xdg-mime）。");
        return;
    }
    inform("已成功还原 Notepad.exe 为系统默认文本编辑器。");
}

}  // namespace kalamo
