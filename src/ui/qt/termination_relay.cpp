#include "ui/qt/termination_relay.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <utility>

namespace kalamo {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// A signal handler can reach nothing but a global; this one is written once, before the
// handlers are installed, and read only by them.
volatile sig_atomic_t signalPipe = -1;

// Whatever the program is busy with when asked to end, it ends within this time: should the
// event loop not reach the request (a blocking call), the alarm's default action ends the
// process, and the next start finds the run marked as not ended in order.
constexpr unsigned kEndWithinSeconds = 2;

void OnSignal(int) {
    const int saved = errno;
    const char byte = 1;
    if (signalPipe >= 0) (void)!write(signalPipe, &byte, 1);
    // A repeated request does not push the deadline back.
    const unsigned left = alarm(kEndWithinSeconds);
    if (left > 0 && left < kEndWithinSeconds) alarm(left);
    errno = saved;
}

}  // namespace

TerminationRelay::TerminationRelay(std::function<void()> terminate)
    : terminate_(std::move(terminate)) {
    if (pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) return;
    signalPipe = pipe_[1];
    notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationRelay::onSignal);
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kSignals) sigaction(signal, &action, nullptr);
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::commitDataRequest, this, &TerminationRelay::onSessionEnding,
                Qt::DirectConnection);
}

TerminationRelay::~TerminationRelay() {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    for (int signal : kSignals) sigaction(signal, &action, nullptr);
    signalPipe = -1;
    if (pipe_[0] >= 0) close(pipe_[0]);
    if (pipe_[1] >= 0) close(pipe_[1]);
}

// The text is rescued first; then every event loop ends, the nested ones of an open dialog,
// message box or modal window included, so nothing left open keeps the process alive.
void TerminationRelay::onSignal() {
    char bytes[64];
    while (read(pipe_[0], bytes, sizeof bytes) > 0) {
    }
    if (terminate_) terminate_();
    QCoreApplication::exit(0);
}

// The session manager may not let us ask anything; the text is kept without a question.
void TerminationRelay::onSessionEnding(QSessionManager&) {
    if (terminate_) terminate_();
}

}  // namespace kalamo
