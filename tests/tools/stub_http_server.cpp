/*
 * Serves one fixed reply over loopback HTTP for tests. The constructor binds a free port and
 * starts a thread that accepts connections one at a time, reads each request's header, logs its
 * target and writes the current body. The mutex guards the body and the target log, shared between
 * that thread and the test. The destructor raises the stop flag, which both the 50 ms accept poll
 * and the 20 ms delay steps check, then joins before closing the socket.
 */
#include "tools/stub_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace kalamo::test {
namespace {

int ListenOnLoopback(int* port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname reads back.
    addr.sin_port = 0;
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    listen(fd, 8);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    *port = ntohs(addr.sin_port);
    return fd;
}

}  // namespace

StubHttpServer::StubHttpServer(std::string body, int delayMs)
    : delayMs_(delayMs), body_(std::move(body)) {
    // The socket must exist before the thread starts, since serve polls it at once.
    listener_ = ListenOnLoopback(&port_);
    thread_ = std::thread([this] { serve(); });
}

StubHttpServer::~StubHttpServer() {
    stop_ = true;
    thread_.join();
    close(listener_);
}

std::string StubHttpServer::url() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

std::vector<std::string> StubHttpServer::targets() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return targets_;
}

void StubHttpServer::setBody(std::string body) {
    std::lock_guard<std::mutex> lock(mutex_);
    body_ = std::move(body);
}

std::string StubHttpServer::DeadUrl() {
    int port = 0;
    int fd = ListenOnLoopback(&port);
    close(fd);
    return "http://127.0.0.1:" + std::to_string(port);
}

void StubHttpServer::serve() {
    while (!stop_) {
        pollfd p{listener_, POLLIN, 0};
        // The 50 ms timeout lets the loop see stop_ even when no connection arrives.
        if (poll(&p, 1, 50) <= 0) continue;
        int client = accept(listener_, nullptr, nullptr);
        if (client < 0) continue;
        answer(client);
        close(client);
    }
}

void StubHttpServer::answer(int client) {
    std::string request;
    char buf[4096];
    while (request.find("\r\n\r\n") == std::string::npos) {
        pollfd p{client, POLLIN, 0};
        // A client silent for 2 s, or one that closes before the blank line, gets no reply and
        // leaves no target.
        if (poll(&p, 1, 2000) <= 0) return;
        ssize_t n = read(client, buf, sizeof buf);
        if (n <= 0) return;
        request.append(buf, static_cast<std::size_t>(n));
    }
    std::string body;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        std::size_t sp = request.find(' ');
        // The target is what lies between the first two spaces: GET /update HTTP/1.1 gives
        // /update.
        targets_.push_back(request.substr(sp + 1, request.find(' ', sp + 1) - sp - 1));
        body = body_;
    }
    // The delay runs in 20 ms steps so that a stopping server cuts it short; 1500 ms is 75 steps.
    for (int waited = 0; waited < delayMs_ && !stop_; waited += 20)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::string reply =
        "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\n"
        "Connection: close\r\nContent-Length: " +
        std::to_string(body.size()) + "\r\n\r\n" + body;
    (void)!write(client, reply.data(), reply.size());
}

}  // namespace kalamo::test
