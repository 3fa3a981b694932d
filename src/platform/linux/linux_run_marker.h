#pragma once

#include <string>
#include <vector>

#include "platform/run_marker.h"

namespace kalamo {

// One file per run, held under an exclusive flock for the life of the process. The kernel
// drops the lock when the process dies, however it dies, so a marker that can be locked
// belongs to a run that did not end in order, and a reused process id fools nothing.
class LinuxRunMarker : public RunMarker {
  public:
    LinuxRunMarker() = default;
    ~LinuxRunMarker() override;
    LinuxRunMarker(const LinuxRunMarker&) = delete;
    LinuxRunMarker& operator=(const LinuxRunMarker&) = delete;

    bool begin(const std::string& folder) override;
    void note(const std::string& bytes) override;
    void end() override;
    std::vector<std::string> takeAbandoned(const std::string& folder) override;

  private:
    int fd_ = -1;
    std::string path_;
};

}  // namespace kalamo
