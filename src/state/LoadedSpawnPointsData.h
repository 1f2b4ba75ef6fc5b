#pragma once

// One decoded entry of the stored resource spawn points.
struct LoadedSpawnPointsData {
    bool status = false;
    int timer = 0;
};
