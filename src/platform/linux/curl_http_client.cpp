#include "platform/linux/curl_http_client.h"

#include <curl/curl.h>

#include <memory>

namespace kalamo {
namespace {

struct Body {
    std::string bytes;
    bool tooLarge = false;
};

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto* body = static_cast<Body*>(user);
    std::size_t n = size * count;
    if (body->bytes.size() + n > CurlHttpClient::kBodyCap) {
        body->tooLarge = true;
        return 0;  // ends the transfer
    }
    body->bytes.append(data, n);
    return n;
}

using Handle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

Handle Open(const std::string& url, std::chrono::milliseconds timeout) {
    Handle h(curl_easy_init(), &curl_easy_cleanup);
    if (!h) return h;
    long ms = static_cast<long>(timeout.count());
    curl_easy_setopt(h.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(h.get(), CURLOPT_TIMEOUT_MS, ms);
    curl_easy_setopt(h.get(), CURLOPT_CONNECTTIMEOUT_MS, ms);
    curl_easy_setopt(h.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    return h;
}

}  // namespace

std::string CurlHttpClient::get(const std::string& url, std::chrono::milliseconds timeout) {
    Handle h = Open(url, timeout);
    if (!h) return {};
    Body body;
    curl_slist* headers = curl_slist_append(nullptr, "Cache-Control: no-cache");
    headers = curl_slist_append(headers, "Pragma: no-cache");
    curl_easy_setopt(h.get(), CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(h.get(), CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(h.get(), CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(h.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h.get(), CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(h.get(), CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    CURLcode rc = curl_easy_perform(h.get());
    curl_slist_free_all(headers);
    if (rc != CURLE_OK || body.tooLarge) return {};
    return body.bytes;
}

bool CurlHttpClient::canConnect(const std::string& url, std::chrono::milliseconds timeout) {
    Handle h = Open(url, timeout);
    if (!h) return false;
    curl_easy_setopt(h.get(), CURLOPT_CONNECT_ONLY, 1L);
    return curl_easy_perform(h.get()) == CURLE_OK;
}

}  // namespace kalamo
