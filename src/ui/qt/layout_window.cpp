/*
 * Builds a Qt window from a layout table and answers the logic's reads and writes of its controls
 * by name. Every lookup goes through widget() or editorView(), which first build the whole window
 * if it is still only a frame, then the control's hidden top-level group if that is still unmade.
 * While a group is unmade, reads and writes that PendingControls can serve keep their state there,
 * and buildGroup hands it to the new widgets. Control events pass through controlRelay_ to
 * handle(), which drops those raised during building; window events go straight to relay_. An
 * event filter lifts tab-page controls to fit their page and limits edit boxes to their own drags.
 */
#include "ui/qt/layout_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <climits>

#include "ui/qt/button_colours.h"
#include "ui/qt/colour_picker_button.h"
#include "ui/qt/control_factory.h"
#include "ui/qt/control_properties.h"
#include "ui/qt/picture_decoder.h"
#include "ui/qt/qt_editor_view.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/status_parts.h"

namespace kalamo {

namespace {

// True when some timer in the layout has a positive period, so addTimer would start it at build
// time.
bool HasRunningTimer(const WindowSpec& spec) {
    return std::any_of(spec.controls.begin(), spec.controls.end(), [](const ControlSpec& c) {
        return c.kind == ControlKind::Timer && c.period > 0;
    });
}

}  // namespace

// spec_ comes first among the members and controlRelay_ before events_, so pending_ gets the
// window's own copy of the layout and events_ gets a relay that already exists.
LayoutWindow::LayoutWindow(const WindowSpec& spec, const EventRelay& relay, Controls controls)
    : spec_(spec),
      relay_(relay),
      mode_(controls),
      pending_(spec_),
      events_(spec.name, controlRelay_, this) {
    // Set before build() can run, so every control event created from here on reaches handle().
    controlRelay_.setSink(this);
    setWindowTitle(QStringFromGbk(spec_.caption));
    if (spec_.frameless) setWindowFlag(Qt::FramelessWindowHint);
    setGeometry(spec_.place.x, spec_.place.y, spec_.place.width, spec_.place.height);
    // Now and HiddenGroupsOnFirstUse build here; OnFirstUse waits unless a timer must tick from
    // the start.
    if (controls != Controls::OnFirstUse || HasRunningTimer(spec_)) build();
    // Taken after setGeometry, so reportPlace announces only later changes of size or position.
    reportedSize_ = size();
    reportedPos_ = pos();
    // The window got the focus when the system gives it the keyboard: a click on it, or its
    // showing. Qt's own activation is shared with a transient parent and would miss the click
    // that moves the focus from the main window to this one.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focused) {
        if (focused && focused == windowHandle()) send(EventKind::GotFocus);
    });
}

LayoutWindow::~LayoutWindow() = default;

// Events that controls raise while being built are dropped; all others go to the logic's relay.
void LayoutWindow::handle(const UiEvent& event) {
    if (!building_) relay_.send(event);
}

// Showing builds the controls first so the window never appears as an empty frame; hiding builds
// nothing.
void LayoutWindow::setVisible(bool visible) {
    if (visible) ensureBuilt();
    QWidget::setVisible(visible);
}

// Asking for a control is what builds them; the answers are then those of a window built at
// the start. Building changes no state a caller can see but the controls' existence.
void LayoutWindow::ensureBuilt() const {
    // const_cast because the const getters are what trigger building.
    if (!built_) const_cast<LayoutWindow*>(this)->build();
}

void LayoutWindow::build() {
    // Set first so that widget() calls made during building, from parentFor and giveLabelsBuddies,
    // do not re-enter build().
    built_ = true;
    building_ = true;
    // Must run before the loop so that groupOf_ names the controls to skip.
    if (mode_ == Controls::HiddenGroupsOnFirstUse) findHiddenGroups();
    // The hidden group boxes themselves are made here; only the controls inside them are skipped.
    for (const ControlSpec& control : spec_.controls)
        if (!groupOf_.count(control.name)) make(control);
    giveLabelsBuddies();
    building_ = false;
}

// Non-visual controls get no widget, so widget() returns nullptr for them.
void LayoutWindow::make(const ControlSpec& control) {
    switch (control.kind) {
        case ControlKind::TabPage:
            return addTabPage(control);
        case ControlKind::Timer:
            return addTimer(control);
        case ControlKind::NonVisual:
            return;
        default:
            return addControl(control);
    }
}

