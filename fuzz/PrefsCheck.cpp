/*
 * Compares what a store lists before it closes with what a second store lists from the same
 * folder, so a value that is lost or altered on disk ends the run. The caller empties the folder
 * first, lays down its database and only then runs the check, since emptying later would delete
 * the input.
 */
#include "PrefsCheck.h"

#include "FuzzTarget.h"
#include "TempDir.h"

#include "engine/storage/Preferences.h"

#include <cstring>
#include <filesystem>
#include <vector>

namespace fuzz {

namespace {

// Floats print with six decimals here, so two that differ only in their last bits can look alike
// in the failure message.
std::string Describe(const std::vector<engine::PrefEntry>& entries) {
    std::string text;
    for (const engine::PrefEntry& e : entries) {
        text += e.key + "=";
        if (const int* i = std::get_if<int>(&e.value)) text += "int " + std::to_string(*i);
        else if (const float* f = std::get_if<float>(&e.value)) text += "float " + std::to_string(*f);
        else text += "text " + std::get<std::string>(e.value);
        text += "; ";
    }
    return text;
}

// Entries are matched by position, so a change of order counts as a difference too. The type index
// is compared first, which keeps the std::get below from throwing.
bool SameEntries(const std::vector<engine::PrefEntry>& a, const std::vector<engine::PrefEntry>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].key != b[i].key || a[i].value.index() != b[i].value.index()) return false;
        // Compared bit for bit so that a float that does not come back exactly is caught too.
        if (const float* f = std::get_if<float>(&a[i].value)) {
            const float g = std::get<float>(b[i].value);
            if (std::memcmp(f, &g, sizeof g) != 0) return false;
        } else if (a[i].value != b[i].value) {
            return false;
        }
    }
    return true;
}

}  // namespace

const std::string& FreshPrefsDir() {
    // One folder serves the whole process, so the returned reference stays valid while the
    // contents change from call to call.
    static TempDir dir;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path(), ec))
        std::filesystem::remove_all(entry.path(), ec);
    static const std::string path = dir.str();
    return path;
}

std::size_t CheckPrefsRoundTrip(const std::string& dir) {
    QuietLog();
    std::vector<engine::PrefEntry> first;
    std::size_t loaded = 0;
    {
        engine::Preferences store(dir);
        if (!store.Persistent()) return 0;  // kept to memory: nothing to read back
        // Counted before the extra value is set, so the result covers only what the input held.
        loaded = store.List().size();
        store.SetString("fuzz_written", "value");
        first = store.List();
        store.Close();
    }
    engine::Preferences reopened(dir);
    if (!reopened.Persistent()) Fail("a store that opened once does not open again");
    const std::vector<engine::PrefEntry> second = reopened.List();
    if (!SameEntries(first, second))
        Fail("the preferences changed between a close and a reopen", "before: " + Describe(first) + " after: " + Describe(second));
    return loaded;
}

}  // namespace fuzz
