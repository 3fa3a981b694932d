#pragma once

namespace kalamo {

// The user agreement shown in the window "许可协议" (GBK).
const char* AgreementText();

}  // namespace kalamo
