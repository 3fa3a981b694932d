/*
 * Turns what the user does to one window's controls into UiEvents that carry the window's name and
 * the control's name, and sends them through an EventRelay. attach stores each control's name and
 * kind as properties on its widget, installs this object as an event filter for the kinds whose
 * presses or keys are reported, and connects Qt signals for clicks, ticks, list choices, colour
 * choices and text changes. eventFilter reads those properties back to learn which control an
 * event belongs to, then passes the event on to the key path or the mouse path. The relay is held
 * by reference, so it has to outlive this object.
 */
#include "ui/qt/control_events.h"

#include <QCheckBox>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include "ui/qt/colour_picker_button.h"
#include "ui/qt/virtual_key.h"

namespace kalamo {
namespace {

// attach stores a control's name and kind under these property names, and eventFilter reads them
// back from the watched object.
const char* const kControlProperty = "kalamoControl";
const char* const kKindProperty = "kalamoKind";

// Buttons are in this list only for their right press; their left clicks come through the clicked
// signal.
bool TakesMouse(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::TransparentLabel ||
           kind == ControlKind::PictureBox || kind == ControlKind::StatusBar ||
           kind == ControlKind::Hyperlink || kind == ControlKind::Button;
}

// Only these kinds have key presses reported. A LineEdit also has its focus and left presses
// reported.
bool TakesKeys(ControlKind kind) {
    return kind == ControlKind::LineEdit || kind == ControlKind::TextEdit;
}

}  // namespace

ControlEvents::ControlEvents(std::string window, const EventRelay& relay, QObject* parent)
    : QObject(parent), window_(std::move(window)), relay_(relay) {}

// Builds an event with the window, the control and the kind only. Key events, which need a key
// code and modifiers, are built in filterKeys.
void ControlEvents::send(const std::string& control, EventKind kind) const {
    relay_.send(UiEvent(window_, control, kind));
}

// The properties are set before the filter is installed, because eventFilter needs them on every
// event it handles. The kind is stored as an int and cast back in eventFilter.
void ControlEvents::attach(QWidget& widget, const ControlSpec& spec) {
    widget.setProperty(kControlProperty, QByteArray::fromStdString(spec.name));
    widget.setProperty(kKindProperty, static_cast<int>(spec.kind));
    if (TakesMouse(spec.kind) || TakesKeys(spec.kind)) widget.installEventFilter(this);
    connectSignals(widget, spec);
}

void ControlEvents::connectSignals(QWidget& widget, const ControlSpec& spec) {
    const std::string name = spec.name;
    // sender(kind) makes a slot that captures the name by value, so it stays valid after spec is
    // gone. Each connection uses this object as its context, so the connections end when this
    // object is deleted.
    auto sender = [this, name](EventKind kind) { return [this, name, kind] { send(name, kind); }; };
    switch (spec.kind) {
        case ControlKind::Button:
            connect(qobject_cast<QPushButton*>(&widget), &QPushButton::clicked, this,
                    sender(EventKind::Click));
            break;
        case ControlKind::CheckBox:
            connect(qobject_cast<QCheckBox*>(&widget), &QCheckBox::clicked, this,
                    sender(EventKind::CheckClicked));
            break;
        case ControlKind::RadioButton:
            connect(qobject_cast<QRadioButton*>(&widget), &QRadioButton::clicked, this,
                    sender(EventKind::CheckClicked));
            break;
        // activated fires only on a user's choice, so SetControlListIndex and SetControlText do
        // not send ListChosen.
        case ControlKind::DropDownList:
            connect(qobject_cast<QComboBox*>(&widget), &QComboBox::activated, this,
                    sender(EventKind::ListChosen));
            break;
        case ControlKind::ListRows:
            connect(qobject_cast<QListWidget*>(&widget), &QListWidget::itemClicked, this,
                    sender(EventKind::ListChosen));
            break;
        case ControlKind::ColourPicker:
            connect(qobject_cast<ColourPickerButton*>(&widget), &ColourPickerButton::colourChosen,
                    this, sender(EventKind::ColourChanged));
            break;
        // textChanged fires on setText as well, so a text set through SetControlText is reported
        // too.
        case ControlKind::LineEdit:
            connect(qobject_cast<QLineEdit*>(&widget), &QLineEdit::textChanged, this,
                    sender(EventKind::TextChanged));
            break;
        // The remaining kinds report nothing by signal; some of them report presses through the
        // filter.
        default:
            break;
    }
}

// Every event of every control passes here (paints too); only these are ever reported.
bool ControlEvents::eventFilter(QObject* watched, QEvent* event) {
    // Any other event type returns at once, before the properties are read, so paints and moves
    // cost only this switch.
    switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::InputMethod:
            break;
        default:
            return false;
    }
    const std::string control = watched->property(kControlProperty).toByteArray().toStdString();
    const auto kind = static_cast<ControlKind>(watched->property(kKindProperty).toInt());
    // A LineEdit first has its focus and left press reported, then goes on to filterKeys. That
    // function returns false for anything other than a claimed shortcut, so the box still gets the
    // focus and the press.
    if (kind == ControlKind::LineEdit) reportEditBoxEntry(control, *event);
    if (TakesKeys(kind)) return filterKeys(control, *event);
    return filterMouse(control, kind, *event);
}

