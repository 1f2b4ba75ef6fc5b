// prefs.sqlite of any bytes: a damaged, truncated or foreign file in the data directory.

#include "FuzzTarget.h"
#include "PrefsCheck.h"

#include "engine/storage/StorageFiles.h"

#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& dir = fuzz::FreshPrefsDir();
    {
        std::ofstream out(dir + "/" + engine::kPrefsFileName, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    fuzz::CheckPrefsRoundTrip(dir);
    return 0;
}
