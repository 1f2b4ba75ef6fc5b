/*
 * Stores the state of the resource spawn points as one preference text and restores it. Records
 * carry no id: the record at place i belongs to the point at place i, so reordering
 * allResourceSpawnPoints would hand saved states to the wrong points.
 */
#include <string>

#include "engine/storage/Prefs.h"
#include "gamestate/ManagerData.h"
#include "state/SpawnPointsText.h"
#include "world/map/SpawnPoint.h"

void ManagerData::SaveAllSpawnPoints() {
    std::string text;
    for (const engine::Ref<SpawnPoint>& handle : allResourceSpawnPoints) {
        SpawnPoint* point = handle.get();
        // A point that is gone keeps its place in the text, so the later points keep theirs.
        if (!point) {
            SpawnPointsText::Append(text, false, 0);
            continue;
        }
        // Refreshed first, so that the record holds the present state.
        point->RefreshResourceStatus();
        SpawnPointsText::Append(text, point->isActive, point->respawning);
    }
    engine::Prefs::SetString(std::string(GameStateTexts::kResourceSpawnPoints), text);
    // This also writes out the day values SaveProgress set earlier in the tick.
    engine::Prefs::Save();
}

void ManagerData::LoadAllSpawnPoints() {
    const std::string text = engine::Prefs::GetString(std::string(GameStateTexts::kResourceSpawnPoints));
    if (text.size() < static_cast<size_t>(GameStateTexts::kSpawnPointsMinimumText)) return;
    const std::vector<LoadedSpawnPointsData> records = SpawnPointsText::Decode(text);
    for (size_t i = 0; i < allResourceSpawnPoints.size(); ++i) {
        SpawnPoint* point = allResourceSpawnPoints[i].get();
        if (!point) continue;
        if (i < records.size()) {
            point->isActive = records[i].status;
            point->respawning = records[i].timer;
        } else {
            // Points beyond the last record start inactive with no time left; surplus records are
            // ignored.
            point->isActive = false;
            point->respawning = 0;
        }
    }
}
