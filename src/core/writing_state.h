#pragma once

#include <string>

#include "base/document_text.h"

namespace kalamo {

enum class WritingMode { None, TemporaryText, Article, Diary, Schedule, ShoppingList };

// The shared writing state of the main window: one instance for the run.
struct WritingSession {
    bool on = false;  // WritingState
    // Counts the times writing was turned on: a new number is a new writing session.
    int sessionsBegun = 0;
    WritingMode mode = WritingMode::None;
    std::string currentDocumentPath;  // native path, empty for new text
    std::string documentPassword;     // GBK
    bool openedFromFile = false;
    // How the document's file holds its text (encoding, byte-order mark, line ends); a
    // plain text is compared and saved back in it.
    TextFormat documentFormat;
    // The file holds more than the editor could show (it stops at a zero byte): saving
    // over it would lose the rest.
    bool documentCut = false;
    // The editor holds the deciphered text of an enciphered document.
    bool documentEnciphered = false;
    // The editor holds the text of a Word document, which saving never writes over.
    bool documentFromWord = false;
    // The live backup copy has been written in this session, so the title's earlier copy
    // has been dealt with; every start of writing clears it.
    bool backupStarted = false;
};

}  // namespace kalamo
