/*
 * Writes spawn points as "status:seconds," entries and reads them back with a two-state scan, one
 * character at a time. "True:0,False:12," gives an active point with 0 and an inactive one with
 * 12.
 */
#include "state/SpawnPointsText.h"

#include "engine/services/Log.h"
#include "state/GameStateTexts.h"
#include "state/NumberText.h"

void SpawnPointsText::Append(std::string& out, bool isActive, int respawning) {
    out += isActive ? GameStateTexts::kSpawnActive : GameStateTexts::kSpawnInactive;
    out += ':';
    NumberText::AppendInt(out, respawning);
    out += ',';
}

std::vector<LoadedSpawnPointsData> SpawnPointsText::Decode(std::string_view text) {
    std::vector<LoadedSpawnPointsData> records;
    std::string status, timer;
    bool inTimer = false;
    for (char c : text) {
        // Only the first ":" of an entry switches to the timer. A "," before it belongs to the
        // status, so "True,False:3," is one record with status false and timer 3.
        if (!inTimer) {
            if (c == ':')
                inTimer = true;
            else
                status += c;
            continue;
        }
        if (c != ',') {
            timer += c;
            continue;
        }
        LoadedSpawnPointsData record;
        record.status = status == GameStateTexts::kSpawnActive;
        if (std::optional<int> seconds = NumberText::ParseInt(timer)) {
            record.timer = *seconds;
        } else {
            // The number of records so far is the index of this one, and the quoted timer is cut
            // to 20 characters to keep the log line short.
            engine::Log::Debug("stored spawn point {}: timer \"{}\" is not a number, read as 0", records.size(),
                               timer.substr(0, 20));
        }
        records.push_back(record);
        // All three are reset together, or the next entry would start with leftovers of this one.
        status.clear();
        timer.clear();
        inTimer = false;
    }
    return records;
}
