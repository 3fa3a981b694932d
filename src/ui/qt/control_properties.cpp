/*
 * Reads and writes a control's text, check state, list index and colours, given the widget and its
 * kind, and picks the Qt accessor that fits each kind. Text crosses over as std::string through
 * the qt_text Gbk line conversions in both directions. A kind without a given property reads as
 * empty text, unchecked or -1, and ignores writes to it. Both colour setters change the widget's
 * palette and call RefreshDisabledInks before applying it, so the disabled entries follow each new
 * colour.
 */
#include "ui/qt/control_properties.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <vector>

#include "ui/qt/colour_picker_button.h"
#include "ui/qt/ink_contrast.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/wrapping_check_box.h"

namespace kalamo {
namespace {

// The rows are joined by newlines: the rows "a" and "b" give "a\nb", and an empty list gives "".
QString ListRowsText(const QListWidget& list) {
    QStringList rows;
    for (int i = 0; i < list.count(); ++i) rows << list.item(i)->text();
    return rows.join(QLatin1Char('\n'));
}

// An empty text gives no rows at all. Without this check, splitting "" would add one empty row.
void SetListRowsText(QListWidget& list, const QString& text) {
    list.clear();
    if (!text.isEmpty()) list.addItems(text.split(QLatin1Char('\n')));
}

// qobject_cast yields null if the widget is not a W. The callers rely on the kind matching the
// class that CreateControl made for it.
template <typename W>
W* As(QWidget& widget) {
    return qobject_cast<W*>(&widget);
}

template <typename W>
const W* As(const QWidget& widget) {
    return qobject_cast<const W*>(&widget);
}

}  // namespace

// A check box reads its caption from WrappingCheckBox, a drop-down reads its current entry, and a
// date box gives yyyy-MM-dd.
std::string ControlText(const QWidget& widget, ControlKind kind) {
    QString text;
    switch (kind) {
        case ControlKind::Label:
        case ControlKind::TransparentLabel:
        case ControlKind::Hyperlink:
            text = As<QLabel>(widget)->text();
            break;
        case ControlKind::LineEdit:
            text = As<QLineEdit>(widget)->text();
            break;
        case ControlKind::TextEdit:
            text = As<QPlainTextEdit>(widget)->toPlainText();
            break;
        case ControlKind::Button:
            text = As<QPushButton>(widget)->text();
            break;
        case ControlKind::CheckBox:
            text = As<WrappingCheckBox>(widget)->caption();
            break;
        case ControlKind::RadioButton:
            text = As<QRadioButton>(widget)->text();
            break;
        case ControlKind::DropDownList:
            text = As<QComboBox>(widget)->currentText();
            break;
        case ControlKind::GroupBox:
            text = As<QGroupBox>(widget)->title();
            break;
        case ControlKind::ListRows:
            text = ListRowsText(*As<QListWidget>(widget));
            break;
        case ControlKind::DateBox:
            text = As<QDateEdit>(widget)->date().toString(Qt::ISODate);
            break;
        default:
            break;
    }
    return GbkLinesFromQString(text);
}

// The text is converted before the switch, so kinds that ignore text still pay for the conversion.
void SetControlText(QWidget& widget, ControlKind kind, const std::string& gbk) {
    const QString text = QStringFromGbkLines(gbk);
    switch (kind) {
        case ControlKind::Label:
        case ControlKind::TransparentLabel:
        case ControlKind::Hyperlink:
            As<QLabel>(widget)->setText(text);
            break;
        case ControlKind::LineEdit:
            As<QLineEdit>(widget)->setText(text);
            break;
        case ControlKind::TextEdit:
            As<QPlainTextEdit>(widget)->setPlainText(text);
            break;
        case ControlKind::Button:
            As<QPushButton>(widget)->setText(text);
            break;
        case ControlKind::CheckBox:
            As<WrappingCheckBox>(widget)->setCaption(text);
            break;
        case ControlKind::RadioButton:
            As<QRadioButton>(widget)->setText(text);
            break;
        // The text picks the entry it matches exactly; findText's default flags are exact and
        // case-sensitive. A text that matches no entry leaves the choice as it was and adds
        // nothing.
        case ControlKind::DropDownList: {
            auto* list = As<QComboBox>(widget);
            const int index = list->findText(text);
            if (index >= 0) list->setCurrentIndex(index);
            break;
        }
        case ControlKind::GroupBox:
            As<QGroupBox>(widget)->setTitle(text);
            break;
        case ControlKind::ListRows:
            SetListRowsText(*As<QListWidget>(widget), text);
            break;
        case ControlKind::DateBox: {
            // A text that is no date leaves the box as it was.
            const QDate date = QDate::fromString(text.left(10), Qt::ISODate);
            // Only the first 10 characters are parsed, so a text with a time after the date still
            // sets the day.
            if (date.isValid()) As<QDateEdit>(widget)->setDate(date);
            break;
        }
        default:
            break;
    }
}

namespace {

bool IsCheckable(ControlKind kind) {
    return kind == ControlKind::CheckBox || kind == ControlKind::RadioButton;
}

}  // namespace

// A kind that cannot be checked reads as false without its widget being touched.
bool ControlChecked(const QWidget& widget, ControlKind kind) {
    return IsCheckable(kind) && As<QAbstractButton>(widget)->isChecked();
}

// Qt keeps the checked radio button of a group checked until another one is checked.
void SetControlChecked(QWidget& widget, ControlKind kind, bool checked) {
    if (IsCheckable(kind)) As<QAbstractButton>(widget)->setChecked(checked);
}

// -1 stands both for a kind without an index and, in Qt, for nothing chosen.
int ControlListIndex(const QWidget& widget, ControlKind kind) {
    switch (kind) {
        case ControlKind::DropDownList:
            return As<QComboBox>(widget)->currentIndex();
        case ControlKind::ListRows:
            return As<QListWidget>(widget)->currentRow();
        case ControlKind::TabControl:
            return As<QTabWidget>(widget)->currentIndex();
        default:
            return -1;
    }
}

void SetControlListIndex(QWidget& widget, ControlKind kind, int index) {
    switch (kind) {
        case ControlKind::DropDownList: {
            auto* list = As<QComboBox>(widget);
            // An index at or past the number of entries clears the choice: with 5 entries, an
            // index of 7 gives -1.
            list->setCurrentIndex(index < list->count() ? index : -1);
            break;
        }
        case ControlKind::ListRows:
            // A tab control can be read here but not set; its index is left as it was.
            As<QListWidget>(widget)->setCurrentRow(index);
            break;
        default:
            break;
    }
}

namespace {

// A group or a tab control passes its colours on to what it holds; the boxes inside keep
// their own faces so that edit boxes, lists and check marks stay readable.
bool IsContainer(ControlKind kind) {
    return kind == ControlKind::GroupBox || kind == ControlKind::TabControl ||
           kind == ControlKind::TabPage;
}

}  // namespace

// Edit boxes and lists read the Text role, buttons read ButtonText, and every other kind reads
// WindowText.
Colour ControlTextColour(const QWidget& widget, ControlKind kind) {
    QPalette::ColorRole role = QPalette::WindowText;
    if (kind == ControlKind::LineEdit || kind == ControlKind::DropDownList ||
        kind == ControlKind::ListRows)
        role = QPalette::Text;
    else if (kind == ControlKind::Button)
        role = QPalette::ButtonText;
    return ColourOf(widget.palette().color(QPalette::Active, role));
}

// Only the Active and Inactive groups are set, so the Disabled group is left to
// RefreshDisabledInks. A container sets WindowText alone, so the boxes inside keep their own Text
// and ButtonText.
void SetControlTextColour(QWidget& widget, ControlKind kind, Colour colour) {
    QPalette palette = widget.palette();
    std::vector<QPalette::ColorRole> roles{QPalette::WindowText};
    if (!IsContainer(kind)) roles.insert(roles.end(), {QPalette::Text, QPalette::ButtonText});
    for (QPalette::ColorRole role : roles) {
        palette.setColor(QPalette::Active, role, QColorOf(colour));
        palette.setColor(QPalette::Inactive, role, QColorOf(colour));
    }
    RefreshDisabledInks(palette);
    widget.setPalette(palette);
}

// setColor without a group sets the colour in every group. A container sets only Window, so its
// children keep their Base and Button faces.
void SetControlBackColour(QWidget& widget, ControlKind kind, Colour colour) {
    if (kind == ControlKind::TransparentLabel) return;  // drawn over the window, never filled
    if (kind == ControlKind::ColourPicker) return;      // shows the picked colour instead
    QPalette palette = widget.palette();
    std::vector<QPalette::ColorRole> roles{QPalette::Window};
    if (!IsContainer(kind)) roles.insert(roles.end(), {QPalette::Base, QPalette::Button});
    for (QPalette::ColorRole role : roles) palette.setColor(role, QColorOf(colour));
    RefreshDisabledInks(palette);
    widget.setPalette(palette);
    // Boxes that draw their own face (buttons, edit boxes, lists) take the colour there.
    const bool filled = kind == ControlKind::Label || kind == ControlKind::PictureBox ||
                        kind == ControlKind::CheckBox || kind == ControlKind::RadioButton ||
                        kind == ControlKind::StatusBar || kind == ControlKind::GroupBox ||
                        kind == ControlKind::TabControl;
    // Without automatic filling, these widgets would leave their background unpainted, and the new
    // Window colour would not show.
    if (filled) widget.setAutoFillBackground(true);
    // The cast gives null for every widget that is not a QTabWidget, so only tab controls enter.
    // Each page is filled so that the pages show the colour too.
    if (auto* tabs = As<QTabWidget>(widget)) {
        for (int i = 0; i < tabs->count(); ++i) tabs->widget(i)->setAutoFillBackground(true);
        // The tabs themselves are faces of their own, in the pages' colour.
        QPalette tabPalette = tabs->tabBar()->palette();
        tabPalette.setColor(QPalette::Button, QColorOf(colour));
        tabs->tabBar()->setPalette(tabPalette);
    }
}

}  // namespace kalamo
