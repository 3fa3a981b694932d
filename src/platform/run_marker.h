#pragma once

#include <string>
#include <vector>

namespace kalamo {

// A note, kept in a folder every copy of the program shares, that this process is running.
// A run that ends in order removes its note; a killed or crashed run leaves it behind, and
// the next start reads what it said. A copy that is still running is never taken for one
// that died.
class RunMarker {
  public:
    virtual ~RunMarker() = default;
    // Puts this run's marker in `folder`; false when it cannot be made.
    virtual bool begin(const std::string& folder) = 0;
    // What this run's marker says from now on (a few lines), replacing what it said.
    virtual void note(const std::string& bytes) = 0;
    // Removes this run's marker: the run is ending in order.
    virtual void end() = 0;
    // What the markers of dead runs in `folder` said; each is removed as it is read, so one
    // start alone takes it.
    virtual std::vector<std::string> takeAbandoned(const std::string& folder) = 0;
};

}  // namespace kalamo
