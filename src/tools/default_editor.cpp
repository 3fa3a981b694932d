#include "tools/default_editor.h"

#include <optional>
#include <vector>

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

// A desktop-entry string value: backslashes doubled, a leading blank kept as "\s".
std::string DesktopString(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\\' ? "\\\\" : std::string(1, c);
    if (!out.empty() && out.front() == ' ') out.replace(0, 1, "\\s");
    return out;
}

bool IsAssociationSection(const std::string& line) {
    return line == "[Default Applications]" || line == "[Added Associations]";
}

std::string Stripped(const std::string& s) {
    const std::size_t first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return Trimmed(s.substr(first));
}

// "a.desktop;b.desktop;" without `entry`; `changed` is set when it was there.
std::string WithoutApp(const std::string& apps, const std::string& entry, bool* changed) {
    std::string kept;
    for (std::size_t from = 0; from <= apps.size();) {
        std::size_t semi = apps.find(';', from);
        if (semi == std::string::npos) semi = apps.size();
        const std::string app = Stripped(apps.substr(from, semi - from));
        if (app == entry) {
            *changed = true;
        } else if (!app.empty()) {
            kept += app + ";";
        }
        from = semi + 1;
    }
    return kept;
}

// The list without `entry` as a default or added application for text: nullopt when it held
// none. Every other line stays as it was.
std::optional<std::string> WithoutTextEntry(const std::string& list, const std::string& entry) {
    std::string out;
    bool inAssociations = false, changed = false;
    for (std::size_t start = 0, end = 0; start < list.size(); start = end) {
        end = list.find('\n', start);
        end = end == std::string::npos ? list.size() : end + 1;
        const std::string line = list.substr(start, end - start);
        const std::string bare = Stripped(line);
        if (!bare.empty() && bare.front() == '[') inAssociations = IsAssociationSection(bare);
        const std::size_t eq = bare.find('=');
        if (!inAssociations || eq == std::string::npos ||
            Stripped(bare.substr(0, eq)) != kTextType) {
            out += line;
            continue;
        }
        const std::string kept = WithoutApp(bare.substr(eq + 1), entry, &changed);
        if (!kept.empty()) out += std::string(kTextType) + "=" + kept + "\n";
    }
    if (!changed) return std::nullopt;
    return out;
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

// The package's entry starts this very copy only when it lies beside the copy's prefix
// (<prefix>/bin/kalamo, <prefix>/share/applications), or when this copy is the installed one
// and the entry lies in the system's data folders; a portable copy keeps its own entry.
bool DefaultEditor::hasInstalledEntry() const {
    const std::string run = k_.s.paths.runDirectory();
    const std::size_t slash = run.find_last_of('/');
    std::vector<std::string> folders;
    if (slash != std::string::npos) folders.push_back(run.substr(0, slash) + "/share");
    if (k_.s.places.mode() == KeepingMode::Installed)
        folders.insert(folders.end(), env_.dataDirs.begin(), env_.dataDirs.end());
    for (const std::string& folder : folders) {
        if (k_.s.files.isPlainFile(folder + "/applications/" + kInstalledEntry)) return true;
    }
    return false;
}

bool DefaultEditor::writeOwnEntry() {
    // Started by a file manager, a portable copy would otherwise look for its settings and
    // points in whatever folder the file manager runs in.
    const std::string exec = QuotedExec(k_.s.paths.executablePath());
    const std::string folder = k_.s.paths.runDirectory();
    const std::string entry = "[Desktop Entry]\nType=Application\nName=Kalamo\nExec=" + exec +
                              " %f\nPath=" + DesktopString(folder) +
                              "\nMimeType=text/plain;\nTerminal=false\n";
    const std::string apps = env_.dataHome + "/applications";
    return !exec.empty() && folder.find_first_of("\r\n") == std::string::npos &&
           k_.s.files.makeDirectories(apps) &&
           k_.s.files.writeAtomic(apps + "/" + kDesktopFile, entry);
}

void DefaultEditor::ReplaceSystemEditor() {
    FileSystem& files = k_.s.files;
    const std::string previous = queryDefault();
    if (!previous.empty() && previous != kDesktopFile && previous != kInstalledEntry) {
        files.makeDirectories(env_.dataHome + "/kalamo");
        files.writeAtomic(rememberedPath(), previous + "\n");
    }
    const bool installed = hasInstalledEntry();
    const bool done =
        (installed || writeOwnEntry()) && setDefault(installed ? kInstalledEntry : kDesktopFile);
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
    if (previous.empty()) return forgetOwnAssociation();
    if (!setDefault(previous)) {
        inform("没能还原原来的默认文本编辑器（需要 xdg-mime）。");
        return;
    }
    inform("已成功还原 Notepad.exe 为系统默认文本编辑器。");
}

}  // namespace kalamo

namespace kalamo {

// Nothing was recorded (no default before, or the record is lost): taking Kalamo's own lines
// (either entry) out of the user's lists, and its own entry out of the user's applications, which
// xdg-mime would otherwise still pick as the first handler it finds, gives the system's choice
// back.
void DefaultEditor::forgetOwnAssociation() {
    FileSystem& files = k_.s.files;
    const std::string entry = env_.dataHome + "/applications/" + kDesktopFile;
    bool found = files.isPlainFile(entry), failed = found && !files.removeEntry(entry);
    for (const std::string& path :
         {env_.configHome + "/mimeapps.list", env_.dataHome + "/applications/mimeapps.list"}) {
        const std::optional<std::string> list = files.readAll(path);
        if (!list) continue;
        std::optional<std::string> updated = WithoutTextEntry(*list, kDesktopFile);
        if (auto also = WithoutTextEntry(updated ? *updated : *list, kInstalledEntry))
            updated = also;
        if (!updated) continue;
        found = true;
        if (!files.writeAtomic(path, *updated)) failed = true;
    }
    if (failed) {
        inform("没能还原原来的默认文本编辑器：无法写入 mimeapps.list。");
    } else if (found) {
        inform("已成功还原 Notepad.exe 为系统默认文本编辑器。");
    } else {
        inform("没有记录原来的默认文本编辑器，无需还原。");
    }
}

}  // namespace kalamo
