// A Socket.IO packet as it arrives after Engine.IO's "4": any text. What parses as an event must
// encode and parse back to the same name and data (the client's own frames take the same path).

#include "FuzzTarget.h"

#include "engine/net/SocketIOPacket.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    const auto packet = engine::SocketIOPacket::Parse(text);
    if (!packet || !packet->IsEvent()) return 0;

    const std::string& name = packet->EventName();
    const engine::Json& message = packet->EventData();
    const std::string frame = engine::SocketIOPacket::EncodeEvent(name, message);
    // The frame starts with Engine.IO's "4"; the packet is what follows.
    const auto again = engine::SocketIOPacket::Parse(std::string_view(frame).substr(1));
    if (!again) fuzz::Fail("an encoded event does not parse", frame);
    if (again->EventName() != name) fuzz::Fail("the event name changed on the way", frame);
    if (again->EventData() != message) fuzz::Fail("the event data changed on the way", frame);
    return 0;
}
