/*
 * Implements the UI facade over Qt: it builds the main window, its menus, shortcuts and
 * system-wide hotkey filter, and one LayoutWindow per other layout, all sending their events
 * through relay_. Control calls take a "window.control" name, which resolve splits to find the
 * owning window, or the main window when no window name matches. Shared window state sits in sets
 * and maps keyed by window: windows hidden along with the minimised main window, windows pinned on
 * top, opacities, draggers, and the picture shown in each control. Sound, printing and audio go
 * through the media module, and each device is created on first use.
 */
#include "ui/qt/qt_ui_facade.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <utility>

#include "base/gbk.h"
#include "ui/colour_contrast.h"
#include "ui/qt/button_colours.h"
#include "ui/qt/chart_data_holder.h"
#include "ui/qt/control_properties.h"
#include "ui/qt/main_window_widget.h"
#include "ui/qt/media_module.h"
#include "ui/qt/menu_set.h"
#include "ui/qt/picture_decoder.h"
#include "ui/qt/picture_fitter.h"
#include "ui/qt/qt_editor_view.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/status_parts.h"
#include "ui/qt/virtual_key.h"
#include "ui/qt/window_dragger.h"
#include "ui/qt/window_shortcuts.h"
#include "ui/qt/x11_hotkey_filter.h"

// Outside any namespace, as Qt's resource macro requires; a static library's resources
// are otherwise left out by the linker.
static void InitKalamoResources() {
    Q_INIT_RESOURCE(resources);
}

