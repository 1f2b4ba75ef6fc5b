#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/LoadedSpawnPointsData.h"

// The stored form of the resource spawn points: for each point "True" or "False", ":", the remaining
// respawn seconds, ",".
struct SpawnPointsText {
    static void Append(std::string& out, bool isActive, int respawning);
    // Records in text order; a last record without its "," is dropped. A status other than "True"
    // reads as false; a timer that is not a decimal integer reads as 0.
    static std::vector<LoadedSpawnPointsData> Decode(std::string_view text);
};
