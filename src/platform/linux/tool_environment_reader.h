#pragma once

#include "platform/tool_environment.h"

namespace kalamo {

// The tools' addresses: each environment variable (KALAMO_UPDATE_URL, KALAMO_TRANSLATE_URL,
// KALAMO_HOME_URL) wins over the address built into the program, which is empty unless the
// build named one.
ToolEnvironment ReadToolEnvironment();

}  // namespace kalamo