namespace kalamo {
namespace {

// Bytes that are valid UTF-8 are decoded as a native path, and any other bytes are decoded as GBK.
QString ArgumentOf(const std::string& bytes) {
    // Arguments are native paths; a GBK text among them is decoded as such.
    return IsValidUtf8(bytes) ? QStringFromNative(bytes) : QStringFromGbk(bytes);
}

}  // namespace

QtUiFacade::QtUiFacade() {
    // Registers the resource data before any widget or picture is built.
    InitKalamoResources();
    menus_ = std::make_unique<MenuSet>(MainMenus(), kMainWindow, relay_);
    main_ = std::make_unique<MainWindowWidget>(relay_);
    windows_[kMainWindow] = main_.get();
    // Needs both the main window and the menus, so it is built after them.
    shortcuts_ = new WindowShortcuts(*main_, *menus_, kMainWindow,
                                     MainWindowWidget::HotkeyReceiverName(), relay_);
    // Control key events are first tested against the window shortcuts; the lambda reads
    // shortcuts_ when a key arrives, not when it is set.
    main_->controlEvents().setShortcutTest(
        [this](const QKeyEvent& key) { return shortcuts_->takes(key); });
    // A system-wide key must not reach the logic behind a modal window or message box: it
    // could end writing while a save waits for its password.
    hotkeys_ = std::make_unique<X11HotkeyFilter>([this](int id) {
        if (QApplication::activeModalWidget()) return;
        // The hotkey reaches the logic as an event for the main window's hotkey receiver, carrying
        // the id the filter returned at registration.
        UiEvent e(kMainWindow, MainWindowWidget::HotkeyReceiverName(), EventKind::Hotkey);
        e.hotkeyId = id;
        relay_.send(e);
    });
    // Each other window is added through addWindow, so a layout whose name is already taken is
    // skipped.
    for (const WindowSpec* spec : OtherWindowLayouts()) addWindow(*spec);
    // Minimising and restoring the main window hides or restores the windows over it.
    QObject::connect(main_.get(), &MainWindowWidget::minimisedChanged,
                     [this](bool minimised) { followMainWindow(minimised); });
}

QtUiFacade::~QtUiFacade() = default;

QtEditorView& QtUiFacade::editor() const {
    return main_->editor();
}

void QtUiFacade::addWindow(const WindowSpec& spec) {
    // The first window of a name wins; the main window's name is taken before any other window is
    // added.
    if (windows_.count(spec.name)) return;
    // others_ owns the windows, while windows_ only points to them and to the main window.
    others_.push_back(
        std::make_unique<LayoutWindow>(spec, relay_, LayoutWindow::Controls::OnFirstUse));
    windows_[spec.name] = others_.back().get();
}

void QtUiFacade::setPresenter(MessagePresenter* presenter) {
    // A null presenter brings back the built-in one, so presenter_ is never null.
    presenter_ = presenter ? presenter : &realPresenter_;
}

LayoutWindow* QtUiFacade::window(const std::string& name) const {
    auto it = windows_.find(name);
    // Null for an unknown name; every caller checks for it before use.
    return it == windows_.end() ? nullptr : it->second;
}

// "window.control" names a control of another window; window captions may hold dots
// themselves, so the longest known window name wins.
QtUiFacade::Target QtUiFacade::resolve(const std::string& name) const {
    // With no matching window prefix, the whole name is a control of the main window.
    Target found{main_.get(), name};
    std::size_t longest = 0;
    for (const auto& [windowName, w] : windows_) {
        // The main window and any name no longer than the best match so far are skipped, so only a
        // longer window name can replace the current result.
        if (w == main_.get() || windowName.size() <= longest) continue;
        // The name must run past the window name with a dot right after it. With windows "Find"
        // and "Find.Opts", "Find.Opts.Box" resolves to window "Find.Opts" and control "Box", while
        // "Finder.x" matches neither.
        if (name.size() > windowName.size() &&
            name.compare(0, windowName.size(), windowName) == 0 && name[windowName.size()] == '.') {
            found = {w, name.substr(windowName.size() + 1)};
            longest = windowName.size();
        }
    }
    return found;
}

MessageAnswer QtUiFacade::showMessage(const MessageBoxSpec& box) {
    return presenter_->ask(box);
}

std::optional<std::string> QtUiFacade::openFileDialog(const FileDialogSpec& spec) {
    // false asks for an open dialog and true for a save dialog.
    return presenter_->chooseFile(spec, false);
}

std::optional<std::string> QtUiFacade::saveFileDialog(const FileDialogSpec& spec) {
    return presenter_->chooseFile(spec, true);
}

std::string QtUiFacade::text(const std::string& control) const {
    // Like every control accessor below, the name is split by resolve and the call is passed to
    // the window that owns the control.
    const Target t = resolve(control);
    return t.window->text(t.control);
}

void QtUiFacade::setText(const std::string& control, const std::string& text) {
    const Target t = resolve(control);
    t.window->setText(t.control, text);
}

bool QtUiFacade::isVisible(const std::string& control) const {
    const Target t = resolve(control);
    return t.window->isControlVisible(t.control);
}

void QtUiFacade::setVisible(const std::string& control, bool visible) {
    const Target t = resolve(control);
    t.window->setControlVisible(t.control, visible);
}

bool QtUiFacade::isEnabled(const std::string& control) const {
    const Target t = resolve(control);
    return t.window->isControlEnabled(t.control);
}

void QtUiFacade::setEnabled(const std::string& control, bool enabled) {
    const Target t = resolve(control);
    t.window->setControlEnabled(t.control, enabled);
}

bool QtUiFacade::isChecked(const std::string& control) const {
    const Target t = resolve(control);
    return t.window->isChecked(t.control);
}

void QtUiFacade::setChecked(const std::string& control, bool checked) {
    const Target t = resolve(control);
    t.window->setChecked(t.control, checked);
}

int QtUiFacade::listIndex(const std::string& control) const {
    const Target t = resolve(control);
    return t.window->listIndex(t.control);
}

void QtUiFacade::setListIndex(const std::string& control, int index) {
    const Target t = resolve(control);
    t.window->setListIndex(t.control, index);
}

Colour QtUiFacade::pickerColour(const std::string& control) const {
    const Target t = resolve(control);
    return t.window->pickerColour(t.control);
}

void QtUiFacade::setPickerColour(const std::string& control, Colour colour) {
    const Target t = resolve(control);
    t.window->setPickerColour(t.control, colour);
}

Colour QtUiFacade::textColour(const std::string& control) const {
    const Target t = resolve(control);
    return t.window->textColour(t.control);
}

void QtUiFacade::setTextColour(const std::string& control, Colour colour) {
    const Target t = resolve(control);
    t.window->setTextColour(t.control, colour);
}

void QtUiFacade::setBackColour(const std::string& control, Colour colour) {
    // The menu painter is not a control of any window: its colour goes to the menu set instead.
    if (control == MainWindowWidget::MenuPainterName()) return menus_->setColours(colour);
    const Target t = resolve(control);
    t.window->setBackColour(t.control, colour);
}

Rect QtUiFacade::geometry(const std::string& control) const {
    const Target t = resolve(control);
    return t.window->place(t.control);
}

void QtUiFacade::setGeometry(const std::string& control, const Rect& place) {
    const Target t = resolve(control);
    t.window->setPlace(t.control, place);
}

void QtUiFacade::focus(const std::string& control) {
    const Target t = resolve(control);
    // An unknown control has no widget, and then nothing gets the focus.
    if (QWidget* w = t.window->widget(t.control)) w->setFocus(Qt::OtherFocusReason);
}

void QtUiFacade::selectAllText(const std::string& control) {
    const Target t = resolve(control);
    // An editor view takes precedence; otherwise only a line edit selects its text, and any other
    // widget is left as it is.
    if (QtEditorView* view = t.window->editorView(t.control)) return view->selectAll();
    if (auto* box = qobject_cast<QLineEdit*>(t.window->widget(t.control))) box->selectAll();
}

void QtUiFacade::selectTabPage(const std::string& tabControl, int page) {
    const Target t = resolve(tabControl);
    t.window->selectTabPage(t.control, page);
}

int QtUiFacade::selectedTabPage(const std::string& tabControl) const {
    const Target t = resolve(tabControl);
    return t.window->selectedTabPage(t.control);
}

std::string QtUiFacade::statusText(int part) const {
    // Without a status bar, status texts read as empty and widths as 0, and setting them does
    // nothing.
    StatusParts* parts = main_->statusParts();
    return parts ? parts->text(part) : std::string();
}

void QtUiFacade::setStatusText(int part, const std::string& text) {
    if (StatusParts* parts = main_->statusParts()) parts->setText(part, text);
}

int QtUiFacade::statusWidth(int part) const {
    StatusParts* parts = main_->statusParts();
    return parts ? parts->width(part) : 0;
}

void QtUiFacade::setStatusWidth(int part, int width) {
    if (StatusParts* parts = main_->statusParts()) parts->setWidth(part, width);
}

bool QtUiFacade::isMenuEnabled(const std::string& item) const {
    return menus_->isEnabled(item);
}

void QtUiFacade::setMenuEnabled(const std::string& item, bool enabled) {
    menus_->setEnabled(item, enabled);
}

bool QtUiFacade::isMenuChecked(const std::string& item) const {
    return menus_->isChecked(item);
}

void QtUiFacade::setMenuChecked(const std::string& item, bool checked) {
    menus_->setChecked(item, checked);
}

void QtUiFacade::popupMenu(const std::string& menu) {
    // The menu opens at the mouse pointer.
    menus_->popup(menu, QCursor::pos());
}

// A tool window stays above the main window, so that a click into the editor does not bury
// a find window the person goes on using.
void QtUiFacade::showWindow(const std::string& name) {
    if (LayoutWindow* w = window(name)) {
        // A window shown on request no longer counts as hidden with the main window, so restoring
        // the main window will not show it again.
        hiddenWithMain_.erase(w);
        // The flags are set before show(), since changing a window flag hides a visible window and
        // show() brings it back.
        if (w != main_.get()) keepAboveMain(*w);
        w->show();
        w->raise();
        // Without a window manager to keep them there, the windows over the main window
        // are raised with it.
        if (w == main_.get())
            for (const auto& other : others_)
                if (other->isVisible()) other->raise();
        // Activation comes last, after the raises above, so the window asked for gets the focus.
        w->activateWindow();
    }
}

void QtUiFacade::hideWindow(const std::string& name) {
    if (LayoutWindow* w = window(name)) {
        // A window hidden on request stays hidden when the main window is restored.
        hiddenWithMain_.erase(w);
        w->hide();
    }
}

// The windows shown over the main window go with it when it is minimised and come back with
// it, as owned windows do; a modal one stays, since it is what the program waits for.
void QtUiFacade::followMainWindow(bool minimised) {
    if (!minimised) {
        // The set is taken out and cleared in one step, so it is empty once the main window is
        // back.
        const std::set<LayoutWindow*> back = std::exchange(hiddenWithMain_, {});
        for (LayoutWindow* w : back) w->show();
        return;
    }
    for (const auto& w : others_) {
        // Windows already hidden are skipped, so a window closed before the minimise stays closed
        // afterwards.
        if (!w->isVisible() || w->isModal()) continue;
        hiddenWithMain_.insert(w.get());
        w->hide();
    }
}

// A window gone with the minimised main window is still open: what it holds stays as it is.
bool QtUiFacade::isWindowVisible(const std::string& name) const {
    LayoutWindow* w = window(name);
    // Counts a window that went with the minimised main window as still open.
    return w && (w->isVisible() || hiddenWithMain_.count(w));
}

// What QDialog::exec does, for a window that is not a dialog: application-modal, and a local
// event loop that sleeps in the event dispatcher until the window is hidden. The loop also
// ends when the program quits (the main window closed for good).
void QtUiFacade::runModal(const std::string& name) {
    LayoutWindow* w = window(name);
    // Returns at once for an unknown name, the main window, or a window already shown, so no
    // second loop runs for the same window.
    if (!w || w == main_.get() || w->isVisible()) return;
    QEventLoop loop;
    // Hiding the window, by any means, ends the loop.
    QObject::connect(w, &LayoutWindow::hidden, &loop, &QEventLoop::quit);
    w->setWindowModality(Qt::ApplicationModal);
    keepAboveMain(*w);
    showWindow(name);
    // activateWindow does nothing while the main window, its transient parent, is active.
    if (QWindow* handle = w->windowHandle()) handle->requestActivate();
    // The loop runs only if the window really became visible; otherwise the hidden signal would
    // never come and the loop would not end.
    if (w->isVisible()) loop.exec(QEventLoop::DialogExec);
    // Once the loop ends, the window is disconnected, hidden if the loop ended some other way (the
    // program quitting), and made non-modal again, so later plain shows are not modal.
    QObject::disconnect(w, &LayoutWindow::hidden, &loop, &QEventLoop::quit);
    if (w->isVisible()) w->hide();
    w->setWindowModality(Qt::NonModal);
}

// A modal window hidden behind the main window (always on top, say) would leave the program
// looking frozen: every other window stays above the main window as its transient.
void QtUiFacade::keepAboveMain(LayoutWindow& w) const {
    // A window stays on top when the main window does or when it was pinned with setAlwaysOnTop.
    const bool onTop =
        main_->windowFlags().testFlag(Qt::WindowStaysOnTopHint) || pinnedOnTop_.count(&w);
    // The flag is changed only when it differs, since a change hides a visible window.
    if (w.windowFlags().testFlag(Qt::WindowStaysOnTopHint) != onTop)
        w.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    // Before the main window has a native window there is no parent to give; the next showWindow
    // or runModal tries again.
    if (!main_->windowHandle()) return;
    w.winId();  // makes the native window, which holds the transient parent
    if (QWindow* handle = w.windowHandle()) handle->setTransientParent(main_->windowHandle());
}

void QtUiFacade::closeWindow(const std::string& name) {
    // close() may be refused; then the window stays in the set and comes back with the main
    // window.
    if (LayoutWindow* w = window(name); w && w->close()) hiddenWithMain_.erase(w);
}

void QtUiFacade::cancelClose(const std::string& name) {
    if (LayoutWindow* w = window(name)) w->cancelClose();
}

std::string QtUiFacade::windowCaption(const std::string& name) const {
    LayoutWindow* w = window(name);
    // Captions pass through as GBK; an unknown window gives an empty caption.
    return w ? GbkFromQString(w->windowTitle()) : std::string();
}

void QtUiFacade::setWindowCaption(const std::string& name, const std::string& caption) {
    if (LayoutWindow* w = window(name)) w->setWindowTitle(QStringFromGbk(caption));
}

Size QtUiFacade::windowSize(const std::string& name) const {
    LayoutWindow* w = window(name);
    // An unknown window gives a default Size, and windowGeometry below a default Rect.
    return w ? Size{w->width(), w->height()} : Size{};
}

void QtUiFacade::resizeWindow(const std::string& name, const Size& size) {
    if (LayoutWindow* w = window(name)) {
        w->resize(size.width, size.height);
        // reportPlace is called after each resize, move and centring here.
        w->reportPlace();
    }
}

Rect QtUiFacade::windowGeometry(const std::string& name) const {
    LayoutWindow* w = window(name);
    return w ? Rect{w->x(), w->y(), w->width(), w->height()} : Rect{};
}

void QtUiFacade::moveWindow(const std::string& name, int x, int y) {
    if (LayoutWindow* w = window(name)) {
        w->move(x, y);
        w->reportPlace();
    }
}

WindowState QtUiFacade::windowState(const std::string& name) const {
    LayoutWindow* w = window(name);
    if (!w) return WindowState::Normal;
    if (w->isMinimized()) return WindowState::Minimised;
    if (w->isMaximized()) return WindowState::Maximised;
    return WindowState::Normal;
}

void QtUiFacade::setWindowState(const std::string& name, WindowState state) {
    LayoutWindow* w = window(name);
    if (!w) return;
    // Only the minimised and maximised bits are cleared; the other state bits are kept, and Normal
    // leaves both cleared.
    Qt::WindowStates states = w->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (state == WindowState::Minimised) states |= Qt::WindowMinimized;
    if (state == WindowState::Maximised) states |= Qt::WindowMaximized;
    w->setWindowState(states);
}

void QtUiFacade::centreWindow(const std::string& name) {
    LayoutWindow* w = window(name);
    if (!w) return;
    // A window not yet on a screen is centred on the primary screen; with no screen at all it
    // stays where it is.
    QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // On an available area of 1920x1040 at (0,0), center() is (959,519), so an 800x600 window
    // moves to (559,219).
    w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
    w->reportPlace();
}

Rect QtUiFacade::screenArea(const std::string& name) const {
    LayoutWindow* w = window(name);
    // An unknown name also falls back to the primary screen.
    QScreen* screen = w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QRect area = screen->availableGeometry();
    return {area.x(), area.y(), area.width(), area.height()};
}

bool QtUiFacade::isAlwaysOnTop(const std::string& name) const {
    LayoutWindow* w = window(name);
    return w && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

// QWidget::setWindowFlags would hide the window; the native window takes the new flag as it
// stands, keeping its visibility, opacity and background.
void QtUiFacade::setAlwaysOnTop(const std::string& name, bool onTop) {
    LayoutWindow* w = window(name);
    if (!w) return;
    // Only other windows are pinned; the main window's own flag is read by keepAboveMain, so other
    // windows follow it the next time they are shown.
    if (w != main_.get()) {
        if (onTop)
            pinnedOnTop_.insert(w);
        else
            pinnedOnTop_.erase(w);
    }
    Qt::WindowFlags flags = w->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    // An unchanged flag needs no work.
    if (flags == w->windowFlags()) return;
    // With a native window, the widget's record of the flags and the native window are both
    // updated in place; without one, setWindowFlags only sets the flags that the window is created
    // with later.
    if (QWindow* handle = w->windowHandle()) {
        w->overrideWindowFlags(flags);
        handle->setFlags(flags);
    } else {
        w->setWindowFlags(flags);
    }
}

int QtUiFacade::windowOpacity(const std::string& name) const {
    auto it = opacity_.find(window(name));
    // A window never given an opacity, and any unknown name, reads as 255.
    return it == opacity_.end() ? 255 : it->second;
}

void QtUiFacade::setWindowOpacity(const std::string& name, int alpha) {
    LayoutWindow* w = window(name);
    if (!w) return;
    // Out-of-range values are clamped: 300 gives 255 and -5 gives 0; 128 gives a window opacity of
    // about 0.502.
    alpha = std::clamp(alpha, 0, 255);
    opacity_[w] = alpha;
    w->setWindowOpacity(alpha / 255.0);
}

Colour QtUiFacade::windowBackground(const std::string& name) const {
    LayoutWindow* w = window(name);
    // An unknown window reads as 0.
    return w ? ColourOf(w->palette().color(QPalette::Window)) : 0;
}

void QtUiFacade::setWindowBackground(const std::string& name, Colour colour) {
    LayoutWindow* w = window(name);
    if (!w) return;
    // Texts that no one has given a colour of their own stay readable on the new ground.
    const QColor ground = QColorOf(colour);
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, ground);
    // The default text colour comes from ReadableInk for the new ground, with black passed as the
    // ink.
    palette.setColor(QPalette::WindowText, QColorOf(ReadableInk(colour, Rgb(0, 0, 0))));
    w->setPalette(palette);
    // Without auto-fill the widget would not paint its palette's Window colour.
    w->setAutoFillBackground(true);
}

WindowDragger& QtUiFacade::dragger(LayoutWindow& w) {
    // The map slot is taken by reference, so the dragger made on first use is stored in it and
    // later calls reuse it.
    WindowDragger*& d = draggers_[&w];
    if (!d) d = new WindowDragger(w);
    return *d;
}

void QtUiFacade::beginSystemMove(const std::string& name) {
    if (LayoutWindow* w = window(name)) dragger(*w).beginMove();
}

void QtUiFacade::beginSystemResize(const std::string& name, ResizeEdge edge) {
    if (LayoutWindow* w = window(name)) dragger(*w).beginResize(edge);
}

int QtUiFacade::timerPeriod(const std::string& timer) const {
    const Target t = resolve(timer);
    return t.window->timerPeriod(t.control);
}

void QtUiFacade::setTimerPeriod(const std::string& timer, int milliseconds) {
    const Target t = resolve(timer);
    t.window->setTimerPeriod(t.control, milliseconds);
}

void QtUiFacade::sendTray(int reason) const {
    // The int is Qt's activation reason; any other reason, such as a middle click, sends nothing.
    switch (static_cast<QSystemTrayIcon::ActivationReason>(reason)) {
        case QSystemTrayIcon::Trigger:
            relay_.send({kMainWindow, {}, EventKind::TrayLeftClick});
            break;
        case QSystemTrayIcon::Context:
            relay_.send({kMainWindow, {}, EventKind::TrayRightClick});
            break;
        case QSystemTrayIcon::DoubleClick:
            relay_.send({kMainWindow, {}, EventKind::TrayDoubleClick});
            break;
        default:
            break;
    }
}

// Without a system tray there is no icon, and nothing to report.
void QtUiFacade::setTrayIcon(const std::string& tip) {
    if (!QSystemTrayIcon::isSystemTrayAvailable()) return;
    // The icon is made and connected only once; later calls only change the tooltip and show it
    // again. The main window is the connection's context object.
    if (!tray_) {
        tray_ = std::make_unique<QSystemTrayIcon>(main_->windowIcon());
        QObject::connect(tray_.get(), &QSystemTrayIcon::activated, main_.get(),
                         [this](QSystemTrayIcon::ActivationReason reason) { sendTray(reason); });
    }
    tray_->setToolTip(QStringFromGbk(tip));
    tray_->show();
}

void QtUiFacade::removeTrayIcon() {
    // Destroying the icon removes it; hasTrayIcon is false from then on.
    tray_.reset();
}

bool QtUiFacade::hasTrayIcon() const {
    return tray_ && tray_->isVisible();
}

int QtUiFacade::registerHotkey(int virtualKey) {
    const X11HotkeyFilter::Registration r = hotkeys_->registerHotkey(virtualKey);
    const int key = QtKeyOfVirtualKey(virtualKey);
    // When the key could not be taken system-wide but has a Qt key, it is added as a main-window
    // shortcut under the same id; the id is returned either way.
    if (!r.global && key != Qt::Key_unknown) shortcuts_->addHotkey(QKeySequence(key), r.id);
    return r.id;
}

void QtUiFacade::registerDropTarget() {
    main_->acceptDrops(MainWindowWidget::DropTargetName());
}

std::string QtUiFacade::clipboardText() const {
    // Clipboard text goes to the logic with CRLF line ends, and clipboard text coming from the
    // logic has CR and CRLF folded to LF.
    return GbkLinesFromQString(QGuiApplication::clipboard()->text());
}

void QtUiFacade::setClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QStringFromGbkLines(text));
}

