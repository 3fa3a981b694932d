#pragma once

#include <optional>
#include <string>

#include "core/backup_history.h"
#include "core/document_cipher.h"
#include "core/kalamo.h"
#include "writing/writing_modes.h"

namespace kalamo {

// Notes that the program is running, and at the next start offers back the text of a run
// that did not end in order (killed, crashed, the power gone) when its backup holds text no
// saved file holds.
class CrashRecovery {
  public:
    CrashRecovery(Kalamo& k, WritingModes& modes, DocumentCipher& cipher)
        : k_(k), modes_(modes), cipher_(cipher) {}

    // As the run begins.
    void NoteRunning();
    // After start-up: asks, for each run that did not end in order and left unsaved text,
    // whether to open it, until one is opened: "是" opens it as a new document under its
    // title, writing on.
    void OfferRecovery();
    // At every orderly end.
    void NoteEnded();

  private:
    // The live copy a note names, when it holds text that the saved file does not.
    std::optional<std::string> unsavedCopy(const SessionNote& note) const;
    void reopen(const SessionNote& note, const std::string& bytes);

    Kalamo& k_;
    WritingModes& modes_;
    DocumentCipher& cipher_;
};

}  // namespace kalamo
