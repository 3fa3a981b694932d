#pragma once

#include <cstddef>

#include "platform/http_client.h"

namespace kalamo {

// HttpClient over libcurl. Bodies are capped so a hostile server cannot fill the memory.
class CurlHttpClient : public HttpClient {
  public:
    std::string get(const std::string& url, std::chrono::milliseconds timeout) override;
    bool canConnect(const std::string& url, std::chrono::milliseconds timeout) override;

    static constexpr std::size_t kBodyCap = 4u << 20;
};

}  // namespace kalamo
