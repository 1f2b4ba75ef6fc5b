#pragma once

#include <string_view>

// Texts of the game-server protocol used by the connection component.
struct ProtocolTexts {
    // A server's address: prefix + ip + separator + port + suffix.
    static constexpr std::string_view kAddressPrefix = "ws://";
    static constexpr std::string_view kAddressPortSeparator = ":";
    static constexpr std::string_view kAddressSuffix = "/socket.io/?EIO=4&transport=websocket";
};
