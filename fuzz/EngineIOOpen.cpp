// The Engine.IO open packet's payload (the text after "0"), as any server may send it.

#include "FuzzTarget.h"

#include "engine/net/EngineIOOpen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto open = engine::EngineIOOpen::Parse(fuzz::Text(data, size));
    if (!open) return 0;
    // The session arms its ping timer with these: they must be sane whatever was sent.
    constexpr long long day = 24LL * 3600 * 1000;
    if (open->sid.empty()) fuzz::Fail("an open packet was taken without a sid");
    if (open->pingInterval.count() <= 0 || open->pingInterval.count() > day) fuzz::Fail("ping interval out of range");
    if (open->pingTimeout.count() <= 0 || open->pingTimeout.count() > day) fuzz::Fail("ping timeout out of range");
    if (open->maxPayload && *open->maxPayload == 0) fuzz::Fail("a max payload of 0 was taken");
    return 0;
}
