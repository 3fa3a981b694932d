#pragma once

#include "platform/transfer_folder.h"

namespace kalamo {

// $KALAMO_TRANSFER_DIR when set (shared); else $XDG_RUNTIME_DIR/kalamo, or a kalamo-<uid>
// folder under the temp dir where that is unset (private).
TransferFolder TransferFolderFromEnvironment();
// The user's own folder for this session's running copies: $XDG_RUNTIME_DIR/kalamo, else
// kalamo-<uid> under the temp dir.
std::string PrivateRunFolder();

}  // namespace kalamo
