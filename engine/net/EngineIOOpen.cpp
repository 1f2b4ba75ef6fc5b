/*
 * Turns the JSON body of an Engine.IO open packet into an EngineIOOpen, or into nothing when a
 * required part is unusable. Parse insists on a non-empty sid and on both ping times, which
 * Interval range-checks, while a bad size limit is merely ignored.
 */
#include "engine/net/EngineIOOpen.h"

#include "engine/net/Json.h"
#include "engine/net/SocketIOProtocol.h"

namespace engine {

namespace {

// A whole number of milliseconds in (0, one day].
std::optional<std::chrono::milliseconds> Interval(const Json& open, std::string_view key) {
    const Json& v = JsonRead::Field(open, key);
    // JsonRead::Long truncates, so 25000.7 would pass as 25000; floats are turned away before it
    // is called.
    if (!v.is_number_integer() && !v.is_number_unsigned()) return std::nullopt;
    const long long ms = JsonRead::Long(open, key);
    if (ms <= 0 || ms > 24LL * 3600 * 1000) return std::nullopt;
    return std::chrono::milliseconds(ms);
}

}  // namespace

std::optional<EngineIOOpen> EngineIOOpen::Parse(std::string_view payload) {
    const auto parsed = JsonParse(payload, SocketIOProtocol::MaxJsonDepth);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    const Json& open = *parsed;

    EngineIOOpen result;
    result.sid = JsonRead::Text(open, SocketIOProtocol::KeySid);
    const auto interval = Interval(open, SocketIOProtocol::KeyPingInterval);
    const auto timeout = Interval(open, SocketIOProtocol::KeyPingTimeout);
    if (result.sid.empty() || !interval || !timeout) return std::nullopt;
    result.pingInterval = *interval;
    result.pingTimeout = *timeout;
    if (JsonRead::Has(open, SocketIOProtocol::KeyMaxPayload)) {
        const long long max = JsonRead::Long(open, SocketIOProtocol::KeyMaxPayload);
        // Zero, a negative number or a wrong type leaves the limit unset instead of rejecting the
        // packet.
        if (max > 0) result.maxPayload = static_cast<std::size_t>(max);
    }
    return result;
}

}  // namespace engine