void QtUiFacade::playSound(BuiltInSound sound) {
    // Every request is counted, including those that make no sound.
    ++soundsRequested_;
    // The sound output is made once, and only when the media module is there.
    if (!sounds_ && media_.module()) sounds_ = media_.module()->newSoundOutput();
    if (sounds_) sounds_->play(sound);  // without the module, silence as without a device
}

int QtUiFacade::soundsRequested() const {
    return soundsRequested_;
}

void QtUiFacade::openUrl(const std::string& url) {
    // TolerantMode accepts URLs that are not strictly well-formed.
    QDesktopServices::openUrl(QUrl(QStringFromGbk(url), QUrl::TolerantMode));
}

bool QtUiFacade::printText(const std::string& gbk) {
    // Without the media module, a message naming its file is shown and printing fails.
    if (!media_.module()) {
        showMessage({GbkFromQString(QStringLiteral("无法打印：找不到打印模块 %1。")
                                        .arg(QLatin1String(MediaLoader::kFileName))),
                     "Kalamo"});
        return false;
    }
    return media_.module()->printWithDialog(QStringFromGbk(gbk));
}

bool QtUiFacade::startProcess(const std::string& program, const std::vector<std::string>& args) {
    QStringList arguments;
    // Each argument is decoded by ArgumentOf, while the program path is always taken as native.
    for (const std::string& a : args) arguments << ArgumentOf(a);
    return QProcess::startDetached(QStringFromNative(program), arguments);
}