// Parents come before their controls in a layout, so one pass finds every control that lies
// in a hidden top-level group, however deep.
void LayoutWindow::findHiddenGroups() {
    for (const ControlSpec& c : spec_.controls) {
        if (c.parent.empty()) {
            // Only invisible group boxes without a parent count; a hidden group inside another
            // control is made as usual.
            if (c.kind == ControlKind::GroupBox && !c.visible) unmadeGroups_.insert(c.name);
        } else if (unmadeGroups_.count(c.parent)) {
            // Example: hidden group G holding box B holding edit E gives B to G here, then E to G
            // through B in the next branch.
            groupOf_[c.name] = c.parent;
        } else if (auto it = groupOf_.find(c.parent); it != groupOf_.end()) {
            groupOf_[c.name] = std::string(it->second);
        }
    }
}

// groupOf_ keeps its entries after a group is built; unmadeGroups_ alone decides, and the returned
// pointer into groupOf_ stays valid because entries are never erased here.
const std::string* LayoutWindow::unmadeGroupOf(const std::string& control) const {
    auto it = groupOf_.find(control);
    return it != groupOf_.end() && unmadeGroups_.count(it->second) ? &it->second : nullptr;
}

// Non-null only for controls still waiting in an unmade group, which lets setters record state in
// pending_ instead of building.
const ControlSpec* LayoutWindow::keptSpec(const std::string& control) const {
    return unmadeGroupOf(control) ? controlSpec(control) : nullptr;
}

// The group's controls as the layout has them, then what was done to them while unmade.
// Tabs take their chosen page once their pages stand, and after the pages' visibility.
void LayoutWindow::buildGroup(const std::string& group) {
    // Erased first so that widget() calls made while building this group, such as parentFor, see
    // it as made and do not recurse into it.
    unmadeGroups_.erase(group);
    // Restored at the end, so a group built in the middle of build() leaves building_ true for the
    // rest of it.
    const bool outer = building_;
    building_ = true;
    std::vector<const ControlSpec*> made;
    // Layout order keeps parents ahead of children, so each parent widget exists when its child is
    // made.
    for (const ControlSpec& control : spec_.controls) {
        auto it = groupOf_.find(control.name);
        if (it == groupOf_.end() || it->second != group) continue;
        make(control);
        made.push_back(&control);
    }
    for (bool pages : {false, true})
        for (const ControlSpec* control : made) handOverPending(*control, pages);
    // acceptDrops redirected drops only on widgets that existed then, so newly made widgets are
    // redirected when a drop target is set.
    for (const ControlSpec* control : made)
        if (auto it = widgets_.find(control->name); it != widgets_.end() && !dropTarget_.empty())
            keepDropsForTheWindow(*it->second);
    giveLabelsBuddies();
    building_ = outer;
}

void LayoutWindow::handOverPending(const ControlSpec& control, bool pages) {
    const PendingControls::State* s = pending_.state(control.name);
    auto it = widgets_.find(control.name);
    // Controls with no kept state, or whose kind made no widget, are left as made.
    if (!s || it == widgets_.end()) return;
    QWidget& w = *it->second;
    if (pages) {
        if (auto* tabs = qobject_cast<QTabWidget*>(&w); tabs && s->page)
            tabs->setCurrentIndex(*s->page);
        return;
    }
    if (s->text) SetControlText(w, control.kind, *s->text);
    if (s->checked) SetControlChecked(w, control.kind, *s->checked);
    if (s->listIndex) SetControlListIndex(w, control.kind, *s->listIndex);
    if (auto* picker = qobject_cast<ColourPickerButton*>(&w); picker && s->colour)
        picker->setColour(QColorOf(*s->colour));
    if (s->back) SetControlBackColour(w, control.kind, *s->back);
    if (s->ink) SetControlTextColour(w, control.kind, *s->ink);
    if (auto* button = qobject_cast<QPushButton*>(&w))
        for (const auto& [key, colour] : s->stateColours)
            SetButtonStateColour(*button, key.first, key.second, colour);
    // A tab page's visibility is its tab's, so it is set through the tab control rather than on
    // the page widget.
    if (s->shown && control.kind == ControlKind::TabPage) {
        QTabWidget* tabs = tabControlOf(control);
        tabs->setTabVisible(tabs->indexOf(&w), *s->shown);
    } else if (s->shown) {
        w.setVisible(*s->shown);
    }
}

