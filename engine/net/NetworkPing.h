#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace engine {

// The network ping: the time to open a TCP connection to the server's ip and port. An ICMP echo
// needs privileges the client does not have. The measurement runs on a thread of its own (its
// socket code lives with the rest in AsioTransport.cpp); the game polls IsDone each frame.
class NetworkPing {
public:
    static constexpr std::chrono::milliseconds DefaultTimeout{3000};

    NetworkPing(std::string ip, int port, std::chrono::milliseconds timeout = DefaultTimeout);
    // Cancels a measurement still running without waiting for its time-out.
    ~NetworkPing();
    NetworkPing(const NetworkPing&) = delete;
    NetworkPing& operator=(const NetworkPing&) = delete;

    bool IsDone() const;
    // Milliseconds once done; -1 while running and when the server could not be reached.
    int Time() const;
    const std::string& ip() const { return ip_; }
    int port() const { return port_; }

    struct Probe;

private:
    std::string ip_;
    int port_;
    std::unique_ptr<Probe> probe_;
};

}  // namespace engine
