#include "app/StopSignals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace {

volatile sig_atomic_t received = 0;
int wakePipe[2] = {-1, -1};

// Async-signal-safe: a store and a write, errno kept for the code it interrupted.
extern "C" void OnStopSignal(int signal) {
    const int savedErrno = errno;
    received = signal;
    if (wakePipe[1] >= 0) {
        const char byte = 1;
        (void)::write(wakePipe[1], &byte, 1);
    }
    errno = savedErrno;
}

}  // namespace

void StopSignals::Install() {
    if (wakePipe[0] < 0 && ::pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) wakePipe[0] = wakePipe[1] = -1;
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    // Reset after the first: a client stuck while stopping still ends on the next signal.
    action.sa_flags = SA_RESETHAND;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

int StopSignals::Received() { return received; }

int StopSignals::WakeFd() { return wakePipe[0]; }
