// A server address as the server list gives it ("ws://" + ip + ":" + port + path), any text.

#include "FuzzTarget.h"

#include "engine/net/WebSocketUrl.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto url = engine::WebSocketUrl::Parse(fuzz::Text(data, size));
    if (!url) return 0;
    if (url->host.empty()) fuzz::Fail("an address without a host was taken");
    if (url->port == 0) fuzz::Fail("port 0 was taken");
    if (url->target.empty() || url->target.front() != '/') fuzz::Fail("a target that is not a path", url->target);
    return 0;
}
