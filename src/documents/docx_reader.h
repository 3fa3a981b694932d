#pragma once

#include <cstddef>
#include <string>

#include "documents/word_import.h"
#include "platform/linux/shared_library.h"

namespace kalamo {

// The text of a .docx archive's word/document.xml, read through `zip` (libzip, opened at the
// first document, not at start-up). The entry is inflated at most to `maxXmlBytes`: an
// archive declaring more is refused before reading, and one that lies about its size is
// stopped while reading, so a zip bomb costs at most that much.
WordImportResult ReadDocx(SharedLibrary& zip, const std::string& path, std::size_t maxXmlBytes);

// The libzip the program was built against.
std::string DocxZipLibrary();

}  // namespace kalamo
