#pragma once

#include <string>

#include "platform/kept_places.h"

namespace kalamo {

// How a message names the folder of the backups, tips and top picture: in the words a
// portable copy has always used, or, for an installed copy, the folder itself, since the
// program's folder holds none of them.
std::string DataFolderWords(const KeptPlaces& places, const std::string& portableWords);

}  // namespace kalamo