// A label's "&" marks its key, as on Windows: Alt and the key put the focus into the control
// that follows the label in the layout, and the label shows the key underlined.
void LayoutWindow::giveLabelsBuddies() {
    const std::vector<ControlSpec>& controls = spec_.controls;
    // Stops one short of the end: the last control has no follower to become a buddy.
    for (std::size_t i = 0; i + 1 < controls.size(); ++i) {
        if (controls[i].kind != ControlKind::Label) continue;
        if (controls[i].text.find('&') == std::string::npos) continue;
        if (auto* label = qobject_cast<QLabel*>(widget(controls[i].name)))
            label->setBuddy(widget(controls[i + 1].name));
    }
}

QWidget* LayoutWindow::parentFor(const ControlSpec& spec) {
    // A parent name with no widget puts the control directly on the window.
    QWidget* parent = widget(spec.parent);
    return parent ? parent : this;
}

void LayoutWindow::addControl(const ControlSpec& spec) {
    QWidget* w = CreateControl(spec, parentFor(spec));
    // CreateControl may return nullptr; such a control gets no entry, so every later lookup of it
    // finds nothing.
    if (!w) return;
    widgets_[spec.name] = w;
    events_.attach(*w, spec);
    if (spec.kind == ControlKind::TextEdit) {
        auto* edit = qobject_cast<QPlainTextEdit*>(w);
        const std::string name = spec.name;
        // The editor view takes over the edit box and reports its edits as TextChanged under this
        // control's name.
        auto view = std::make_unique<QtEditorView>(
            *edit, [this, name] { events_.send(name, EventKind::TextChanged); });
        view->setText(spec.text);
        // The view gives every edit box the editor's size; a box drawn for smaller text keeps it.
        if (spec.textHeight > 0) {
            QFont font = edit->font();
            font.setPixelSize(spec.textHeight);
            edit->setFont(font);
        }
        editors_[spec.name] = std::move(view);
    }
    // Only the first status bar in the layout gets status parts.
    if (spec.kind == ControlKind::StatusBar && !statusParts_)
        statusParts_ =
            std::make_unique<StatusParts>(*qobject_cast<QStatusBar*>(w), spec_.statusParts);
}

void LayoutWindow::addTabPage(const ControlSpec& spec) {
    // A page whose parent is not a tab control gets no widget.
    QTabWidget* tabs = tabControlOf(spec);
    if (!tabs) return;
    auto* page = new QWidget(tabs);
    tabs->addTab(page, QStringFromGbk(spec.text));
    widgets_[spec.name] = page;
    events_.attach(*page, spec);
    // Every page starts unlifted; the event filter installed next lifts its controls when the page
    // is resized.
    pageLifts_[page] = QPoint();
    page->installEventFilter(this);
    // Hidden through its tab after addTab, so the tab index exists.
    if (!spec.visible) tabs->setTabVisible(tabs->indexOf(page), false);
}

void LayoutWindow::addTimer(const ControlSpec& spec) {
    // A child of the window, so Qt deletes it with the window.
    auto* timer = new QTimer(this);
    const std::string name = spec.name;
    connect(timer, &QTimer::timeout, this,
            [this, name] { events_.send(name, EventKind::TimerTick); });
    timers_[spec.name] = timer;
    // A period of zero or less leaves the timer stopped until setTimerPeriod starts it.
    if (spec.period > 0) timer->start(spec.period);
}

QTabWidget* LayoutWindow::tabControlOf(const ControlSpec& page) const {
    return qobject_cast<QTabWidget*>(widget(page.parent));
}

const ControlSpec* LayoutWindow::controlSpec(const std::string& control) const {
    return FindControl(spec_, control);
}

// Every lookup may build: the whole window on first use, then the control's group if it is still
// unmade.
QWidget* LayoutWindow::widget(const std::string& control) const {
    ensureBuilt();
    if (const std::string* group = unmadeGroupOf(control))
        const_cast<LayoutWindow*>(this)->buildGroup(*group);
    auto it = widgets_.find(control);
    return it == widgets_.end() ? nullptr : it->second;
}

