#include "support/fake_editor.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "base/gbk.h"

namespace kalamo::test {

FakeEditor::FakeEditor(Host& host) : host_(host), text_(host.initialEditorText()) {}

std::size_t FakeEditor::unitStart(std::size_t byte) const {
    std::size_t pos = 0;
    while (pos < text_.size()) {
        const std::size_t next = pos + GbkUnitAt(text_, pos).bytes;
        if (next > byte) break;
        pos = next;
    }
    return pos;
}

void FakeEditor::setText(std::string t) {
    text_ = std::move(t);
    start_ = 0;
    length_ = 0;
    host_.editorTextChanged();
}

void FakeEditor::setSelectionStart(std::size_t s) {
    start_ = unitStart(std::min(s, text_.size()));
    length_ = 0;
}

void FakeEditor::setSelectionLength(std::size_t n) {
    length_ = unitStart(start_ + std::min(n, text_.size() - start_)) - start_;
}

void FakeEditor::replaceSelection(const std::string& t) {
    if (length_ == 0 && t.empty()) return;
    text_.replace(start_, length_, t);
    start_ += t.size();
    length_ = 0;
    host_.editorTextChanged();
}

// The real widget reports a change only where the text differs from what it held.
void FakeEditor::typeOver(const std::string& t) {
    const bool same = text_.compare(start_, length_, t) == 0;
    text_.replace(start_, length_, t);
    start_ += t.size();
    length_ = 0;
    if (!same) host_.editorTextChanged();
}

void FakeEditor::deleteSelection() {
    typeOver({});
}

// Pasted text arrives through the system clipboard, which knows only one kind of line
// break: each becomes "\r\n", as the real editor stores a break the user adds. An empty
// clipboard pastes nothing, and the selection stays.
void FakeEditor::pasteClipboard() {
    const std::string clip = host_.clipboardText();
    if (clip.empty()) return;
    std::string text;
    for (std::size_t pos = 0; pos < clip.size();) {
        const GbkUnit unit = GbkUnitAt(clip, pos);
        if (unit.kind == GbkUnit::Kind::LineBreak)
            text += "\r\n";
        else
            text.append(clip, pos, unit.bytes);
        pos += unit.bytes;
    }
    typeOver(text);
}

bool FakeDecodesPicture(const std::string& bytes) {
    for (std::string_view magic :
         {std::string_view("\x89PNG\r\n\x1A\n"), std::string_view("\xFF\xD8\xFF"),
          std::string_view("BM"), std::string_view("GIF8")})
        if (bytes.size() > magic.size() && bytes.compare(0, magic.size(), magic) == 0) return true;
    return false;
}

bool FakeEditor::setBackgroundPicture(const std::string& bytes, int originX, int originY) {
    pictureGround_ = true;
    groundPicture_ = bytes;
    groundOrigin_ = {originX, originY};
    return FakeDecodesPicture(bytes);
}

}  // namespace kalamo::test