AudioDevice* QtUiFacade::audio() {
    // The device is made on first use and stays null without the media module. Only startRecording
    // and openAudio go through here, so the other audio calls do nothing until one of them has
    // run.
    if (!audio_ && media_.module()) audio_ = media_.module()->newAudioDevice();
    return audio_.get();
}

bool QtUiFacade::startRecording() {
    return audio() && audio_->startRecording();
}

void QtUiFacade::stopRecording() {
    if (audio_) audio_->stopRecording();
}

bool QtUiFacade::hasRecording() const {
    return audio_ && audio_->hasCapture();
}

RecordingSave QtUiFacade::saveRecording(const std::string& path) {
    // Without a device, nothing can have been captured.
    if (!audio_) return RecordingSave::NothingCaptured;
    return audio_->saveRecording(QStringFromNative(path));
}

bool QtUiFacade::openAudio(const std::string& path) {
    return audio() && audio_->open(QStringFromNative(path));
}

void QtUiFacade::playAudio() {
    if (audio_) audio_->play();
}

void QtUiFacade::pauseAudio() {
    if (audio_) audio_->pause();
}

void QtUiFacade::closeAudio() {
    if (audio_) audio_->close();
}

bool QtUiFacade::isAudioOpen() const {
    return audio_ && audio_->isOpen();
}

