#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A "ws://host:port/target" address taken apart. Only plain ws:// is spoken (no TLS).
struct WebSocketUrl {
    std::string host;
    std::uint16_t port = 80;
    std::string target = "/";

    // Empty when `text` is not a ws:// address with a host and a port in 1..65535.
    static std::optional<WebSocketUrl> Parse(std::string_view text);
};

}  // namespace engine
