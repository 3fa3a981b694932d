#pragma once

#include <map>
#include <optional>
#include <string>

#include "ui/layouts/window_layout.h"

namespace kalamo {

// What is done to the controls of a group not made yet, kept and answered as the made
// controls would answer, and handed to them when they are made. An answer of nullopt (or a
// set that returns false) is one this cannot give: the caller makes the controls and asks them.
class PendingControls {
  public:
    explicit PendingControls(const WindowSpec& spec) : spec_(spec) {}

    // A label's text is kept, not answered: reading it makes the controls.
    bool setLabelText(const ControlSpec& label, const std::string& gbk);
    std::optional<bool> checked(const ControlSpec& box) const;
    bool setChecked(const ControlSpec& box, bool checked);
    std::optional<int> listIndex(const ControlSpec& list) const;
    bool setListIndex(const ControlSpec& list, int index);
    std::optional<Colour> pickerColour(const ControlSpec& picker) const;
    bool setPickerColour(const ControlSpec& picker, Colour colour);
    // Colours are kept, not answered.
    bool setBackColour(const ControlSpec& control, Colour colour);
    bool setTextColour(const ControlSpec& control, Colour colour);
    bool setStateColour(const ControlSpec& button, ButtonState state, bool fill, Colour colour);
    // A control's own visibility; a page's is its tab's.
    bool shown(const ControlSpec& control) const;
    bool setShown(const ControlSpec& control, bool shown);
    std::optional<int> selectedPage(const ControlSpec& tabs) const;
    bool selectPage(const ControlSpec& tabs, int page);

    // What was done to a control, for its making.
    struct State {
        std::optional<std::string> text;
        std::optional<bool> checked;
        std::optional<int> listIndex;
        std::optional<Colour> colour;
        std::optional<Colour> back;
        std::optional<Colour> ink;
        std::map<std::pair<ButtonState, bool>, Colour> stateColours;  // by state and fill
        std::optional<bool> shown;
        std::optional<int> page;
    };
    const State* state(const std::string& control) const;

  private:
    const ControlSpec* page(const ControlSpec& tabs, int index) const;

    const WindowSpec& spec_;
    std::map<std::string, State> states_;
};

}  // namespace kalamo
