/*
 * Converts between Socket.IO packet text and SocketIOPacket. Parse walks the text once with index
 * i, in the fixed order type, attachment count, namespace, ack id, JSON data, and then checks that
 * the data suits the type. EventName and EventData rely on that last check and index the array
 * without repeating it, so an event packet built in another way must meet the same conditions.
 */
#include "engine/net/SocketIOPacket.h"

#include "engine/net/SocketIOProtocol.h"

namespace engine {

namespace {

using P = SocketIOProtocol;

constexpr std::uint32_t MaxAttachments = 1000;
// Ack ids are counters; more digits than this is no id a peer sends.
constexpr std::size_t MaxAckIdDigits = 15;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<SocketIOPacket> SocketIOPacket::Parse(std::string_view text) {
    if (text.empty() || text[0] < P::Connect || text[0] > P::BinaryAck) return std::nullopt;
    SocketIOPacket p;
    p.type = text[0];
    std::size_t i = 1;

    if (p.type == P::BinaryEvent || p.type == P::BinaryAck) {
        const std::size_t start = i;
        std::uint64_t count = 0;
        // Stopping once count exceeds the limit keeps it from overflowing, however many digits
        // follow: 99999 ends the loop at 9999 and is then refused, as is a count with no digits or
        // no '-' after it.
        while (i < text.size() && IsDigit(text[i]) && count <= MaxAttachments) {
            count = count * 10 + static_cast<std::uint64_t>(text[i] - '0');
            ++i;
        }
        if (i == start || count > MaxAttachments || i >= text.size() || text[i] != '-') return std::nullopt;
        p.attachments = static_cast<std::uint32_t>(count);
        ++i;
    }

    // A namespace runs to the first comma, or to the end of the text without one. In
    // "2/chat,12[...]" nsp becomes "/chat" and i lands on the 1 of the ack id.
    if (i < text.size() && text[i] == '/') {
        const std::size_t comma = text.find(',', i);
        const std::size_t end = comma == std::string_view::npos ? text.size() : comma;
        p.nsp = std::string(text.substr(i, end - i));
        i = comma == std::string_view::npos ? text.size() : comma + 1;
    }

    if (i < text.size() && IsDigit(text[i])) {
        const std::size_t start = i;
        std::uint64_t id = 0;
        while (i < text.size() && IsDigit(text[i])) {
            // A sixteenth digit rejects the packet, so id stays below 10^15 and cannot overflow.
            if (i - start == MaxAckIdDigits) return std::nullopt;
            id = id * 10 + static_cast<std::uint64_t>(text[i] - '0');
            ++i;
        }
        p.ackId = id;
    }

    if (i < text.size()) {
        auto data = JsonParse(text.substr(i), P::MaxJsonDepth);
        if (!data) return std::nullopt;
        p.data = std::move(*data);
    }

    switch (p.type) {
        case P::Event:
        case P::BinaryEvent:
            // The order matters: data[0] may only be read once the value is known to be a
            // non-empty array.
            if (!p.data.is_array() || p.data.empty() || !p.data[0].is_string()) return std::nullopt;
            break;
        case P::Ack:
        case P::BinaryAck:
            if (!p.ackId || !p.data.is_array()) return std::nullopt;
            break;
        case P::Connect:
            if (!p.data.is_null() && !p.data.is_object()) return std::nullopt;
            break;
        default:
            break;
    }
    return p;
}

// Joins the two dumps by hand, which saves copying data into a temporary array. The name "move"
// with {"x":1} gives the prefix followed by ["move",{"x":1}]; dumping the name as JSON adds its
// quotes and escapes.
std::string SocketIOPacket::EncodeEvent(std::string_view name, const Json& data) {
    std::string frame(P::EventPrefix);
    frame += '[';
    frame += JsonDump(Json(name));
    frame += ',';
    frame += JsonDump(data);
    frame += ']';
    return frame;
}

std::string SocketIOPacket::EncodeEmptyAck(std::uint64_t ackId) {
    std::string frame(P::AckPrefix);
    frame += std::to_string(ackId);
    frame += P::EmptyAckArgs;
    return frame;
}

bool SocketIOPacket::IsEvent() const { return type == P::Event || type == P::BinaryEvent; }

const std::string& SocketIOPacket::EventName() const {
    static const std::string none;
    return IsEvent() ? data[0].get_ref<const std::string&>() : none;
}

const Json& SocketIOPacket::EventData() const {
    // Static because a reference to it is returned. It stands in for an event sent without an
    // argument; arguments after the first are not looked at.
    static const Json empty = Json::object();
    return IsEvent() && data.size() > 1 ? data[1] : empty;
}

}  // namespace engine