QtEditorView* LayoutWindow::editorView(const std::string& control) const {
    ensureBuilt();
    if (const std::string* group = unmadeGroupOf(control))
        const_cast<LayoutWindow*>(this)->buildGroup(*group);
    auto it = editors_.find(control);
    return it == editors_.end() ? nullptr : it->second.get();
}

std::string LayoutWindow::text(const std::string& control) const {
    if (QtEditorView* view = editorView(control)) return view->text();
    const ControlSpec* spec = controlSpec(control);
    QWidget* w = widget(control);
    if (!spec || !w) return {};
    if (spec->kind == ControlKind::TabPage) {
        QTabWidget* tabs = tabControlOf(*spec);
        // A page's text is its tab's label.
        return GbkFromQString(tabs->tabText(tabs->indexOf(w)));
    }
    return ControlText(*w, spec->kind);
}

void LayoutWindow::setText(const std::string& control, const std::string& gbk) {
    // pending_ may decline to keep a text; the group is then built and the text set on the real
    // widget.
    if (const ControlSpec* kept = keptSpec(control); kept && pending_.setLabelText(*kept, gbk))
        return;
    if (QtEditorView* view = editorView(control)) return view->setText(gbk);
    const ControlSpec* spec = controlSpec(control);
    QWidget* w = widget(control);
    if (!spec || !w) return;
    if (spec->kind == ControlKind::TabPage) {
        QTabWidget* tabs = tabControlOf(*spec);
        tabs->setTabText(tabs->indexOf(w), QStringFromGbk(gbk));
        return;
    }
    SetControlText(*w, spec->kind, gbk);
}

// A control's own visibility, whether or not its window or group is shown.
bool LayoutWindow::isControlVisible(const std::string& control) const {
    // Answers from kept state without building the group.
    if (const ControlSpec* kept = keptSpec(control)) return pending_.shown(*kept);
    const ControlSpec* spec = controlSpec(control);
    QWidget* w = widget(control);
    if (!spec || !w) return false;
    if (spec->kind == ControlKind::TabPage) {
        QTabWidget* tabs = tabControlOf(*spec);
        return tabs->isTabVisible(tabs->indexOf(w));
    }
    return !w->isHidden();
}

void LayoutWindow::setControlVisible(const std::string& control, bool visible) {
    if (const ControlSpec* kept = keptSpec(control); kept && pending_.setShown(*kept, visible))
        return;
    const ControlSpec* spec = controlSpec(control);
    // Showing an unmade group itself builds its contents before the box appears; hiding it builds
    // nothing.
    if (visible && unmadeGroups_.count(control)) buildGroup(control);
    QWidget* w = widget(control);
    if (!spec || !w) return;
    if (spec->kind == ControlKind::TabPage) {
        tabControlOf(*spec)->setTabVisible(tabControlOf(*spec)->indexOf(w), visible);
        return;
    }
    w->setVisible(visible);
}

bool LayoutWindow::isControlEnabled(const std::string& control) const {
    QWidget* w = widget(control);
    // isEnabledTo the parent reports the control's own flag, whatever the state of its parent or
    // window.
    return w && w->isEnabledTo(w->parentWidget());
}

void LayoutWindow::setControlEnabled(const std::string& control, bool enabled) {
    if (QWidget* w = widget(control)) w->setEnabled(enabled);
}

bool LayoutWindow::isChecked(const std::string& control) const {
    // A kept control with no recorded check falls through and builds its group to ask the widget.
    if (const ControlSpec* kept = keptSpec(control))
        if (std::optional<bool> checked = pending_.checked(*kept)) return *checked;
    const ControlSpec* spec = controlSpec(control);
    QWidget* w = widget(control);
    return spec && w && ControlChecked(*w, spec->kind);
}

void LayoutWindow::setChecked(const std::string& control, bool checked) {
    if (const ControlSpec* kept = keptSpec(control); kept && pending_.setChecked(*kept, checked))
        return;
    const ControlSpec* spec = controlSpec(control);
    if (QWidget* w = widget(control); spec && w) SetControlChecked(*w, spec->kind, checked);
}

