#pragma once

#include "ui/layouts/window_layout.h"

namespace kalamo {

// The writing tools' windows, each named by its caption.
extern const char kNameWindow[];         // "随机取名v2.1"
extern const char kTranslationWindow[];  // "Kalamo划词翻译 v1.2"
extern const char kConversionWindow[];   // "繁简转换工具v1.0"
extern const char kPlayerWindow[];       // "录音播放器 v2.0"
extern const char kRecordWindow[];       // "写作记录", the days written and the goal
const WindowSpec& NameWindowLayout();
const WindowSpec& TranslationWindowLayout();
const WindowSpec& ConversionWindowLayout();
const WindowSpec& PlayerWindowLayout();
const WindowSpec& RecordWindowLayout();

}  // namespace kalamo
