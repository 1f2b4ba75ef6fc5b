#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The Engine.IO open packet: "0" + {"sid", "pingInterval", "pingTimeout", "maxPayload"?}.
struct EngineIOOpen {
    std::string sid;
    std::chrono::milliseconds pingInterval{0};
    std::chrono::milliseconds pingTimeout{0};
    // The largest frame the server accepts, when it says.
    std::optional<std::size_t> maxPayload;

    // `payload` is the text after the "0". Empty when it is not a valid open packet.
    static std::optional<EngineIOOpen> Parse(std::string_view payload);
};

}  // namespace engine