// Presses on labels and pictures are the logic's alone; a button keeps its left press to
// click, and hands only its right press over.
bool ControlEvents::filterMouse(const std::string& control, ControlKind kind, QEvent& event) const {
    // Returning true swallows the event. On a button, a left press returns false so Qt can click,
    // and a right press is reported and swallowed. On a label, a left press is reported as
    // LeftPress, or as Click on a hyperlink. A right double click on a label goes through
    // unreported.
    const bool press = event.type() == QEvent::MouseButtonPress;
    const bool twice = event.type() == QEvent::MouseButtonDblClick;
    if (!press && !twice) return false;
    const Qt::MouseButton button = static_cast<QMouseEvent&>(event).button();
    if (kind == ControlKind::Button) {
        if (button != Qt::RightButton) return false;
        if (press) send(control, EventKind::RightPress);
        return true;
    }
    if (button == Qt::LeftButton) {
        const bool link = kind == ControlKind::Hyperlink;
        // Qt sends a press before the double click, so a label reports LeftPress and then
        // DoubleClick, and a link reports Click and then DoubleClick.
        send(control, twice  ? EventKind::DoubleClick
                      : link ? EventKind::Click
                             : EventKind::LeftPress);
        return true;
    }
    if (button == Qt::RightButton && press) {
        send(control, EventKind::RightPress);
        return true;
    }
    return false;
}

// A left press into an edit box and the box gaining the focus are told to the logic, which
// may empty the box; the box then handles the press as usual.
void ControlEvents::reportEditBoxEntry(const std::string& control, QEvent& event) const {
    // Nothing is swallowed here; the caller decides what happens to the event.
    if (event.type() == QEvent::FocusIn) send(control, EventKind::GotFocus);
    if (event.type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent&>(event).button() == Qt::LeftButton)
        send(control, EventKind::LeftPress);
}

// Key presses go to the logic and then on to the box: the logic never consumes a key.
bool ControlEvents::filterKeys(const std::string& control, QEvent& event) const {
    // If the window's shortcut test claims the key, the override is ignored and the box never sees
    // it, so the box cannot claim the key and the shortcut fires. Otherwise the box decides as
    // usual.
    if (event.type() == QEvent::ShortcutOverride) {
        auto& key = static_cast<QKeyEvent&>(event);
        if (shortcutTest_ && shortcutTest_(key)) {
            key.ignore();
            return true;
        }
        return false;
    }
    if (event.type() == QEvent::KeyPress) {
        auto& key = static_cast<QKeyEvent&>(event);
        // The key code and the modifier sum go to the logic, and the box still gets the key
        // because the function returns false.
        UiEvent e(window_, control, EventKind::KeyPress);
        e.key = VirtualKeyOf(key);
        e.modifiers = ModifierSumOf(key.modifiers());
        relay_.send(e);
    } else if (event.type() == QEvent::InputMethod) {
        // Text composed by an input method arrives without key presses of its own.
        if (!static_cast<QInputMethodEvent&>(event).commitString().isEmpty()) {
            UiEvent e(window_, control, EventKind::KeyPress);
            // A committed composition is reported as one key press with kVirtualKeyProcessKey and
            // no modifiers. An update with an empty commit string, such as preedit text, is not
            // reported.
            e.key = kVirtualKeyProcessKey;
            relay_.send(e);
        }
    }
    return false;
}

}  // namespace kalamo
