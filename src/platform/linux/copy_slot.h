#pragma once

#include <string>

namespace kalamo {

// Which of the user's running copies this one is: 0 for the first, 1 for a second started
// while the first runs, and so on. Each copy holds a lock on one numbered file in `folder`
// while it lives; the system releases it when the copy ends, however it ends, so the next
// copy to start takes the lowest number free. A folder that cannot be used gives 0.
class CopySlot {
  public:
    static constexpr int kPlaces = 16;

    explicit CopySlot(const std::string& folder);
    ~CopySlot();
    CopySlot(const CopySlot&) = delete;
    CopySlot& operator=(const CopySlot&) = delete;

    int index() const { return index_; }

  private:
    int fd_ = -1;
    int index_ = 0;
};

}  // namespace kalamo
