/*
 * Implements HttpClient by binding six libcurl functions at the first request and driving one easy
 * handle per call. Handle sets the URL, the timeouts and the allowed protocols. get adds no-cache
 * headers, redirects and Collect as the body sink, capped at kBodyCap. canConnect only opens the
 * connection. Any failure yields an empty body or false.
 */
#include "platform/linux/curl_http_client.h"

#include <curl/curl.h>

#include "platform/linux/library_names.h"

namespace kalamo {

// The few entry points used, resolved from the library once.
struct CurlHttpClient::Api {
    decltype(&curl_easy_init) init = nullptr;
    decltype(&curl_easy_cleanup) cleanup = nullptr;
    CURLcode (*setopt)(CURL*, CURLoption, ...) = nullptr;
    decltype(&curl_easy_perform) perform = nullptr;
    decltype(&curl_slist_append) append = nullptr;
    decltype(&curl_slist_free_all) freeAll = nullptr;
};

namespace {

struct Body {
    std::string bytes;
    bool tooLarge = false;
};

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto* body = static_cast<Body*>(user);
    std::size_t n = size * count;
    // With kBodyCap at 4194304 bytes and 4194000 already kept, a 400-byte chunk overflows, so the
    // body is flagged and the transfer aborted.
    if (body->bytes.size() + n > CurlHttpClient::kBodyCap) {
        body->tooLarge = true;
        return 0;  // ends the transfer
    }
    body->bytes.append(data, n);
    return n;
}

// An easy handle cleaned up through the loaded library.
class Handle {
  public:
    // When init fails, h_ stays null and no option is set; callers test the handle before using
    // it.
    Handle(const CurlHttpClient::Api& api, const std::string& url,
           std::chrono::milliseconds timeout)
        : api_(api), h_(api.init()) {
        if (!h_) return;
        // The one timeout bounds both the whole transfer and the connection phase; NOSIGNAL keeps
        // libcurl from using signals to enforce them.
        long ms = static_cast<long>(timeout.count());
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_TIMEOUT_MS, ms);
        set(CURLOPT_CONNECTTIMEOUT_MS, ms);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_PROTOCOLS_STR, "http,https");
    }
    ~Handle() {
        if (h_) api_.cleanup(h_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    explicit operator bool() const { return h_ != nullptr; }
    template <class Value>
    void set(CURLoption option, Value value) {
        api_.setopt(h_, option, value);
    }
    CURLcode perform() { return api_.perform(h_); }

  private:
    // Refers to the client's Api, which the client owns for as long as it lives.
    const CurlHttpClient::Api& api_;
    CURL* h_;
};

}  // namespace

std::string CurlHttpClient::DefaultLibrary() {
    return KALAMO_CURL_LIBRARY;
}

CurlHttpClient::CurlHttpClient(std::string library) : library_(std::move(library)) {}

CurlHttpClient::~CurlHttpClient() = default;

const CurlHttpClient::Api* CurlHttpClient::api() {
    // bound_ is set before binding, so a library that fails to load or lacks a symbol is tried
    // only once, and every later request fails at once.
    if (!bound_) {
        bound_ = true;
        auto api = std::make_unique<Api>();
        // The && chain stops at the first missing symbol; api_ is set only when all six resolve.
        if (Bind(library_, api->init, "curl_easy_init") &&
            Bind(library_, api->cleanup, "curl_easy_cleanup") &&
            Bind(library_, api->setopt, "curl_easy_setopt") &&
            Bind(library_, api->perform, "curl_easy_perform") &&
            Bind(library_, api->append, "curl_slist_append") &&
            Bind(library_, api->freeAll, "curl_slist_free_all")) {
            api_ = std::move(api);
        }
    }
    return api_.get();
}

std::string CurlHttpClient::get(const std::string& url, std::chrono::milliseconds timeout) {
    const Api* curl = api();
    if (!curl) return {};
    Handle h(*curl, url, timeout);
    if (!h) return {};
    Body body;
    // The header list must outlive perform, so it is freed only after it.
    curl_slist* headers = curl->append(nullptr, "Cache-Control: no-cache");
    headers = curl->append(headers, "Pragma: no-cache");
    h.set(CURLOPT_HTTPHEADER, headers);
    h.set(CURLOPT_WRITEFUNCTION, &Collect);
    h.set(CURLOPT_WRITEDATA, &body);
    h.set(CURLOPT_FOLLOWLOCATION, 1L);
    h.set(CURLOPT_MAXREDIRS, 3L);
    h.set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    CURLcode rc = h.perform();
    curl->freeAll(headers);
    // A capped body comes back as a failure, never as a truncated text.
    if (rc != CURLE_OK || body.tooLarge) return {};
    return body.bytes;
}

bool CurlHttpClient::canConnect(const std::string& url, std::chrono::milliseconds timeout) {
    const Api* curl = api();
    if (!curl) return false;
    Handle h(*curl, url, timeout);
    if (!h) return false;
    // perform stops once the connection is made; no request is sent.
    h.set(CURLOPT_CONNECT_ONLY, 1L);
    return h.perform() == CURLE_OK;
}

}  // namespace kalamo
