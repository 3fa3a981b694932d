#pragma once

#include <optional>
#include <string>

#include "core/kalamo.h"

namespace kalamo {

// What a run's marker says about the writing session it was in: the live copy that holds
// the session's text, and the file that text was opened from.
struct SessionNote {
    std::string title;  // GBK
    bool enciphered = false;
    std::string documentPath;  // native, empty for a new text

    std::string toNote() const;
    // nullopt for a note that names no session (none begun, or torn).
    static std::optional<SessionNote> fromNote(const std::string& note);
};

// The backup folder as a history: per title the live copy of the text being written, and
// earlier generations of it in a folder of the title's name (`<date> <time>.txt`). A new
// session never overwrites text only the old copy holds, and text the user lets go is kept.
// An enciphered document's copies are enciphered with its password. Everything in it is for
// the user alone (folders 0700, files 0600).
class BackupHistory {
  public:
    explicit BackupHistory(Kalamo& k) : k_(k) {}

    // The live copy of the session's text: `<title>.txt`, or `<title>.kmt`.
    std::string livePath() const;
    // Replaces the live copy. The session's first write first keeps the title's earlier copy
    // as a generation, unless it is empty or the text holds it whole; when that cannot be
    // kept, nothing is written.
    bool writeLive(const std::string& text, Durability durability, FileError* why);
    // Keeps a text the user let go as the newest generation of the session's title. A
    // blank text keeps nothing.
    bool keepGeneration(const std::string& text);
    // The session ended with its text saved or kept: the run's marker names it no more.
    void sessionEnded();

    // Generations kept whatever their age, and the age in days up to which all are kept.
    static constexpr int kKeptNewest = 20;
    static constexpr int kKeptDays = 30;

  private:
    std::string extension() const;
    std::string bytesOf(const std::string& text) const;
    bool holds(const std::string& text, const std::string& earlierBytes) const;
    bool keepBytes(const std::string& bytes, FileError* why);
    void prune(const std::string& folder);

    Kalamo& k_;
};

}  // namespace kalamo