int LayoutWindow::listIndex(const std::string& control) const {
    if (const ControlSpec* kept = keptSpec(control))
        if (std::optional<int> index = pending_.listIndex(*kept)) return *index;
    const ControlSpec* spec = controlSpec(control);
    QWidget* w = widget(control);
    // -1 when the control has no widget.
    return spec && w ? ControlListIndex(*w, spec->kind) : -1;
}

void LayoutWindow::setListIndex(const std::string& control, int index) {
    if (const ControlSpec* kept = keptSpec(control); kept && pending_.setListIndex(*kept, index))
        return;
    const ControlSpec* spec = controlSpec(control);
    if (QWidget* w = widget(control); spec && w) SetControlListIndex(*w, spec->kind, index);
}

Colour LayoutWindow::pickerColour(const std::string& control) const {
    if (const ControlSpec* kept = keptSpec(control))
        if (std::optional<Colour> colour = pending_.pickerColour(*kept)) return *colour;
    auto* picker = qobject_cast<ColourPickerButton*>(widget(control));
    // 0 for a control that is not a colour picker.
    return picker ? ColourOf(picker->colour()) : 0;
}

void LayoutWindow::setPickerColour(const std::string& control, Colour colour) {
    if (const ControlSpec* kept = keptSpec(control);
        kept && pending_.setPickerColour(*kept, colour))
        return;
    if (auto* picker = qobject_cast<ColourPickerButton*>(widget(control)))
        picker->setColour(QColorOf(colour));
}

Colour LayoutWindow::textColour(const std::string& control) const {
    if (QtEditorView* view = editorView(control)) return view->textColour();
    const ControlSpec* spec = controlSpec(control);
    QWidget* w = widget(control);
    return spec && w ? ControlTextColour(*w, spec->kind) : 0;
}

void LayoutWindow::setTextColour(const std::string& control, Colour colour) {
    if (const ControlSpec* kept = keptSpec(control); kept && pending_.setTextColour(*kept, colour))
        return;
    if (QtEditorView* view = editorView(control)) return view->setTextColour(colour);
    const ControlSpec* spec = controlSpec(control);
    if (QWidget* w = widget(control); spec && w) SetControlTextColour(*w, spec->kind, colour);
}

void LayoutWindow::setBackColour(const std::string& control, Colour colour) {
    if (const ControlSpec* kept = keptSpec(control); kept && pending_.setBackColour(*kept, colour))
        return;
    if (QtEditorView* view = editorView(control)) return view->setBackColour(colour);
    const ControlSpec* spec = controlSpec(control);
    if (QWidget* w = widget(control); spec && w) SetControlBackColour(*w, spec->kind, colour);
}

void LayoutWindow::setStateColour(const std::string& control, ButtonState state, bool fill,
                                  Colour colour) {
    if (const ControlSpec* kept = keptSpec(control);
        kept && pending_.setStateColour(*kept, state, fill, colour))
        return;
    if (auto* button = qobject_cast<QPushButton*>(widget(control)))
        SetButtonStateColour(*button, state, fill, colour);
}

// Only tab pages are in pageLifts_, so a control not on a page gets a zero lift.
QPoint LayoutWindow::pageLift(const ControlSpec& control) const {
    auto it = pageLifts_.find(widget(control.parent));
    return it == pageLifts_.end() ? QPoint() : it->second;
}

Rect LayoutWindow::place(const std::string& control) const {
    const ControlSpec* spec = controlSpec(control);
    QWidget* w = widget(control);
    if (!spec || !w) return {};
    // Adds the lift back so callers see layout coordinates. Example: a control at layout y 40 on a
    // page lifted by 12 sits at y 28 and is reported at 40.
    const QRect r = w->geometry().translated(pageLift(*spec));
    return {r.x(), r.y(), r.width(), r.height()};
}

void LayoutWindow::setPlace(const std::string& control, const Rect& place) {
    const ControlSpec* spec = controlSpec(control);
    QWidget* w = widget(control);
    if (!spec || !w) return;
    // Subtracts the lift so a place given in layout coordinates lands where the lifted page shows
    // it.
    w->setGeometry(QRect(place.x, place.y, place.width, place.height).translated(-pageLift(*spec)));
}

