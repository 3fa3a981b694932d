#pragma once

#include <cstddef>
#include <memory>

#include "platform/http_client.h"
#include "platform/linux/shared_library.h"

namespace kalamo {

// HttpClient over libcurl, which is opened at the first request: it brings some thirty
// libraries (TLS, Kerberos, LDAP, …) that start-up has no use for. Without it every request
// fails as a dead network does, and lastError() names the library. Bodies are capped so a
// hostile server cannot fill the memory.
class CurlHttpClient : public HttpClient {
  public:
    explicit CurlHttpClient(std::string library = DefaultLibrary());
    ~CurlHttpClient() override;

    std::string get(const std::string& url, std::chrono::milliseconds timeout) override;
    bool canConnect(const std::string& url, std::chrono::milliseconds timeout) override;
    std::string lastError() const { return library_.reason(); }

    static std::string DefaultLibrary();
    static constexpr std::size_t kBodyCap = 4u << 20;

    struct Api;

  private:
    const Api* api();

    SharedLibrary library_;
    std::unique_ptr<Api> api_;
    bool bound_ = false;
};

}  // namespace kalamo
