#pragma once

#include "ui/layouts/window_layout.h"

namespace kalamo {

// The first-run wizard "第一次使用" and the agreement window "许可协议".
extern const char kWizardWindow[];
extern const char kAgreementWindow[];
const WindowSpec& WizardWindowLayout();
const WindowSpec& AgreementWindowLayout();

}  // namespace kalamo