// The layouts count a page's places from the page's corner, but the tabs here may be taller
// than those the layouts were drawn with; a page whose controls would reach below its bottom
// has them lifted just enough, never above its top.
void LayoutWindow::placePageControls(QWidget& page) {
    // A reference into pageLifts_, updated in place below.
    QPoint& lift = pageLifts_[&page];
    int top = INT_MAX;
    int bottom = 0;
    for (QObject* child : page.children()) {
        if (auto* w = qobject_cast<QWidget*>(child)) {
            // The current lift is added back, so top and bottom are in layout coordinates.
            top = std::min(top, w->y() + lift.y());
            bottom = std::max(bottom, w->geometry().bottom() + 1 + lift.y());
        }
    }
    // A page with no child widgets has nothing to lift.
    if (top == INT_MAX) return;
    // The lift is the overflow below the page, capped by the topmost control's layout y. Example:
    // controls spanning 30 to 230 on a 200-high page give overflow 30 and lift 30; on a 220-high
    // page, lift 10.
    const QPoint wanted(0, std::clamp(bottom - page.height(), 0, std::max(0, top)));
    if (wanted == lift) return;
    // Moves the controls from the old lift to the new one; a taller page gives a positive shift
    // that moves them back down.
    const QPoint shift = lift - wanted;
    lift = wanted;
    for (QObject* child : page.children()) {
        if (auto* w = qobject_cast<QWidget*>(child)) w->move(w->pos() + shift);
    }
}

bool LayoutWindow::eventFilter(QObject* watched, QEvent* event) {
    // Drag filtering comes first and swallows the events it refuses.
    if (refuseForeignDrag(watched, event)) return true;
    if (event->type() == QEvent::Resize) {
        // Only tab pages are in pageLifts_, so resizes of other watched widgets pass through.
        if (auto* page = qobject_cast<QWidget*>(watched); page && pageLifts_.count(page))
            placePageControls(*page);
    }
    return QWidget::eventFilter(watched, event);
}

// A hidden page cannot be selected.
void LayoutWindow::selectTabPage(const std::string& tabControl, int page) {
    if (const ControlSpec* kept = keptSpec(tabControl); kept && pending_.selectPage(*kept, page))
        return;
    auto* tabs = qobject_cast<QTabWidget*>(widget(tabControl));
    // Out-of-range indexes leave the selection unchanged as well.
    if (tabs && page >= 0 && page < tabs->count() && tabs->isTabVisible(page))
        tabs->setCurrentIndex(page);
}

int LayoutWindow::selectedTabPage(const std::string& tabControl) const {
    if (const ControlSpec* kept = keptSpec(tabControl))
        if (std::optional<int> page = pending_.selectedPage(*kept)) return *page;
    auto* tabs = qobject_cast<QTabWidget*>(widget(tabControl));
    return tabs ? tabs->currentIndex() : -1;
}

StatusParts* LayoutWindow::statusParts() const {
    ensureBuilt();
    return statusParts_.get();
}

int LayoutWindow::timerPeriod(const std::string& timer) const {
    ensureBuilt();
    auto it = timers_.find(timer);
    // A stopped timer reports 0, matching setTimerPeriod's use of 0 to stop it.
    return it != timers_.end() && it->second->isActive() ? it->second->interval() : 0;
}

void LayoutWindow::setTimerPeriod(const std::string& timer, int milliseconds) {
    ensureBuilt();
    auto it = timers_.find(timer);
    if (it == timers_.end()) return;
    // Zero or less stops the timer; a positive period restarts it from now.
    if (milliseconds > 0)
        it->second->start(milliseconds);
    else
        it->second->stop();
}

void LayoutWindow::acceptDrops(const std::string& target) {
    // Builds first so that every existing widget is redirected; widgets of groups still unmade are
    // redirected by buildGroup.
    ensureBuilt();
    dropTarget_ = target;
    setAcceptDrops(true);
    // Edit boxes would take dropped text for themselves; the window's target gets it instead.
    // Only a drag that starts in an edit box and ends in it is the box's own: it moves the text.
    for (const auto& [name, w] : widgets_) keepDropsForTheWindow(*w);
}

