#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kalamo::test {

// A loopback HTTP server for one test: answers every GET with `body` (after `delayMs`) and
// records each request's target.
class StubHttpServer {
  public:
    explicit StubHttpServer(std::string body, int delayMs = 0);
    ~StubHttpServer();
    StubHttpServer(const StubHttpServer&) = delete;
    StubHttpServer& operator=(const StubHttpServer&) = delete;

    std::string url() const;
    std::vector<std::string> targets() const;
    void setBody(std::string body);

    // An address on which nothing listens.
    static std::string DeadUrl();

  private:
    void serve();
    void answer(int client);

    int listener_ = -1;
    int port_ = 0;
    int delayMs_;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::string body_;
    std::vector<std::string> targets_;
    std::thread thread_;
};

}  // namespace kalamo::test
