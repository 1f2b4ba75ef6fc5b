#pragma once

#include "engine/net/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// One Socket.IO v5 packet: type, [attachments "-"], ["/" namespace ","], [ack id], [JSON].
struct SocketIOPacket {
    char type = '2';
    std::string nsp = "/";
    std::optional<std::uint64_t> ackId;
    // Binary frames that follow a BINARY_EVENT or BINARY_ACK.
    std::uint32_t attachments = 0;
    // Null when the packet carries none.
    Json data;

    // The text after Engine.IO's "4". Empty when malformed: an unknown type, a bad count or id,
    // JSON that does not parse (or nests too deep), or an event that is not [name, ...].
    static std::optional<SocketIOPacket> Parse(std::string_view text);

    // Whole frames to send.
    static std::string EncodeEvent(std::string_view name, const Json& data);
    static std::string EncodeEmptyAck(std::uint64_t ackId);

    bool IsEvent() const;
    // The event's name and first argument (an empty object when it has none).
    const std::string& EventName() const;
    const Json& EventData() const;
};

}  // namespace engine