namespace {

const char* PictureResource(BuiltInPicture picture) {
    // Any other picture, such as None or Custom, maps to an empty path, which loads as a null
    // image.
    switch (picture) {
        case BuiltInPicture::Recording:
            return ":/kalamo/record_on.jpg";
        case BuiltInPicture::RecordIdle:
            return ":/kalamo/record_idle.jpg";
        case BuiltInPicture::TopSkyGap:
            return ":/kalamo/top_sky_gap.jpg";
        case BuiltInPicture::TopBlueStorm:
            return ":/kalamo/top_blue_storm.jpg";
        case BuiltInPicture::TopYellowThree:
            return ":/kalamo/top_yellow_three.jpg";
        case BuiltInPicture::TopMoon:
            return ":/kalamo/top_moon.jpg";
        case BuiltInPicture::TopForest:
            return ":/kalamo/top_forest.jpg";
        case BuiltInPicture::TopWin10:
            return ":/kalamo/top_win10.png";
        default:
            return "";
    }
}

bool IsBanner(BuiltInPicture picture) {
    // Relies on the banners being listed from TopSkyGap to TopWin10 with nothing else between
    // them.
    return picture >= BuiltInPicture::TopSkyGap && picture <= BuiltInPicture::TopWin10;
}

}  // namespace

