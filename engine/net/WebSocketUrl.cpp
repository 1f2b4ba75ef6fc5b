#include "engine/net/WebSocketUrl.h"

#include <cctype>

namespace engine {

std::optional<WebSocketUrl> WebSocketUrl::Parse(std::string_view text) {
    constexpr std::string_view scheme = "ws://";
    if (text.size() < scheme.size()) return std::nullopt;
    for (std::size_t i = 0; i < scheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != scheme[i]) return std::nullopt;
    }
    text.remove_prefix(scheme.size());

    WebSocketUrl url;
    std::size_t slash = text.find_first_of("/?");
    std::string_view authority = text.substr(0, slash);
    if (slash != std::string_view::npos) {
        const std::string_view rest = text.substr(slash);
        // A query straight after the host still needs a path: "?a=1" becomes "/?a=1".
        url.target.assign(rest.front() == '?' ? "/" : "");
        url.target.append(rest);
    }
    // User info is refused; an @ in the target is fine, as it was cut off above.
    if (authority.find('@') != std::string_view::npos) return std::nullopt;

    std::string_view host = authority;
    std::string_view port;
    const bool bracketed = !authority.empty() && authority.front() == '[';
    if (bracketed) {  // [IPv6]:port
        std::size_t close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        host = authority.substr(1, close - 1);
        std::string_view rest = authority.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') return std::nullopt;
            port = rest.substr(1);
            if (port.empty()) return std::nullopt;
        }
    } else if (std::size_t colon = authority.rfind(':'); colon != std::string_view::npos) {
        // Splitting at the last colon leaves "a:b" as the host of "a:b:80", which the host check
        // below then refuses.
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
        if (port.empty()) return std::nullopt;
    }
    if (host.empty()) return std::nullopt;
    for (char c : host) {
        if (std::isspace(static_cast<unsigned char>(c)) || (c == ':' && !bracketed)) return std::nullopt;
    }
    if (!port.empty()) {
        // Five digits reach at most 99999, so the sum can't overflow before the range test.
        if (port.size() > 5) return std::nullopt;
        unsigned value = 0;
        for (char c : port) {
            if (c < '0' || c > '9') return std::nullopt;
            value = value * 10 + static_cast<unsigned>(c - '0');
        }
        if (value == 0 || value > 65535) return std::nullopt;
        url.port = static_cast<std::uint16_t>(value);
    }
    for (char c : url.target) {
        // A space or control character would break the HTTP request line that carries the target.
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return std::nullopt;
    }
    url.host = std::string(host);
    return url;
}

}  // namespace engine
