/*
 * Answers for controls not made yet, from their spec plus whatever was set on them, keyed by
 * control name in states_. Setters record into the State only for control kinds they can stand in
 * for, and return false otherwise. A kept field overrides the spec's initial value in the matching
 * getter. Tab pages are found by scanning spec_ in order, so a page's index is its rank among its
 * tab control's pages.
 */
#include "ui/qt/pending_controls.h"

#include "ui/qt/colour_picker_button.h"
#include "ui/qt/qt_text.h"

namespace kalamo {

namespace {

// A colour as the picker keeps it: through QColor, as a made picker would.
Colour AsKept(Colour colour) {
    return ColourOf(QColorOf(colour));
}

}  // namespace

const PendingControls::State* PendingControls::state(const std::string& control) const {
    auto it = states_.find(control);
    return it == states_.end() ? nullptr : &it->second;
}

bool PendingControls::setLabelText(const ControlSpec& label, const std::string& gbk) {
    if (label.kind != ControlKind::Label && label.kind != ControlKind::TransparentLabel)
        return false;
    states_[label.name].text = gbk;
    return true;
}

std::optional<bool> PendingControls::checked(const ControlSpec& box) const {
    if (box.kind == ControlKind::RadioButton) return std::nullopt;  // they uncheck each other
    // Kinds other than check boxes and radio buttons read as unchecked instead of unanswered.
    if (box.kind != ControlKind::CheckBox) return false;
    const State* s = state(box.name);
    return s && s->checked ? *s->checked : box.checked;
}

bool PendingControls::setChecked(const ControlSpec& box, bool checked) {
    if (box.kind != ControlKind::CheckBox) return false;
    states_[box.name].checked = checked;
    return true;
}

std::optional<int> PendingControls::listIndex(const ControlSpec& list) const {
    // A tab control answers with its selected page, list rows cannot be answered, and every other
    // kind that is not a drop-down list reads -1.
    if (list.kind == ControlKind::TabControl) return selectedPage(list);
    if (list.kind == ControlKind::ListRows) return std::nullopt;
    if (list.kind != ControlKind::DropDownList) return -1;
    const State* s = state(list.name);
    if (s && s->listIndex) return *s->listIndex;
    // An untouched drop-down list shows its first entry, or -1 when it has no entries.
    return list.entries.empty() ? -1 : 0;
}

// A list takes an index it holds; any other leaves nothing chosen.
bool PendingControls::setListIndex(const ControlSpec& list, int index) {
    if (list.kind != ControlKind::DropDownList) return false;
    const bool held = index >= 0 && index < static_cast<int>(list.entries.size());
    // For example, index 3 on a two-entry list is stored as -1, and the call still succeeds.
    states_[list.name].listIndex = held ? index : -1;
    return true;
}

std::optional<Colour> PendingControls::pickerColour(const ControlSpec& picker) const {
    // Any kind other than a picker reads as colour 0.
    if (picker.kind != ControlKind::ColourPicker) return 0;
    const State* s = state(picker.name);
    // An untouched picker reads its button's first colour, passed through QColor like a kept
    // colour.
    return s && s->colour ? *s->colour : ColourOf(QColor(ColourPickerButton::kFirstColour));
}

bool PendingControls::setPickerColour(const ControlSpec& picker, Colour colour) {
    if (picker.kind != ControlKind::ColourPicker) return false;
    states_[picker.name].colour = AsKept(colour);
    return true;
}

bool PendingControls::setBackColour(const ControlSpec& control, Colour colour) {
    if (control.kind == ControlKind::TextEdit) return false;  // its editor view keeps it
    states_[control.name].back = colour;
    return true;
}

bool PendingControls::setTextColour(const ControlSpec& control, Colour colour) {
    if (control.kind == ControlKind::TextEdit) return false;
    states_[control.name].ink = colour;
    return true;
}

bool PendingControls::setStateColour(const ControlSpec& button, ButtonState state, bool fill,
                                     Colour colour) {
    if (button.kind != ControlKind::Button && button.kind != ControlKind::ColourPicker)
        return false;
    // Colours are keyed by the pair of state and fill, so the fill and the ink of one state are
    // kept as two entries, and a repeated set overwrites its entry.
    states_[button.name].stateColours[{state, fill}] = colour;
    return true;
}

bool PendingControls::shown(const ControlSpec& control) const {
    const State* s = state(control.name);
    return s && s->shown ? *s->shown : control.visible;
}

// Hiding the page shown would make the tabs choose another: the made tabs decide that.
bool PendingControls::setShown(const ControlSpec& control, bool shown) {
    if (control.kind == ControlKind::TabPage && !shown) {
        const ControlSpec* tabs = FindControl(spec_, control.parent);
        const std::optional<int> selected = tabs ? selectedPage(*tabs) : std::nullopt;
        // Hiding is refused when the parent tab control is not found, its selection is unanswered,
        // or this page is the selected one.
        if (!selected || page(*tabs, *selected) == &control) return false;
    }
    states_[control.name].shown = shown;
    return true;
}

std::optional<int> PendingControls::selectedPage(const ControlSpec& tabs) const {
    if (tabs.kind != ControlKind::TabControl) return std::nullopt;
    const State* s = state(tabs.name);
    if (s && s->page) return *s->page;
    // Tabs whose first page starts hidden have chosen another one themselves.
    for (int i = 0; const ControlSpec* p = page(tabs, i); ++i)
        if (!p->visible) return std::nullopt;
    // When every page is visible the first is selected; a tab control with no pages answers -1.
    return page(tabs, 0) ? 0 : -1;
}

// A hidden page cannot be selected.
bool PendingControls::selectPage(const ControlSpec& tabs, int index) {
    if (tabs.kind != ControlKind::TabControl) return false;
    const ControlSpec* chosen = page(tabs, index);
    // An index with no page, or with a hidden page, is ignored but still reported as handled, so
    // the caller makes no controls for it.
    if (!chosen || !shown(*chosen)) return true;
    states_[tabs.name].page = index;
    return true;
}

const ControlSpec* PendingControls::page(const ControlSpec& tabs, int index) const {
    int n = 0;
    for (const ControlSpec& c : spec_.controls) {
        if (c.kind != ControlKind::TabPage || c.parent != tabs.name) continue;
        // n counts only this tab control's pages, so index 0 is its first page wherever that page
        // sits in the list.
        if (n++ == index) return &c;
    }
    return nullptr;
}

}  // namespace kalamo
