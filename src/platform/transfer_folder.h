#pragma once

#include <string>

namespace kalamo {

// Where running copies hand text to each other. A shared folder was named on purpose and is
// used as it is; otherwise the folder must stay private to the user, so that no other
// account can read a transfer or plant one.
struct TransferFolder {
    std::string path;
    bool shared = false;
};

}  // namespace kalamo
