/*
 * Translates the text selected in the editor through an HTTP translation service and can insert
 * the result after that selection. Opening resets the boxes, probes the configured service, and
 * starts the "时钟1" timer polling every second only when the service answers. Each tick sends a
 * new, non-empty selection with the language pair chosen in "组合框1", and closing stops the polling.
 * Requests carry the GBK selection percent-encoded as UTF-8, and the reply is converted to GBK
 * before its text is cut out of the XML string element.
 */
#include "tools/translation_window.h"

#include <chrono>
#include <cstdio>

#include "base/gbk.h"
#include "core/messages.h"
#include "ui/layouts/tool_window_layouts.h"

namespace kalamo {
namespace {

constexpr std::chrono::milliseconds kProbeTimeout{2000};
constexpr std::chrono::milliseconds kRequestTimeout{3000};
constexpr int kPollPeriod = 1000;
constexpr char kAppId[] = "7C1A0E93D4B26F58A0C3E71D9B4F2A86C5E0D713";
constexpr char kReplyTag[] =
    "<string xmlns=\"http://schemas.microsoft.com/2003/10/Serialization/\">";
constexpr char kHint[] = "目前还没有选中的词，在软件中选中词语会自动翻译";

// The two Indonesian entries get the service's code "id".
constexpr const char* kLanguages[] = {"en", "ja", "fr", "ru", "th", "ar",
                                      "vi", "de", "ko", "no", "lt", "id"};

std::string In(const char* control) {
    return std::string(kTranslationWindow) + "." + control;
}

std::string RemoveAll(std::string text, const std::string& part) {
    for (std::size_t at; (at = text.find(part)) != std::string::npos;) text.erase(at, part.size());
    return text;
}

// The start of the character that holds byte `at`, so an insertion never splits a character.
std::size_t CharacterBoundary(const std::string& text, std::size_t at) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t next = pos + GbkUnitAt(text, pos).bytes;
        // Whole characters are walked from the start: in "a" followed by a two-byte character,
        // byte 2 lies inside the character that starts at 1, so 1 is returned. A byte at or past
        // the end gives the text's size.
        if (next > at) return pos == at ? at : pos;
        pos = next;
    }
    return text.size();
}

}  // namespace

std::string TranslationWindow::PairQuery(int index) {
    // Index 13, for example, gives "from=ja&to=zh-CHS"; any index outside 0 to 23, such as -1 for
    // no selection, gives an empty query.
    if (index >= 0 && index < 12) return std::string("from=zh-CHS&to=") + kLanguages[index];
    if (index >= 12 && index < 24)
        return std::string("from=") + kLanguages[index - 12] + "&to=zh-CHS";
    return {};
}

std::string TranslationWindow::EncodeText(std::string_view gbk) {
    std::string out;
    // Every UTF-8 byte is encoded, ASCII included: "a" becomes "%61".
    for (unsigned char c : GbkToUtf8(gbk)) {
        char hex[4];
        // hex holds the percent sign, two hex digits and the terminator.
        std::snprintf(hex, sizeof hex, "%%%02X", c);
        out += hex;
    }
    return out;
}

std::string TranslationWindow::RequestUrl(const std::string& service, std::string_view gbk,
                                          int pair) {
    std::string base = service;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + "/v2/Http.svc/Translate?appId=" + kAppId + "&text=" + EncodeText(gbk) + "&" +
           PairQuery(pair);
}

std::string TranslationWindow::ReplyText(std::string_view reply) {
    const std::string_view tag = kReplyTag;
    std::size_t open = reply.find(tag);
    // Only the first string element is taken; a reply without the tag or its closing gives an
    // empty text.
    if (open == std::string_view::npos) return {};
    std::size_t from = open + tag.size();
    std::size_t close = reply.find("</string>", from);
    if (close == std::string_view::npos) return {};
    return std::string(reply.substr(from, close - from));
}

void TranslationWindow::Open() {
    UiFacade& ui = k_.s.ui;
    // An already open window is only raised, keeping its boxes and its polling.
    if (ui.isWindowVisible(kTranslationWindow)) {
        ui.showWindow(kTranslationWindow);
        return;
    }
    ui.setText(In("编辑框1"), kHint);
    ui.setText(In("编辑框2"), "");
    lastSelection_.clear();
    ui.setListIndex(In("组合框1"), 0);
    ui.centreWindow(kTranslationWindow);
    ui.showWindow(kTranslationWindow);
    if (env_.translateUrl.empty()) {
        ui.setText(In("编辑框1"), "翻译服务尚未配置");
        // A period of 0 stops the timer.
        ui.setTimerPeriod(In("时钟1"), 0);
        return;
    }
    if (!http_.canConnect(env_.translateUrl, kProbeTimeout)) {
        Say(ui, "网络连接失败，请关闭后重试");
        ui.setText(In("编辑框1"), "网络连接失败，请关闭后重试");
        ui.setTimerPeriod(In("时钟1"), 0);
        return;
    }
    ui.setTimerPeriod(In("时钟1"), kPollPeriod);
}

void TranslationWindow::OnClosing() {
    k_.s.ui.setTimerPeriod(In("时钟1"), 0);
}

std::string TranslationWindow::translate(const std::string& text, int pair) {
    const std::string reply = http_.get(RequestUrl(env_.translateUrl, text, pair), kRequestTimeout);
    return ReplyText(Utf8ToGbk(reply));
}

void TranslationWindow::OnTick() {
    UiFacade& ui = k_.s.ui;
    const std::string selected = k_.s.editor.selectedText();
    const std::string source = ui.text(In("编辑框1"));
    if (selected.empty()) {
        // When nothing is selected and the source box was emptied, the hint is put back with a
        // leading space; otherwise the box is left as it is.
        if (source.empty()) ui.setText(In("编辑框1"), " " + std::string(kHint));
        return;
    }
    // An unchanged selection is not sent again, so the service is asked once per new selection
    // rather than once a second.
    if (selected == lastSelection_) return;
    lastSelection_ = selected;
    ui.setText(In("编辑框1"), selected);
    const int pair = ui.listIndex(In("组合框1"));
    // With no valid pair, the previous translation stays in "编辑框2"; in both cases, "&#xD;"
    // entities are then removed from it.
    if (!PairQuery(pair).empty()) ui.setText(In("编辑框2"), translate(selected, pair));
    ui.setText(In("编辑框2"), RemoveAll(ui.text(In("编辑框2")), "&#xD;"));
}

void TranslationWindow::OnInsertClicked() {
    UiFacade& ui = k_.s.ui;
    EditorView& editor = k_.s.editor;
    const std::string translation = ui.text(In("编辑框2"));
    if (translation.empty()) return;
    const std::string wrapped = "（" + translation + "【Kalamo翻译】)";
    const std::string text = editor.text();
    const std::size_t start = editor.selectionStart();
    // The insertion point is the selection's start plus the length of the last translated
    // selection, moved back to a character boundary so that a two-byte character is never split.
    const std::size_t at = CharacterBoundary(text, start + lastSelection_.size());
    editor.setText(text.substr(0, at) + wrapped + text.substr(at));
    editor.focus();
    // The caret goes after the inserted text, with nothing selected.
    editor.setSelectionStart(at + wrapped.size());
    editor.setSelectionLength(0);
}

}  // namespace kalamo
