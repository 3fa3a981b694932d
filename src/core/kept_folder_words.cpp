/*
 * Chooses a message's wording for the data folder from the keeping mode, converting the folder's
 * native name to GBK.
 */
#include "core/kept_folder_words.h"

#include "base/path_text.h"

namespace kalamo {

std::string DataFolderWords(const KeptPlaces& places, const std::string& portableWords) {
    if (places.mode() == KeepingMode::Portable) return portableWords;
    return "文件夹 " + GbkFromNativeName(places.dataFolder()) + " 里";
}

}  // namespace kalamo
