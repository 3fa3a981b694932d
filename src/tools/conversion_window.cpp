/*
 * Shows the conversion window and converts the editor's whole text in place, with each of the two
 * buttons choosing the target form. Conversion is refused with a message while the editor is
 * disabled or the variants table is unavailable. Otherwise the text is set only when the
 * conversion changed it, and "完成" is said either way.
 */
#include "tools/conversion_window.h"

#include "core/messages.h"
#include "tools/character_conversion.h"
#include "ui/layouts/tool_window_layouts.h"

namespace kalamo {

void ConversionWindow::Open() {
    UiFacade& ui = k_.s.ui;
    if (!ui.isWindowVisible(kConversionWindow)) ui.centreWindow(kConversionWindow);
    ui.showWindow(kConversionWindow);
}

void ConversionWindow::OnToSimplifiedClicked() {
    convert(false);
}

void ConversionWindow::OnToTraditionalClicked() {
    convert(true);
}

// Without its tables nothing would change: saying "完成" then would be untrue.
void ConversionWindow::convert(bool toTraditional) {
    UiFacade& ui = k_.s.ui;
    EditorView& editor = k_.s.editor;
    if (!editor.isEnabled()) {
        Say(ui, "可能还没有开始书写呢");
        return;
    }
    if (!table_.available()) {
        Say(ui, "找不到繁简转换字表（OpenCC），文本没有改动。");
        return;
    }
    const std::string text = editor.text();
    const std::string converted = ConvertCharacters(
        text, toTraditional ? ScriptForm::Traditional : ScriptForm::Simplified, table_);
    // An unchanged text is not set again.
    if (converted != text) editor.setText(converted);
    Say(ui, "完成");
}

}  // namespace kalamo
