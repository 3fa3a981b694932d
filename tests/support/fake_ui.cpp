#include "support/fake_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <utility>

#include "base/gbk.h"

namespace kalamo::test {

namespace {

// Only one-line boxes get a cap, 32767 UTF-16 units; every other kind keeps 0, which CutToUnits
// reads as no limit. The radio group is not copied from the spec; the constructor sets it.
FakeControl FromSpec(const ControlSpec& c) {
    FakeControl f;
    f.kind = c.kind;
    f.text = c.text;
    f.visible = c.visible;
    f.enabled = c.enabled;
    f.checked = c.checked;
    f.place = c.place;
    f.readOnly = c.readOnly;
    if (c.kind == ControlKind::LineEdit) f.maxUnits = 32767;
    return f;
}

}  // namespace

// Timers go through setTimerPeriod so each one's first tick is due one period after the clock's
// start at 0.
FakeUi::FakeUi() {
    const WindowSpec& layout = MainWindowLayout();
    for (const ControlSpec& c : layout.controls) {
        controls_[c.name] = FromSpec(c);
        if (c.kind == ControlKind::Timer) setTimerPeriod(c.name, c.period);
    }
    for (const WindowSpec* other : OtherWindowLayouts()) {
        for (const ControlSpec& c : other->controls) {
            // The group is the window name plus the button's parent, so buttons under the same
            // parent in one window uncheck each other; main-window buttons get no group here, and
            // setChecked sets them alone.
            FakeControl& f = controls_[other->name + "." + c.name] = FromSpec(c);
            if (c.kind == ControlKind::RadioButton) f.radioGroup = other->name + "." + c.parent;
            if (c.kind == ControlKind::Timer) setTimerPeriod(other->name + "." + c.name, c.period);
        }
        FakeWindow& w = windows_[other->name];
        w.caption = other->caption;
        w.place = other->place;
    }
    for (const StatusPartSpec& p : layout.statusParts) {
        statusTexts_.push_back(p.text);
        statusWidths_.push_back(p.width);
    }
    // These two maps also decide which menu items exist: isMenuEnabled and isMenuChecked use at on
    // them, and canChooseMenu treats any id missing from them as a top menu.
    for (const MenuItemSpec& m : MainMenus()) {
        menuEnabled_[m.id] = true;
        menuChecked_[m.id] = false;
    }
    // The main window is filled last, shown, and already the active window because active_ starts
    // as kMainWindow.
    FakeWindow& main = windows_[kMainWindow];
    main.caption = layout.caption;
    main.place = layout.place;
    main.visible = true;
}

// An unknown name records a non-fatal failure and inserts a default control, so the test goes on
// with a blank label instead of crashing.
FakeControl& FakeUi::at(const std::string& c) {
    auto it = controls_.find(c);
    if (it == controls_.end()) {
        ADD_FAILURE() << "no control " << GbkToUtf8(c);
        return controls_[c];
    }
    return it->second;
}

// Goes through the non-const lookup, so even a read of an unknown name inserts a control and
// reports the failure.
const FakeControl& FakeUi::at(const std::string& c) const {
    return const_cast<FakeUi*>(this)->at(c);
}

// Unknown window names quietly get a default, hidden window.
FakeWindow& FakeUi::win(const std::string& w) {
    return windows_[w];
}

const FakeWindow& FakeUi::window(const std::string& w) const {
    return const_cast<FakeUi*>(this)->windows_[w];
}

std::vector<std::string> FakeUi::messageTexts() const {
    std::vector<std::string> out;
    for (const auto& m : messages_) out.push_back(m.box.text);
    return out;
}

// ASSERT_NE returns from this function when it fails, so the event is dropped rather than sent to
// a null sink.
void FakeUi::fire(const UiEvent& e) {
    ASSERT_NE(sink_, nullptr) << "no logic attached";
    sink_->handle(e);
}

// The longest window name wins, as window names may hold dots themselves.
UiEvent FakeUi::eventOf(const std::string& control, EventKind kind) const {
    // Example: with windows "a" and "a.b" known, control "a.b.c" gives window "a.b" and name "c";
    // a name with no known window prefix goes to the main window unchanged.
    std::string window = kMainWindow, name = control;
    std::size_t longest = 0;
    for (const WindowSpec* other : OtherWindowLayouts()) {
        const std::string& w = other->name;
        if (w.size() > longest && control.size() > w.size() &&
            control.compare(0, w.size(), w) == 0 && control[w.size()] == '.') {
            window = w;
            name = control.substr(w.size() + 1);
            longest = w.size();
        }
    }
    return UiEvent(window, name, kind);
}

// A shortcut's caption as the menus spell it ("F5", "Ctrl+L") against a virtual key.
std::string FakeUi::shortcutItem(int key, int modifiers) const {
    // Example: "Ctrl+L" needs kModCtrl and key 76, the byte 'L'; "F5" gives 111 + 5 = 116, the
    // Windows virtual key of F5. The first matching item in MainMenus order wins.
    for (const MenuItemSpec& m : MainMenus()) {
        std::string name = m.shortcut;
        if (name.empty()) continue;
        int wantModifiers = 0;
        if (name.rfind("Ctrl+", 0) == 0) {
            wantModifiers = kModCtrl;
            name = name.substr(5);
        }
        const int wantKey = name.size() > 1 && name[0] == 'F' ? 111 + std::stoi(name.substr(1))
                                                              : static_cast<unsigned char>(name[0]);
        if (wantKey == key && wantModifiers == modifiers) return m.id;
    }
    return {};
}

// Keys aimed at the main window pass its shortcuts first, whatever the state of their menu
// items, and a key grabbed system-wide never reaches the window at all.
void FakeUi::pressKey(const std::string& control, int key, int modifiers) {
    // A registered hotkey matches only with no modifiers, and its id is its index plus 101, the
    // same number registerHotkey handed out: the first one is 101. Keys for other windows skip
    // both checks.
    UiEvent e = eventOf(control, EventKind::KeyPress);
    if (e.window == kMainWindow) {
        for (std::size_t i = 0; i < hotkeyKeys_.size(); ++i)
            if (hotkeyKeys_[i] == key && modifiers == 0)
                return pressHotkey(static_cast<int>(i) + 101);
        const std::string item = shortcutItem(key, modifiers);
        if (!item.empty()) return fire({kMainWindow, item, EventKind::MenuChosen});
    }
    e.key = key;
    e.modifiers = modifiers;
    fire(e);
}

// A read-only box only reports the key press; its text stays and no change is fired.
void FakeUi::type(const std::string& control, const std::string& text) {
    FakeControl& box = at(control);
    if (box.readOnly) {
        pressKey(control, 229);
        return;
    }
    // The text is updated before either event is fired, so handlers of the key press already see
    // it.
    if (box.allSelected) box.text.clear();
    box.allSelected = false;
    box.text = CutToUnits(box.text + text, box.maxUnits);
    pressKey(control, 229);  // what an input method reports for composed text
    fire(eventOf(control, EventKind::TextChanged));
}

// A text with no more bytes than the limit is returned whole without a scan.
std::string FakeUi::CutToUnits(const std::string& gbk, std::size_t maxUnits) {
    if (maxUnits == 0 || gbk.size() <= maxUnits) return gbk;
    std::size_t pos = 0, units = 0;
    while (pos < gbk.size()) {
        const GbkUnit unit = GbkUnitAt(gbk, pos);
        // Example: limit 3, two one-unit characters and then a unit of 2 (a surrogate pair): 2 + 2
        // > 3 while 2 < 3, so the first two come back with "?" for the lone half. At exactly the
        // limit the text is cut there with no mark.
        if (units + unit.utf16 > maxUnits) {
            if (units < maxUnits) return gbk.substr(0, pos) + "?";  // half a surrogate pair
            break;
        }
        units += unit.utf16;
        pos += unit.bytes;
    }
    return gbk.substr(0, pos);
}

void FakeUi::chooseMenu(const std::string& item) {
    // A refused choice records a failure and fires nothing.
    if (!canChooseMenu(item)) {
        ADD_FAILURE() << "the menu item " << GbkToUtf8(item) << " cannot be chosen";
        return;
    }
    fire({kMainWindow, item, EventKind::MenuChosen});
}

// Enabled, and inside no disabled submenu.
bool FakeUi::canChooseMenu(const std::string& item) const {
    // Walks up through each item's parent menu. The item itself must be known (a missing one gives
    // false), an empty parent ends the walk with true, and the first unknown ancestor counts as a
    // top menu and also gives true.
    for (std::string id = item; !id.empty();) {
        auto enabled = menuEnabled_.find(id);
        if (enabled == menuEnabled_.end()) return id != item;  // a top menu
        if (!enabled->second) return false;
        const auto& menus = MainMenus();
        auto it = std::find_if(menus.begin(), menus.end(),
                               [&](const MenuItemSpec& m) { return m.id == id; });
        id = it == menus.end() ? std::string() : it->menu;
    }
    return true;
}

void FakeUi::activateWindow(const std::string& w) {
    // Re-activating the active window sends no second GotFocus.
    if (active_ == w) return;
    active_ = w;
    send({w, {}, EventKind::GotFocus});
}

// Clearing closed lets a later closeWindow run again.
void FakeUi::showWindow(const std::string& w) {
    win(w).visible = true;
    win(w).closed = false;
    activateWindow(w);
}

// Hiding sends no event and does not mark the window closed.
void FakeUi::hideWindow(const std::string& w) {
    win(w).visible = false;
    if (active_ == w) active_.clear();
}

void FakeUi::setText(const std::string& c, const std::string& t) {
    FakeControl& f = at(c);
    const std::string cut = CutToUnits(t, f.maxUnits);
    const bool changed = f.text != cut;
    f.text = cut;
    f.allSelected = false;
    // A multi-line box reports even an unchanged text; a one-line box only when the cut text
    // differs; other kinds never report.
    if (f.kind == ControlKind::TextEdit || (f.kind == ControlKind::LineEdit && changed))
        send(eventOf(c, EventKind::TextChanged));
}

// An edit box reports that it got the focus; the editor 编辑框1 does not.
void FakeUi::focus(const std::string& c) {
    // focused_ moves to any name, but only a LineEdit sends GotFocus.
    if (focused_ == c) return;
    focused_ = c;
    auto it = controls_.find(c);
    if (it != controls_.end() && it->second.kind == ControlKind::LineEdit)
        send(eventOf(c, EventKind::GotFocus));
}

// Changes of the FakeEditor's text always reach the logic as the main window's 编辑框1 changing, and
// are dropped when no sink is attached.
void FakeUi::editorTextChanged() {
    send({kMainWindow, "编辑框1", EventKind::TextChanged});
}

void FakeUi::pressHotkey(int id) {
    UiEvent e{kMainWindow, "标签1", EventKind::Hotkey};
    e.hotkeyId = id;
    fire(e);
}

// A box with only an OK button never takes a scripted answer. With none scripted, the failure is
// recorded and the box answers No or Cancel so the logic still takes a path.
MessageAnswer FakeUi::showMessage(const MessageBoxSpec& box) {
    MessageAnswer answer = MessageAnswer::Ok;
    if (box.buttons == MessageButtons::Ok) {
        answer = MessageAnswer::Ok;
    } else if (answers_.empty()) {
        ADD_FAILURE() << "unscripted message box: " << GbkToUtf8(box.text);
        answer = box.buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Cancel;
    } else {
        answer = answers_.front();
        answers_.pop_front();
    }
    // The box is recorded even when unscripted, with the visible always-on-top windows at that
    // moment.
    std::vector<std::string> onTop;
    for (const auto& [name, w] : windows_)
        if (w.visible && w.onTop) onTop.push_back(name);
    messages_.push_back({box, answer, onTop});
    return answer;
}

// Open and save share one answer queue and one record of dialogs.
std::optional<std::string> FakeUi::openFileDialog(const FileDialogSpec& spec) {
    return saveFileDialog(spec);
}

std::optional<std::string> FakeUi::saveFileDialog(const FileDialogSpec& spec) {
    // The spec is kept before the script is checked; a scripted nullopt stands for the person
    // cancelling.
    dialogs_.push_back(spec);
    if (files_.empty()) {
        ADD_FAILURE() << "unscripted file dialog";
        return std::nullopt;
    }
    auto answer = files_.front();
    files_.pop_front();
    return answer;
}

// A radio button is unchecked only by checking another one of its group.
void FakeUi::setChecked(const std::string& c, bool v) {
    FakeControl& f = at(c);
    if (f.radioGroup.empty()) {
        f.checked = v;
        return;
    }
    // Unchecking a grouped button is ignored; checking clears the whole group, itself included,
    // then sets it.
    if (!v) return;
    for (auto& [name, other] : controls_)
        if (other.radioGroup == f.radioGroup) other.checked = false;
    f.checked = true;
}

bool FakeUi::isMenuEnabled(const std::string& item) const {
    // at throws std::out_of_range for an item the menus lack.
    return menuEnabled_.at(item);
}
void FakeUi::setMenuEnabled(const std::string& item, bool enabled) {
    // An unknown item fails the expectation but is still added, and from then on counts as a menu
    // item.
    EXPECT_TRUE(menuEnabled_.count(item)) << "no menu item " << GbkToUtf8(item);
    menuEnabled_[item] = enabled;
}
bool FakeUi::isMenuChecked(const std::string& item) const {
    return menuChecked_.at(item);
}
void FakeUi::setMenuChecked(const std::string& item, bool checked) {
    EXPECT_TRUE(menuChecked_.count(item)) << "no menu item " << GbkToUtf8(item);
    menuChecked_[item] = checked;
}

void FakeUi::runModal(const std::string& w) {
    FakeWindow& f = win(w);
    // Only windows from OtherWindowLayouts can run modally, and not while already shown.
    const bool known = std::any_of(OtherWindowLayouts().begin(), OtherWindowLayouts().end(),
                                   [&](const WindowSpec* layout) { return layout->name == w; });
    if (!known || f.visible) {
        ADD_FAILURE() << "runModal of " << GbkToUtf8(w)
                      << (known ? ", open already" : ", no such window");
        return;
    }
    f.visible = true;
    f.closed = false;
    f.modal = true;
    modalsRun_.push_back(w);
    // The window gets GotFocus through activateWindow before the scripted action runs.
    activateWindow(w);
    if (modals_.empty()) {
        ADD_FAILURE() << "unscripted modal window: " << GbkToUtf8(w);
    } else {
        // The action is taken off the queue before it runs, so it can script or run further modals
        // that take the next entries.
        std::function<void(FakeUi&)> action = std::move(modals_.front());
        modals_.pop_front();
        action(*this);
        if (f.visible) ADD_FAILURE() << "the modal window " << GbkToUtf8(w) << " is still open";
    }
    // A window the action left open, or any window when nothing was scripted, is closed here,
    // which also sends WillBeDestroyed.
    if (f.visible) closeWindow(w);  // as its close box would
    f.modal = false;
}

void FakeUi::closeWindow(const std::string& w) {
    FakeWindow& f = win(w);
    // The closed flag keeps a handler that closes the same window again from sending a second
    // WillBeDestroyed.
    if (f.closed) return;
    f.closed = true;
    f.visible = false;
    if (active_ == w) active_.clear();
    if (sink_) sink_->handle({w, {}, EventKind::WillBeDestroyed});
    // A cancelClose made inside the handler undoes the close: the window is shown again, but
    // active_ stays cleared.
    if (!cancelled_.erase(w)) return;
    f.closed = false;
    f.visible = true;
}

void FakeUi::cancelClose(const std::string& w) {
    // Only meaningful while the closed flag is set, that is from inside the handler closeWindow
    // calls.
    EXPECT_TRUE(window(w).closed) << "cancelClose outside a close of " << GbkToUtf8(w);
    cancelled_.insert(w);
}

Size FakeUi::windowSize(const std::string& w) const {
    const Rect& r = window(w).place;
    return {r.width, r.height};
}

void FakeUi::resizeWindow(const std::string& w, const Size& s) {
    FakeWindow& f = win(w);
    // An unchanged size sends no SizeChanged.
    if (f.place.width == s.width && f.place.height == s.height) return;
    f.place.width = s.width;
    f.place.height = s.height;
    if (sink_) sink_->handle({w, {}, EventKind::SizeChanged});
}

void FakeUi::moveWindow(const std::string& w, int x, int y) {
    FakeWindow& f = win(w);
    // An unchanged position sends no Moved.
    if (f.place.x == x && f.place.y == y) return;
    f.place.x = x;
    f.place.y = y;
    if (sink_) sink_->handle({w, {}, EventKind::Moved});
}

void FakeUi::setWindowState(const std::string& w, WindowState s) {
    FakeWindow& f = win(w);
    if (f.state == s) return;
    // Maximising saves the current place and resizes to the screen's size, leaving the position
    // alone; the state is set first so a SizeChanged handler sees it.
    if (s == WindowState::Maximised) {
        restoreTo_[w] = f.place;
        f.state = s;
        resizeWindow(w, {screen.width, screen.height});
    } else {
        f.state = s;
        // Only a return to Normal restores the saved size; minimising keeps the size. The saved
        // place is kept, so a later restore uses it again.
        if (s == WindowState::Normal && restoreTo_.count(w))
            resizeWindow(w, {restoreTo_[w].width, restoreTo_[w].height});
    }
}

void FakeUi::centreWindow(const std::string& w) {
    FakeWindow& f = win(w);
    // Example: screen 1920 wide at x 0, window 990 wide, gives x = 465. No Moved event is sent.
    f.place.x = screen.x + (screen.width - f.place.width) / 2;
    f.place.y = screen.y + (screen.height - f.place.height) / 2;
}

void FakeUi::beginSystemResize(const std::string& w, ResizeEdge edge) {
    // Recorded as "resize <window> <edge as a number>".
    systemCommands_.push_back("resize " + w + " " + std::to_string(static_cast<int>(edge)));
}

int FakeUi::registerHotkey(int virtualKey) {
    hotkeyKeys_.push_back(virtualKey);
    // Ids start at 101 and follow registration order, which pressKey relies on to turn a key back
    // into its id.
    return static_cast<int>(hotkeyKeys_.size()) + 100;
}

bool FakeUi::startProcess(const std::string& program, const std::vector<std::string>& args) {
    std::string line = program;
    // Always succeeds; the program and its arguments are kept as one line joined by spaces.
    for (const auto& a : args) line += " " + a;
    processes_.push_back(line);
    return true;
}

bool FakeUi::printText(const std::string& gbk) {
    // The cancel flag lasts for one print only, and a cancelled text is not recorded.
    if (std::exchange(cancelPrint_, false)) return false;
    printed_.push_back(gbk);
    return true;
}

void FakeUi::focusEditor() {
    focus("编辑框1");
}

std::string FakeUi::initialEditorText() const {
    // The editor starts with the text the layout gives 编辑框1.
    return FindControl(MainWindowLayout(), "编辑框1")->text;
}

bool FakeUi::startRecording() {
    audioCalls_.push_back("record");
    captured_ = false;
    // Recording starts only when audioDevice is set; any earlier capture is dropped either way.
    recording_ = audioDevice;
    return recording_;
}

void FakeUi::stopRecording() {
    audioCalls_.push_back("stop");
    // A capture exists only if a recording was running when stopped.
    captured_ = recording_;
    recording_ = false;
}

// Answers as the Qt recorder does: a missing folder is told apart, the capture stays until saved.
RecordingSave FakeUi::saveRecording(const std::string& path) {
    // The folder is checked on the absolute path, so a relative path is judged against the current
    // directory.
    if (!captured_) return RecordingSave::NothingCaptured;
    if (!std::filesystem::is_directory(std::filesystem::absolute(path).parent_path()))
        return RecordingSave::NoFolder;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << capturedWav;
    out.close();
    // A failed write keeps the capture for another try; success clears it, so a second save
    // answers NothingCaptured.
    if (!out) return RecordingSave::NotWritten;
    captured_ = false;
    return RecordingSave::Saved;
}

bool FakeUi::openAudio(const std::string& path) {
    // Any open file is closed first, and logged as closed, even when the new one is refused.
    closeAudio();
    std::ifstream in(path, std::ios::binary);
    char head[12] = {};
    // A file shorter than 12 bytes, or without "RIFF" at 0 and "WAVE" at 8, is refused; the
    // default capturedWav passes.
    if (!in.read(head, sizeof head) || std::string(head, 4) != "RIFF" ||
        std::string(head + 8, 4) != "WAVE")
        return false;
    audioCalls_.push_back("open " + path);
    audioPath_ = path;
    return true;
}

// Without an open file nothing is logged.
void FakeUi::playAudio() {
    if (!audioPath_.empty()) audioCalls_.push_back("play");
}

void FakeUi::pauseAudio() {
    if (!audioPath_.empty()) audioCalls_.push_back("pause");
}

void FakeUi::closeAudio() {
    if (audioPath_.empty()) return;
    audioCalls_.push_back("close");
    audioPath_.clear();
}

// A control never given a picture answers None.
BuiltInPicture FakeUi::picture(const std::string& control) const {
    auto it = pictures_.find(control);
    return it == pictures_.end() ? BuiltInPicture::None : it->second;
}

// Background pictures.
bool FakeUi::setWindowBackgroundPicture(const std::string& w, const std::string& bytes) {
    // Bytes that do not decode clear the window's picture, so hasWindowBackgroundPicture turns
    // false.
    const bool decoded = FakeDecodesPicture(bytes);
    win(w).picture = decoded ? bytes : std::string();
    return decoded;
}

// Themes and pictures.

namespace {

// A state with no colour of its own falls back to the button's Normal colour, then to 0.
Colour StateColour(const std::map<std::pair<std::string, ButtonState>, Colour>& colours,
                   const std::string& button, ButtonState state) {
    auto it = colours.find({button, state});
    if (it == colours.end()) it = colours.find({button, ButtonState::Normal});
    return it == colours.end() ? 0 : it->second;
}

}  // namespace

// at is called only to flag an unknown button.
void FakeUi::setStateBackColour(const std::string& b, ButtonState s, Colour c) {
    at(b);
    stateFills_[{b, s}] = c;
}

void FakeUi::setStateTextColour(const std::string& b, ButtonState s, Colour c) {
    at(b);
    stateInks_[{b, s}] = c;
}

Colour FakeUi::stateBackColour(const std::string& b, ButtonState s) const {
    at(b);
    return StateColour(stateFills_, b, s);
}

Colour FakeUi::stateTextColour(const std::string& b, ButtonState s) const {
    at(b);
    return StateColour(stateInks_, b, s);
}

// Refused bytes clear the stored bytes and set the picture to None.
bool FakeUi::setPictureBytes(const std::string& control, const std::string& bytes) {
    at(control);
    const bool shown = FakeDecodesPicture(bytes);
    pictureBytes_[control] = shown ? bytes : std::string();
    pictures_[control] = shown ? BuiltInPicture::Custom : BuiltInPicture::None;
    return shown;
}

// Data given to any other kind of control is silently ignored.
void FakeUi::setChartData(const std::string& control, const ChartData& data) {
    FakeControl& c = at(control);
    if (c.kind == ControlKind::ProgressBar || c.kind == ControlKind::BarChart ||
        c.kind == ControlKind::DayCalendar)
        c.chart = data;
}

std::string FakeUi::pictureBytes(const std::string& control) const {
    auto it = pictureBytes_.find(control);
    return it == pictureBytes_.end() ? std::string() : it->second;
}

// A negative wait counts as 0. The watch runs before the clock moves.
void FakeUi::wait(int milliseconds) {
    if (waitWatch_) waitWatch_(milliseconds);
    const long long end = elapsedMs_ + std::max(milliseconds, 0);
    for (;;) {
        const std::string* next = nullptr;
        // The earliest due timer within the wait ticks next; on equal times the first name in map
        // order wins, and a period of 0 or less never ticks.
        for (const auto& [timer, period] : timers_)
            if (period > 0 && due_[timer] <= end && (!next || due_[timer] < due_[*next]))
                next = &timer;
        if (!next) break;
        const std::string timer = *next;
        // The clock sits at each tick's moment while it is handled, so a handler's setTimerPeriod
        // counts from there. Example: A every 100 and B every 250, wait(300) from 0, ticks A at
        // 100 and 200, B at 250, A at 300.
        elapsedMs_ = due_[timer];
        due_[timer] += timers_[timer];
        if (sink_) sink_->handle(eventOf(timer, EventKind::TimerTick));
    }
    elapsedMs_ = end;
}

}  // namespace kalamo::test