void QtUiFacade::setPicture(const std::string& control, BuiltInPicture picture) {
    const Target t = resolve(control);
    auto* label = t.window ? qobject_cast<QLabel*>(t.window->widget(t.control)) : nullptr;
    if (!label) return;
    const QImage image(QString::fromLatin1(PictureResource(picture)));
    // Banners and pictures that failed to load go through the fitter; the other pictures first
    // clear the fitter's picture and are then scaled once to the label's present size, keeping
    // their aspect ratio.
    if (IsBanner(picture) || image.isNull()) {
        PictureFitter::Show(*label, image);
    } else {
        PictureFitter::Show(*label, QImage());
        label->setPixmap(QPixmap::fromImage(image).scaled(label->size(), Qt::KeepAspectRatio,
                                                          Qt::SmoothTransformation));
    }
    // A picture that failed to load is recorded as None, so picture() reports what is actually
    // shown.
    pictures_[control] = image.isNull() ? BuiltInPicture::None : picture;
}

BuiltInPicture QtUiFacade::picture(const std::string& control) const {
    auto it = pictures_.find(control);
    return it == pictures_.end() ? BuiltInPicture::None : it->second;
}

// Background pictures.
bool QtUiFacade::setWindowBackgroundPicture(const std::string& name, const std::string& bytes) {
    LayoutWindow* w = window(name);
    // False for an unknown window or when the window turns the bytes down.
    return w &&
           w->setBackgroundPicture(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

bool QtUiFacade::hasWindowBackgroundPicture(const std::string& name) const {
    const LayoutWindow* w = window(name);
    return w && w->hasBackgroundPicture();
}

// Themes and pictures.

QPushButton* QtUiFacade::button(const std::string& control) const {
    const Target t = resolve(control);
    // Null when the control is not a push button.
    return t.window ? qobject_cast<QPushButton*>(t.window->widget(t.control)) : nullptr;
}

void QtUiFacade::setStateBackColour(const std::string& control, ButtonState state, Colour c) {
    const Target t = resolve(control);
    // The flag picks the background (true) or text (false) colour of that button state, matching
    // the flag ButtonStateColour reads back below.
    t.window->setStateColour(t.control, state, true, c);
}

void QtUiFacade::setStateTextColour(const std::string& control, ButtonState state, Colour c) {
    const Target t = resolve(control);
    t.window->setStateColour(t.control, state, false, c);
}

Colour QtUiFacade::stateBackColour(const std::string& control, ButtonState state) const {
    QPushButton* b = button(control);
    // Unknown controls and controls that are not buttons read as 0.
    return b ? ButtonStateColour(*b, state, true) : 0;
}

Colour QtUiFacade::stateTextColour(const std::string& control, ButtonState state) const {
    QPushButton* b = button(control);
    return b ? ButtonStateColour(*b, state, false) : 0;
}

bool QtUiFacade::setPictureBytes(const std::string& control, const std::string& bytes) {
    const Target t = resolve(control);
    auto* label = t.window ? qobject_cast<QLabel*>(t.window->widget(t.control)) : nullptr;
    if (!label) return false;
    const QImage image =
        DecodePicture(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    // Bytes that cannot be decoded still reach the fitter as a null image, and the call then
    // returns false.
    PictureFitter::Show(*label, image);
    pictures_[control] = image.isNull() ? BuiltInPicture::None : BuiltInPicture::Custom;
    return !image.isNull();
}

// Waiting with the program alive: a nested loop that sleeps in the event dispatcher until
// its single-shot timer ends it.
void QtUiFacade::wait(int milliseconds) {
    QEventLoop loop;
    // A negative wait counts as 0; other events, handlers included, keep running while the loop
    // waits.
    QTimer::singleShot(std::max(milliseconds, 0), &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace kalamo

namespace kalamo {

void QtUiFacade::setChartData(const std::string& control, const ChartData& data) {
    const Target t = resolve(control);
    // A widget that is not a chart data holder ignores the data, and reading from one gives a
    // default ChartData.
    if (auto* holder =
            t.window ? dynamic_cast<ChartDataHolder*>(t.window->widget(t.control)) : nullptr)
        holder->setChartData(data);
}

ChartData QtUiFacade::chartData(const std::string& control) const {
    const Target t = resolve(control);
    auto* holder = t.window ? dynamic_cast<ChartDataHolder*>(t.window->widget(t.control)) : nullptr;
    return holder ? holder->chartData() : ChartData{};
}

}  // namespace kalamo
