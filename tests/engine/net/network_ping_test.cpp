#include <gtest/gtest.h>

#include "engine/net/NetworkPing.h"

#include <arpa/inet.h>
#include <poll.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

using engine::NetworkPing;
using namespace std::chrono_literals;

namespace {

// A TCP port on 127.0.0.1 that listens (nothing accepts: the kernel completes the handshake).
class Listener {
public:
    explicit Listener(int backlog = 8) {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&a), len) != 0 || ::listen(fd_, backlog) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
            ADD_FAILURE() << "cannot listen";
        }
        port_ = ntohs(a.sin_port);
    }
    ~Listener() { Close(); }
    void Close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

bool WaitDone(const NetworkPing& ping, std::chrono::milliseconds timeout = 30s) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!ping.IsDone()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

TEST(NetworkPing, MeasuresTheTimeToOpenATcpConnection) {
    Listener server;
    const auto before = std::chrono::steady_clock::now();
    NetworkPing ping("127.0.0.1", server.port());
    EXPECT_EQ(ping.ip(), "127.0.0.1");
    ASSERT_TRUE(WaitDone(ping));
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - before);
    // The measured time lies within the time this test waited for it.
    EXPECT_GE(ping.Time(), 0);
    EXPECT_LE(ping.Time(), waited.count());
}

TEST(NetworkPing, AnUnreachableServerIsDoneWithMinusOne) {
    int closedPort = 0;
    {
        Listener gone;
        closedPort = gone.port();
    }
    struct Case {
        const char* ip;
        int port;
    };
    const Case cases[] = {{"127.0.0.1", closedPort}, {"not an ip", 80}, {"", 80}, {"127.0.0.1", 0},
                          {"127.0.0.1", 70000}, {"127.0.0.1", -1}};
    for (const auto& c : cases) {
        NetworkPing ping(c.ip, c.port);
        ASSERT_TRUE(WaitDone(ping)) << c.ip << ":" << c.port;
        EXPECT_EQ(ping.Time(), -1) << c.ip << ":" << c.port;
    }
}

// A listener whose queue of unaccepted connections is full: the kernel drops further SYNs, so
// a connect hangs as with a server that does not answer.
class Swamped {
public:
    Swamped() : listener_(0) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<uint16_t>(listener_.port()));
        for (int i = 0; i < 4; ++i) {
            int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            (void)::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
            fillers_.push_back(fd);
        }
        // The first filler completes its handshake into the one-place queue; the others are
        // left hanging, as a connect to a server that does not answer.
        pollfd first{fillers_[0], POLLOUT, 0};
        if (::poll(&first, 1, 30000) != 1) ADD_FAILURE() << "the queue never filled";
    }
    ~Swamped() {
        for (int fd : fillers_) ::close(fd);
    }
    int port() const { return listener_.port(); }

private:
    Listener listener_;
    std::vector<int> fillers_;
};

TEST(NetworkPing, GivesUpAfterItsTimeout) {
    Swamped server;
    const auto start = std::chrono::steady_clock::now();
    NetworkPing ping("127.0.0.1", server.port(), 200ms);
    ASSERT_TRUE(WaitDone(ping, 3s));
    EXPECT_EQ(ping.Time(), -1);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 200ms);
}

// A destructor that waited for the time-out would hang this test far past the test runner's
// limit, which fails it.
TEST(NetworkPing, DestroyingARunningPingDoesNotWaitForItsTimeout) {
    Swamped server;
    for (int i = 0; i < 3; ++i) {
        NetworkPing ping("127.0.0.1", server.port(), std::chrono::hours(24));
        EXPECT_FALSE(ping.IsDone());
        EXPECT_EQ(ping.Time(), -1);
    }
}

}  // namespace
