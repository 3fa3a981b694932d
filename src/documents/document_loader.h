#pragma once

#include <optional>
#include <string>

#include "core/kalamo.h"

namespace kalamo {

// Puts a document's text into the editor and remembers how its file holds it, so that an
// unchanged document is recognised and an edited one is written back the same way.
class DocumentLoader {
  public:
    explicit DocumentLoader(Kalamo& k) : k_(k) {}

    // The file's bytes; nullopt, after telling the user, for a path that holds no file we can
    // read: missing, a folder, a FIFO, a dangling link, no permission. Opening such a path
    // would start an empty text that "是" could then save over it.
    std::optional<std::string> readDocument(const std::string& path);
    // The bytes of a plain text file, in whichever encoding they choose.
    void showPlainText(const std::string& bytes);

  private:
    Kalamo& k_;
};

}  // namespace kalamo
