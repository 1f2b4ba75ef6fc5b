#pragma once

// Shared by the preference targets: opens the store of a data directory whose prefs.sqlite the
// target has just laid down, then checks that what it loaded survives a write and a reopen.

#include <string>

namespace fuzz {

// The data directory of this process, emptied on every call.
const std::string& FreshPrefsDir();

// Opens the store in `dir`, sets one more value, closes it, opens it again: the second store must
// list exactly what the first held. Returns the number of preferences first loaded.
std::size_t CheckPrefsRoundTrip(const std::string& dir);

}  // namespace fuzz
