/*
 * Keeps the history of the session's title in the backup folder. writeLive replaces the live copy
 * atomically. On the session's first write it first saves an earlier copy that the text does not
 * contain as a generation through keepBytes, then notes the session in the run marker. keepBytes
 * skips a copy equal to the newest generation, names the new one by local time, then prunes.
 * bytesOf and holds encipher and decipher with the document's password whenever the document is
 * enciphered.
 */
#include "core/backup_history.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <tuple>
#include <vector>

#include "base/stamps.h"
#include "cipher/text_cipher.h"
#include "core/backup_files.h"

namespace kalamo {
namespace {

constexpr const char* kTitleBox = "章节名称";
constexpr std::size_t kStampLength = 19;  // "2016-01-31 09.05.07"

// Zero padding gives fixed 19-character stamps whose string order is time order for four-digit
// years, and the (stamp, serial) comparisons below rely on that.
std::string GenerationStamp(const LocalDateTime& t) {
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d.%02d.%02d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return stamp;
}

// serial is 0 for a name without "-<n>"; seconds is the stamp as CivilSeconds, used for the age
// test in prune.
struct Generation {
    std::string name;
    std::string stamp;
    int serial = 0;
    long long seconds = 0;
};

// A name this history gave, "<stamp>[-<serial>].<ext>"; anything else in the folder is not
// ours to remove.
std::optional<Generation> ParseGeneration(const std::string& name) {
    int y, mo, d, h, mi, s, used = 0;
    // %n stores how many characters the six fields took. Demanding exactly 19 rejects unpadded
    // forms such as "2016-1-31 09.05.07", which counts 18, and the size test leaves room for the
    // extension.
    if (name.size() < kStampLength + 4 ||
        std::sscanf(name.c_str(), "%4d-%2d-%2d %2d.%2d.%2d%n", &y, &mo, &d, &h, &mi, &s, &used) !=
            6 ||
        used != static_cast<int>(kStampLength))
        return std::nullopt;
    Generation g{name, name.substr(0, kStampLength), 0, 0};
    std::string rest = name.substr(kStampLength);
    if (rest.size() > 1 && rest[0] == '-') {
        // For "-12.txt", digits is 3, giving serial 12 and rest ".txt". A name with no digit, more
        // than five digits, or digits running to the end (npos) is rejected, so stoi never
        // overflows.
        std::size_t digits = rest.find_first_not_of("0123456789", 1);
        if (digits == 1 || digits > 6) return std::nullopt;
        g.serial = std::stoi(rest.substr(1, digits - 1));
        rest = rest.substr(digits);
    }
    if (rest != ".txt" && rest != ".kmt") return std::nullopt;
    g.seconds = CivilSeconds(LocalDateTime{y, mo, d, h, mi, s, 0});
    return g;
}

bool Blank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// Two lower-case digits per byte, so any title or path, line feeds included, fits on one line of
// the note.
std::string Hex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

std::optional<std::string> Unhex(const std::string& hex) {
    if (hex.size() % 2) return std::nullopt;
    std::string out;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        int value = 0;
        for (char c : {hex[i], hex[i + 1]}) {
            const char* at = std::strchr("0123456789abcdef", c);
            // strchr also finds the terminating NUL of the digit string, so a NUL byte is refused
            // by the !c test. Upper-case digits are refused too.
            if (!at || !c) return std::nullopt;
            value = value * 16 + static_cast<int>(at - "0123456789abcdef");
        }
        out += static_cast<char>(value);
    }
    return out;
}

}  // namespace

std::string SessionNote::toNote() const {
    return "kalamo-session\n" + Hex(title) + "\n" + (enciphered ? "kmt" : "txt") + "\n" +
           Hex(documentPath) + "\n";
}

std::optional<SessionNote> SessionNote::fromNote(const std::string& note) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < note.size();) {
        std::size_t end = note.find('\n', at);
        if (end == std::string::npos) return std::nullopt;  // torn
        lines.push_back(note.substr(at, end - at));
        at = end + 1;
    }
    // An empty note, as sessionEnded writes, has no lines and so names no session.
    if (lines.size() != 4 || lines[0] != "kalamo-session") return std::nullopt;
    std::optional<std::string> title = Unhex(lines[1]), document = Unhex(lines[3]);
    if (!title || !document || (lines[2] != "kmt" && lines[2] != "txt")) return std::nullopt;
    return SessionNote{*title, lines[2] == "kmt", *document};
}

std::string BackupHistory::extension() const {
    return k_.writing.documentEnciphered ? ".kmt" : ".txt";
}

std::string BackupHistory::livePath() const {
    // The path follows the title box's current text and the enciphered flag, so changing either
    // one moves the live copy.
    return BackupFilePath(k_.s.places.dataFolder(), k_.s.ui.text(kTitleBox), extension());
}

// Never plaintext for an enciphered document: the copy is a .kmt under its password.
std::string BackupHistory::bytesOf(const std::string& text) const {
    if (!k_.writing.documentEnciphered) return text;
    return TextCipher::encipher(text, std::string(FixedPassPhrase) + k_.writing.documentPassword);
}

