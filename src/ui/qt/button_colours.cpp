/*
 * Keeps a push button's fill and text colour for each state as dynamic properties on the button
 * itself and turns them into one style sheet. SetButtonStateColour stores a colour under a
 * property name made from the state and from whether it is a fill or an ink, then Restyle reads
 * all six colours back, fills any gap from the normal colours or the palette, and writes the
 * sheet. ButtonStateColour reads the same properties back with a simpler fallback: the state's own
 * colour, else the normal one, else the palette. No state is held outside the button.
 */
#include "ui/qt/button_colours.h"

#include <QPushButton>
#include <optional>

#include "ui/qt/ink_contrast.h"
#include "ui/qt/qt_text.h"

namespace kalamo {
namespace {

// The name joins "kalamoState", then "Fill" or "Ink", then the state's number. For a state whose
// value is 2, the fill is kept under kalamoStateFill2 and the ink under kalamoStateInk2.
QByteArray PropertyName(ButtonState state, bool fill) {
    return QByteArray("kalamoState") + (fill ? "Fill" : "Ink") +
           QByteArray::number(static_cast<int>(state));
}

// An unset property gives an invalid QVariant, which maps to nullopt so that each caller can
// choose its own fallback.
std::optional<QColor> StoredColour(const QPushButton& button, ButtonState state, bool fill) {
    const QVariant v = button.property(PropertyName(state, fill).constData());
    if (!v.isValid()) return std::nullopt;
    return v.value<QColor>();
}

QString Css(const QColor& c) {
    return c.name(QColor::HexRgb);
}

// The hot fill a person can tell from the normal one.
QColor HotShade(const QColor& fill) {
    // A dark fill (lightness under 0.5) is made lighter and a light one darker, so the hover fill
    // always moves away from the end of the scale it is near.
    return fill.lightnessF() < 0.5 ? fill.lighter(135) : fill.darker(112);
}

// The first arg call fills %1 to %9. %10 is then the lowest placeholder left, and the second call
// fills it. A pressed button shows its normal fill darkened by lighter/darker factor 115.
void Restyle(QPushButton& button) {
    const QPalette& palette = button.palette();
    const QColor fill = StoredColour(button, ButtonState::Normal, true)
                            .value_or(palette.color(QPalette::Active, QPalette::Button));
    const QColor ink = StoredColour(button, ButtonState::Normal, false)
                           .value_or(palette.color(QPalette::Active, QPalette::ButtonText));
    const QColor hotFill = StoredColour(button, ButtonState::Hot, true).value_or(HotShade(fill));
    const QColor hotInk = StoredColour(button, ButtonState::Hot, false).value_or(ink);
    const QColor focusFill = StoredColour(button, ButtonState::Focused, true).value_or(fill);
    const QColor focusInk = StoredColour(button, ButtonState::Focused, false).value_or(ink);
    // Hot after focused: the state under the mouse wins, as it shows what a click will hit.
    const QString sheet =
        QStringLiteral(
            "QPushButton{background-color:%1;color:%2;border:1px solid %3;"
            "border-radius:3px;padding:1px;}"
            "QPushButton:focus{background-color:%4;color:%5;border-color:%6;}"
            "QPushButton:hover{background-color:%7;color:%8;}"
            "QPushButton:pressed{background-color:%9;}"
            "QPushButton:disabled{color:%10;}")
            .arg(Css(fill), Css(ink), Css(EdgeOn(fill)), Css(focusFill), Css(focusInk),
                 Css(EdgeOn(focusFill)), Css(hotFill), Css(hotInk), Css(fill.darker(115)))
            .arg(Css(DimmedInk(ink, fill)));
    // Each new sheet polishes the button afresh; themes apply the same colours again.
    if (sheet != button.styleSheet()) button.setStyleSheet(sheet);
}

}  // namespace

// Each set restyles at once. Setting a colour the button already has yields the same sheet, so
// setStyleSheet is skipped.
void SetButtonStateColour(QPushButton& button, ButtonState state, bool fill, Colour colour) {
    button.setProperty(PropertyName(state, fill).constData(), QColorOf(colour));
    Restyle(button);
}

// Unlike Restyle, an unset hot fill reads back as the normal fill, not as its hot shade.
Colour ButtonStateColour(const QPushButton& button, ButtonState state, bool fill) {
    if (auto c = StoredColour(button, state, fill)) return ColourOf(*c);
    if (auto c = StoredColour(button, ButtonState::Normal, fill)) return ColourOf(*c);
    return ColourOf(
        button.palette().color(QPalette::Active, fill ? QPalette::Button : QPalette::ButtonText));
}

}  // namespace kalamo
