#pragma once

#include <string>

#include "core/kalamo.h"
#include "core/web_pages.h"
#include "platform/tool_environment.h"

namespace kalamo {

// Every link of the program. The authors' pages are not online, so "the home page" and the
// help are the user guide shipped beside the program, unless KALAMO_HOME_URL names another
// address. Only web and local addresses are ever handed to the browser.
class WebLinks : public WebPages {
  public:
    WebLinks(Kalamo& k, const ToolEnvironment& env) : k_(k), env_(env) {}

    // The home page's address; empty when no guide is found and none is configured.
    std::string homePage() const;
    void OpenHomePage() override;
    // Opens a web address; anything but http(s) is refused.
    bool OpenWebAddress(const std::string& url);

    static bool IsWebAddress(const std::string& url);

  private:
    Kalamo& k_;
    const ToolEnvironment& env_;
};

}  // namespace kalamo
