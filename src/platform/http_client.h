#pragma once

#include <chrono>
#include <string>

namespace kalamo {

// Plain HTTP GET for the update page and the translation service. Every call gives up at its
// timeout, so a slow or dead server never holds the caller longer than that.
class HttpClient {
  public:
    virtual ~HttpClient() = default;
    // The response body whatever the status, fetched fresh (no cache); empty on any failure.
    virtual std::string get(const std::string& url, std::chrono::milliseconds timeout) = 0;
    // Whether a connection to the URL's host and port can be made.
    virtual bool canConnect(const std::string& url, std::chrono::milliseconds timeout) = 0;
};

}  // namespace kalamo
