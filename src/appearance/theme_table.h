#pragma once

#include "ui/ui_types.h"

namespace kalamo {

// One entry of the software theme list 按钮类型.
struct Theme {
    int pointsNeeded;
    Colour background;  // set in the colour picker when chosen
    Colour titleFill, titleText;
    Colour startFill, startHot;  // the start button's fill, normal and focused / hot
    const char* refusal;
};

// One entry of the top picture list 顶图类型; entry 0 hides the box, the last is 背景.jpg.
struct TopPicture {
    int pointsNeeded;
    BuiltInPicture picture;
    Colour recommendedBackground;
    int recommendedTextEntry;
    const char* refusal;
};

// One entry of the text colour list 文本颜色 (colours in core/text_colours.h).
struct TextColourGate {
    int pointsNeeded;
    const char* refusal;  // null: free for everyone
};

constexpr int kThemeCount = 5;
constexpr int kTopPictureCount = 8;
constexpr int kCustomTopPicture = 7;
constexpr int kTextColourCount = 7;

extern const Theme kThemes[kThemeCount];
extern const TopPicture kTopPictures[kTopPictureCount];
extern const TextColourGate kTextColourGates[kTextColourCount];

}  // namespace kalamo
