// The stored resource spawn points ("True:12,False:0,"), any text: what decodes must encode and
// decode to the same records.

#include "FuzzTarget.h"

#include "state/SpawnPointsText.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const auto records = SpawnPointsText::Decode(fuzz::Text(data, size));
    std::string written;
    for (const auto& record : records) SpawnPointsText::Append(written, record.status, record.timer);
    const auto again = SpawnPointsText::Decode(written);
    if (again.size() != records.size()) fuzz::Fail("the number of spawn points changed", written);
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (again[i].status != records[i].status || again[i].timer != records[i].timer)
            fuzz::Fail("a spawn point changed", written);
    }
    return 0;
}