void LayoutWindow::keepDropsForTheWindow(QWidget& w) {
    // The widget itself refuses drops; a plain text edit accepts them on its viewport instead,
    // where the filter decides per drag.
    w.setAcceptDrops(false);
    if (auto* edit = qobject_cast<QPlainTextEdit*>(&w)) {
        edit->viewport()->setAcceptDrops(true);
        edit->viewport()->installEventFilter(this);
        ownDragsOnly_.insert(edit->viewport());
    }
}

// A drag from elsewhere is refused by the box, and its enter event goes on to the window.
bool LayoutWindow::refuseForeignDrag(QObject* watched, QEvent* event) const {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
    auto* viewport = qobject_cast<QWidget*>(watched);
    if (!viewport || !ownDragsOnly_.count(viewport)) return false;
    // A drag that started in this same box, from its viewport or from the box itself, stays with
    // the box.
    if (editBoxOf(static_cast<QDropEvent*>(event)->source()) == viewport) return false;
    event->ignore();
    return true;
}

// The viewport of the edit box a drag started in, or nullptr for a drag from elsewhere.
QWidget* LayoutWindow::editBoxOf(const QObject* source) const {
    // Matches the source against each viewport and its parent edit box.
    for (QWidget* viewport : ownDragsOnly_)
        if (source && (source == viewport || source == viewport->parent())) return viewport;
    return nullptr;
}

void LayoutWindow::send(EventKind kind) const {
    relay_.send(UiEvent(spec_.name, {}, kind));
}

void LayoutWindow::reportPlace() {
    // The stored values advance before each event is sent, so a repeated call with nothing new
    // sends nothing.
    if (size() != reportedSize_) {
        reportedSize_ = size();
        sizeChanged();
        send(EventKind::SizeChanged);
    }
    if (pos() != reportedPos_) {
        reportedPos_ = pos();
        send(EventKind::Moved);
    }
}

bool LayoutWindow::setBackgroundPicture(const QByteArray& bytes) {
    const QImage image = DecodePicture(bytes);
    // An undecodable picture also clears the one shown before.
    backgroundPicture_ = image.isNull() ? QPixmap() : QPixmap::fromImage(image);
    update();
    return !backgroundPicture_.isNull();
}

void LayoutWindow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (backgroundPicture_.isNull()) return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, backgroundPicture_);
}

void LayoutWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Resizes and moves both feed reportPlace, which filters out calls with no change.
    reportPlace();
}

void LayoutWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    reportPlace();
}

void LayoutWindow::closeEvent(QCloseEvent* event) {
    // A close asked for while the will-be-destroyed handler runs is accepted at once, without a
    // second round of the event.
    if (closing_) return event->accept();
    closing_ = true;
    // cancelClose copies closing_, so only a call made during the send below can keep the window
    // open.
    closeCancelled_ = false;
    send(EventKind::WillBeDestroyed);
    closing_ = false;
    if (closeCancelled_) return event->ignore();
    event->accept();
}

void LayoutWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // isHidden separates an explicit hide or close from a spontaneous hide such as minimising,
    // which leaves the widget not hidden.
    if (isHidden()) emit hidden();
}

// Text dragged out of an edit box and let go elsewhere in the window is no drop: it would be
// inserted at the caret while the box kept it too.
void LayoutWindow::dragEnterEvent(QDragEnterEvent* event) {
    const QMimeData* data = event->mimeData();
    if (editBoxOf(event->source())) return;
    // Without a drop target, or for data with neither URLs nor text, the drag is refused.
    if (!dropTarget_.empty() && (data->hasUrls() || data->hasText())) event->acceptProposedAction();
}

void LayoutWindow::dropEvent(QDropEvent* event) {
    const QMimeData* data = event->mimeData();
    UiEvent e(spec_.name, dropTarget_, EventKind::FilesDropped);
    // Local files win over text: a drop with any local file becomes FilesDropped and its text is
    // ignored; non-local URLs are skipped.
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) e.files.push_back(NativeFromQString(url.toLocalFile()));
    if (e.files.empty()) {
        // A drop carrying only non-local URLs and no text is left unaccepted and reaches no one.
        if (!data->hasText()) return;
        e.kind = EventKind::TextDropped;
        e.text = GbkLinesFromQString(data->text());
    }
    // Accepted only once an event is sure to be sent.
    event->acceptProposedAction();
    relay_.send(e);
}

}  // namespace kalamo
