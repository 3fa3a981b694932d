#pragma once

namespace kalamo {

// Opens the program's home page (the user guide shipped with it, unless configured
// otherwise), for subsystems that carry a link to it.
class WebPages {
  public:
    virtual ~WebPages() = default;
    virtual void OpenHomePage() = 0;
};

}  // namespace kalamo
