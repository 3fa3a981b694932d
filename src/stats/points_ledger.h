#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/kalamo.h"
#include "ui/ui_types.h"

namespace kalamo {

// A level title and, from Lv.5 up, the colour its label takes.
struct PointsTitle {
    std::string text;
    std::optional<Colour> colour;
};

// The points value, held in memory for the run, stored enciphered in the working
// directory's setting.ini and mirrored in the machine store. Two programs may share one
// setting.ini: every change of the stored value re-reads it under the folder locks, so an
// award of one program is never written over by the other.
class PointsLedger {
  public:
    explicit PointsLedger(Kalamo& k) : k_(k) {}

    // Reads and deciphers the stored value; anything that is not a number gives 0.
    void load();
    void save();
    void show();  // "当前积分： " and the value in 积分显示
    int value() const { return k_.points; }
    void set(int points) { k_.points = points; }

    // Adds to the stored value (the held one when the stored text is not a number), then
    // stores, mirrors and shows the sum. Sums saturate at the 32-bit range. The mirror
    // follows only a sum that was stored.
    void award(int amount);
    // The award of a task, paid only when `key` of `section` in setting.ini does not hold
    // `paidMark` yet and the mark can be written, in one locked step. True when it was paid.
    bool awardOnce(const std::string& section, const std::string& key, const std::string& paidMark,
                   int amount);
    // Takes up a stored value another program wrote; stores the held one when the stored
    // text is not a number.
    void sync();

    // The last title whose threshold the value reaches; none below 0.
    static std::optional<PointsTitle> titleFor(int points);

  private:
    void underLocks(const std::function<void()>& body);
    std::optional<int> readStored() const;
    bool storeHoldingLock();
    void addHoldingLock(int amount);
    void writeMirror();

    Kalamo& k_;
    bool mirrorLater_ = false;
    bool mirrorDue_ = false;
};

}  // namespace kalamo
