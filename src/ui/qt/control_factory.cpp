/*
 * Builds the Qt widget for one control description. MakeWidget picks a widget class by kind and
 * sets what only that kind takes. CreateControl then applies what every control shares: its place,
 * tooltip, text height, visibility and enabled state. Each widget is created with the given
 * parent. Tab pages, timers and non-visual kinds get no widget: CreateControl then returns null
 * and places nothing.
 */
#include "ui/qt/control_factory.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>

#include "ui/qt/colour_picker_button.h"
#include "ui/qt/day_calendar.h"
#include "ui/qt/fitting_label.h"
#include "ui/qt/framed_tab_widget.h"
#include "ui/qt/goal_progress_bar.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/record_bar_chart.h"
#include "ui/qt/wrapping_check_box.h"

namespace kalamo {
namespace {

// Plain text format shows any markup-like text literally. A text wraps if it holds a newline or if
// the box is at least kTwoLines high. For example, a one-line text in a box 20 high does not wrap,
// while the same text in a box 40 high does. An opaque label fills itself with its palette's
// Window colour; a transparent one shows its parent through.
QLabel* MakeLabel(const ControlSpec& spec, QWidget* parent, bool opaque) {
    auto* label = new FittingLabel(QStringFromGbkLines(spec.text), parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A label with room for more than one line wraps a long text instead of cutting it off.
    constexpr int kTwoLines = 36;
    label->setWordWrap(spec.text.find('\n') != std::string::npos || spec.place.height >= kTwoLines);
    label->setAutoFillBackground(opaque);
    return label;
}

// A picture starts empty and is centred once something is set on it.
QLabel* MakePicture(QWidget* parent) {
    auto* picture = new QLabel(parent);
    picture->setAlignment(Qt::AlignCenter);
    return picture;
}

// A hyperlink is a transparent label with underline, its own blue and a pointing cursor. Its
// clicks are reported by ControlEvents, not by Qt's link handling.
QLabel* MakeHyperlink(const ControlSpec& spec, QWidget* parent) {
    QLabel* link = MakeLabel(spec, parent, false);
    QFont font = link->font();
    font.setUnderline(true);
    link->setFont(font);
    // A mid blue reads on the black and the white grounds alike; the style's link blue
    // disappears on black.
    QPalette palette = link->palette();
    palette.setColor(QPalette::WindowText, QColor(60, 140, 255));
    link->setPalette(palette);
    link->setCursor(Qt::PointingHandCursor);
    return link;
}

// Adding the first entry to an empty QComboBox selects it, so a list with entries starts on entry
// 0. Beyond 12 entries, the popup scrolls.
QComboBox* MakeList(const ControlSpec& spec, QWidget* parent) {
    auto* list = new QComboBox(parent);
    for (const std::string& entry : spec.entries) list->addItem(QStringFromGbk(entry));
    list->setMaxVisibleItems(12);
    return list;
}

QWidget* MakeWidget(const ControlSpec& spec, QWidget* parent) {
    // The text is converted once here for the kinds that show it from the start.
    const QString text = QStringFromGbkLines(spec.text);
    switch (spec.kind) {
        case ControlKind::Label:
            return MakeLabel(spec, parent, true);
        case ControlKind::TransparentLabel:
            return MakeLabel(spec, parent, false);
        case ControlKind::PictureBox:
            return MakePicture(parent);
        case ControlKind::LineEdit: {
            auto* box = new QLineEdit(text, parent);
            box->setReadOnly(spec.readOnly);
            return box;
        }
        case ControlKind::TextEdit: {
            auto* box = new QPlainTextEdit(parent);  // its view sets the text
            box->setReadOnly(spec.readOnly);
            return box;
        }
        case ControlKind::Button:
            return new QPushButton(text, parent);
        case ControlKind::CheckBox: {
            auto* box = new WrappingCheckBox(text, parent);
            box->setChecked(spec.checked);
            return box;
        }
        case ControlKind::RadioButton: {
            auto* button = new QRadioButton(text, parent);
            button->setChecked(spec.checked);
            return button;
        }
        case ControlKind::DropDownList:
            return MakeList(spec, parent);
        case ControlKind::ColourPicker:
            return new ColourPickerButton(parent);
        case ControlKind::GroupBox:
            return new QGroupBox(text, parent);
        case ControlKind::TabControl:
            return new FramedTabWidget(parent);
        case ControlKind::StatusBar:
            return new QStatusBar(parent);
        case ControlKind::Hyperlink:
            return MakeHyperlink(spec, parent);
        case ControlKind::ListRows:
            return new QListWidget(parent);
        case ControlKind::DateBox: {
            // The box starts on today's date whatever the spec's text says. Its yyyy-MM-dd format
            // matches the ISO form that ControlText reads out and that SetControlText parses.
            auto* box = new QDateEdit(QDate::currentDate(), parent);
            box->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
            box->setCalendarPopup(true);
            return box;
        }
        case ControlKind::ProgressBar:
            return new GoalProgressBar(parent);
        case ControlKind::BarChart:
            return new RecordBarChart(parent);
        case ControlKind::DayCalendar:
            return new DayCalendar(parent);
        // These kinds have no widget of their own, so CreateControl returns null for them.
        case ControlKind::TabPage:
        case ControlKind::Timer:
        case ControlKind::NonVisual:
            return nullptr;
    }
    // Reached only by a kind value outside the listed ones.
    return nullptr;
}

}  // namespace

QWidget* CreateControl(const ControlSpec& spec, QWidget* parent) {
    QWidget* widget = MakeWidget(spec, parent);
    if (!widget) return nullptr;
    const Rect& p = spec.place;
    // The place is in the parent's coordinates. The widget is not put into a layout, so it stays
    // there until something moves it.
    widget->setGeometry(p.x, p.y, p.width, p.height);
    if (!spec.toolTip.empty()) widget->setToolTip(QStringFromGbk(spec.toolTip));
    // A text height of zero or less keeps the inherited font. A positive height sets a pixel size:
    // for example, 14 gives glyphs 14 pixels high whatever the point size was.
    if (spec.textHeight > 0) {
        QFont font = widget->font();
        font.setPixelSize(spec.textHeight);
        widget->setFont(font);
    }
    // A control marked invisible is hidden before the window is shown, so it never appears until
    // something shows it.
    if (!spec.visible) widget->hide();
    if (!spec.enabled) widget->setEnabled(false);
    return widget;
}

}  // namespace kalamo