bool BackupHistory::holds(const std::string& text, const std::string& earlierBytes) const {
    if (earlierBytes.empty()) return true;
    const std::string earlier =
        k_.writing.documentEnciphered
            ? TextCipher::decipher(earlierBytes,
                                   std::string(FixedPassPhrase) + k_.writing.documentPassword)
            : earlierBytes;
    // Held means contained whole: earlier "abc" is held by "abcdef", so text that was only added
    // to needs no generation.
    return text.find(earlier) != std::string::npos;
}

bool BackupHistory::writeLive(const std::string& text, Durability durability, FileError* why) {
    const std::string path = livePath();
    FileSystem& files = k_.s.files;
    // Only the session's first write checks the earlier copy. backupStarted is set just after a
    // successful write, so a failed first write repeats the check on the next call.
    if (!k_.writing.backupStarted) {
        if (!files.makeOwnerOnlyDirectories(BackupFolder(k_.s.places.dataFolder()))) {
            *why = FileError::MissingFolder;
            return false;
        }
        const std::optional<std::string> earlier = files.readAll(path);
        // No earlier file, or one that is held, keeps nothing. When keeping fails, keepBytes has
        // set why and the live copy stays untouched.
        if (earlier && !holds(text, *earlier) && !keepBytes(*earlier, why)) return false;
    }
    if (!files.writeAtomic(path, bytesOf(text), why, durability, FileAccess::Private)) return false;
    if (!k_.writing.backupStarted && k_.s.runs) {
        k_.s.runs->note(SessionNote{k_.s.ui.text(kTitleBox), k_.writing.documentEnciphered,
                                    k_.writing.currentDocumentPath}
                            .toNote());
    }
    k_.writing.backupStarted = true;
    return true;
}

bool BackupHistory::keepGeneration(const std::string& text) {
    if (Blank(text)) return true;
    FileError why = FileError::None;
    return keepBytes(bytesOf(text), &why);
}

bool BackupHistory::keepBytes(const std::string& bytes, FileError* why) {
    const std::string run = k_.s.places.dataFolder();
    const std::string folder = GenerationFolder(run, k_.s.ui.text(kTitleBox));
    FileSystem& files = k_.s.files;
    if (!files.makeOwnerOnlyDirectories(BackupFolder(run)) ||
        !files.makeOwnerOnlyDirectories(folder)) {
        *why = FileError::MissingFolder;
        return false;
    }
    std::vector<std::string> names = files.listFolder(folder);
    std::optional<Generation> newest;
    // The newest generation is the greatest (stamp, serial) among names ParseGeneration accepts.
    // An unsuffixed name has serial 0, so "…07.txt" comes before "…07-2.txt".
    for (const std::string& name : names) {
        std::optional<Generation> g = ParseGeneration(name);
        if (g &&
            (!newest || std::tie(g->stamp, g->serial) > std::tie(newest->stamp, newest->serial)))
            newest = g;
    }
    // The same text twice (a discarded text whose live copy a later session keeps) is one.
    if (newest && files.readAll(folder + "/" + newest->name) == bytes) return true;
    const std::string stamp = GenerationStamp(k_.s.clock.now());
    std::string name = stamp + extension();
    // A clash takes serials from 2 on: with "2016-01-31 09.05.07.txt" present, the name becomes
    // "2016-01-31 09.05.07-2.txt", then "-3", and so on.
    for (int serial = 2; std::find(names.begin(), names.end(), name) != names.end(); ++serial)
        name = stamp + "-" + std::to_string(serial) + extension();
    if (!files.writeAtomic(folder + "/" + name, bytes, why, Durability::Flushed,
                           FileAccess::Private))
        return false;
    prune(folder);
    return true;
}

// Every generation of the last kKeptDays days and the kKeptNewest newest whatever their age,
// so a title's newest generation is never dropped.
void BackupHistory::prune(const std::string& folder) {
    std::vector<Generation> kept;
    for (const std::string& name : k_.s.files.listFolder(folder))
        if (std::optional<Generation> g = ParseGeneration(name)) kept.push_back(*g);
    std::sort(kept.begin(), kept.end(), [](const Generation& a, const Generation& b) {
        return std::tie(a.stamp, a.serial) > std::tie(b.stamp, b.serial);
    });
    // Sorted newest first, the loop starts past the kKeptNewest newest. Of 25 generations, only
    // indices 20 to 24 can go, each only if it is older than now less 30 days; names
    // ParseGeneration refuses are never removed.
    const long long oldest = CivilSeconds(k_.s.clock.now()) - kKeptDays * 86400LL;
    for (std::size_t i = kKeptNewest; i < kept.size(); ++i)
        if (kept[i].seconds < oldest) k_.s.files.removeEntry(folder + "/" + kept[i].name);
}

void BackupHistory::sessionEnded() {
    if (k_.s.runs) k_.s.runs->note("");
}

}  // namespace kalamo
