#pragma once

#include <string>
#include <string_view>

#include "core/kalamo.h"
#include "core/update_check.h"
#include "platform/http_client.h"
#include "platform/tool_environment.h"
#include "tools/web_links.h"

namespace kalamo {

// Reads the update page: the latest version between "最新版本为：" and "<div>", the download
// address between "最新版本下载地址：" and "<div>". With no page configured nothing is fetched.
class UpdateChecker : public UpdateCheck {
  public:
    UpdateChecker(Kalamo& k, HttpClient& http, const ToolEnvironment& env, WebLinks& links)
        : k_(k), http_(http), env_(env), links_(links) {}

    void CheckForUpdate() override;
    void OpenLatestDownload();

    static std::string ExtractBetween(std::string_view text, std::string_view start,
                                      std::string_view end);
    // The leading decimal number of a version text: "7.3.730" is 7.3, "7.10" is 7.1.
    static double VersionNumber(std::string_view gbk);

  private:
    std::string fetchPage();

    Kalamo& k_;
    HttpClient& http_;
    const ToolEnvironment& env_;
    WebLinks& links_;
};

}  // namespace kalamo
