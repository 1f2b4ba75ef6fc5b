/*
 * Checks how resource spawn point states pass between the manager's list and the
 * resource_spawn_points preference. A test either stores a text and then starts the managers,
 * whose first frame restores it, or starts them and calls SaveAllSpawnPoints to see what gets
 * written. Each record is a status, a colon, a timer and a comma, and records match points by
 * position. Text under 100 characters is ignored, so the restoring tests pad theirs.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "engine/storage/Prefs.h"
#include "world/map/SpawnPoint.h"

using engine::Prefs;

namespace {

// `records` joined, the last timer padded with leading zeros until the text has `length` characters.
std::string TextOfLength(std::vector<std::string> records, size_t length) {
    // Zeros go right after the last colon, where they lengthen the text without changing the
    // timer's value: the three records used below have 23 characters, so a length of 100 adds 77
    // zeros before the 1. Text already long enough is returned as it is. The list must not be
    // empty, since its last element is taken.
    std::string text;
    for (size_t i = 0; i + 1 < records.size(); ++i) text += records[i];
    std::string last = records.back();
    const size_t colon = last.find(':');
    if (text.size() + last.size() < length) last.insert(colon + 1, length - text.size() - last.size(), '0');
    return text + last;
}

}  // namespace

// Resource spawn points registered with the manager before it starts.
class SpawnPoints : public GameSceneTest {
protected:
    void AddPoints(int count, bool active = true, int respawning = 7) {
        for (int i = 0; i < count; ++i) {
            auto* point = scene->CreateObject("resource" + std::to_string(i))->AddComponent<SpawnPoint>();
            point->isActive = active;
            point->respawning = respawning;
            manager->allResourceSpawnPoints.emplace_back(point);
            points.push_back(point);
        }
    }
    // Builds the scene and registers `count` points, then starts the managers.
    void StartWith(int count, bool active = true, int respawning = 7) {
        // A text to restore has to be stored before this call: Start(false) builds the scene
        // without running a frame, and Frame() then triggers the restore into the points added in
        // between.
        Start(false);
        manager = scene->Find("Managers/ManagerData")->GetComponent<ManagerData>();
        manager->allResourceSpawnPoints.clear();  // the stored text then holds only the test's points
        AddPoints(count, active, respawning);
        Frame();
    }

    ManagerData* manager = nullptr;
    std::vector<SpawnPoint*> points;
};

TEST_F(SpawnPoints, SavedAsStatusAndTimerForEachPointInOrder) {
    StartWith(3);
    points[1]->isActive = false;
    points[1]->respawning = 96;  // the refresh before the store counts one second down
    data().SaveAllSpawnPoints();
    EXPECT_EQ(Prefs::GetString("resource_spawn_points"), "True:0,False:95,True:0,");

    // An empty list overwrites the older text instead of leaving it in place.
    data().allResourceSpawnPoints.clear();
    data().SaveAllSpawnPoints();
    EXPECT_EQ(Prefs::GetString("resource_spawn_points"), "");
}

TEST_F(SpawnPoints, DepletedPointCountsBackToAvailableNearThePlayer) {
    StartWith(1, false, 2);
    data().SaveAllSpawnPoints();
    EXPECT_EQ(Prefs::GetString("resource_spawn_points"), "False:1,");
    data().SaveAllSpawnPoints();
    EXPECT_EQ(Prefs::GetString("resource_spawn_points"), "True:0,") << "the player stands at the point";
}

TEST_F(SpawnPoints, StoredTextUnderOneHundredCharactersRestoresNothing) {
    // Every record differs from the points' True and 7 in at least one value, so a restored one
    // would show.
    const std::vector<std::string> records = {"False:5,", "True:9,", "False:1,"};
    Prefs::SetString("resource_spawn_points", TextOfLength(records, 99));
    StartWith(3, true, 7);
    for (SpawnPoint* p : points) {
        EXPECT_TRUE(p->isActive);
        EXPECT_EQ(p->respawning, 7);
    }
}

TEST_F(SpawnPoints, StoredTextOfOneHundredCharactersRestoresItsRecords) {
    const std::string text = TextOfLength({"False:5,", "True:9,", "False:1,"}, 100);
    ASSERT_EQ(text.size(), 100u);
    Prefs::SetString("resource_spawn_points", text);
    StartWith(4, true, 7);
    EXPECT_FALSE(points[0]->isActive);
    EXPECT_EQ(points[0]->respawning, 5);
    EXPECT_TRUE(points[1]->isActive);
    EXPECT_EQ(points[1]->respawning, 9);
    EXPECT_FALSE(points[2]->isActive);
    EXPECT_EQ(points[2]->respawning, 1);
    EXPECT_FALSE(points[3]->isActive) << "a point beyond the records starts inactive";
    EXPECT_EQ(points[3]->respawning, 0);
}

TEST_F(SpawnPoints, RecordsBeyondThePointsAreIgnored) {
    Prefs::SetString("resource_spawn_points", TextOfLength({"False:5,", "True:9,", "False:1,"}, 120));
    StartWith(1, true, 7);
    EXPECT_FALSE(points[0]->isActive);
    EXPECT_EQ(points[0]->respawning, 5);
}

// With no text stored the point keeps its state, unlike a point beyond the records of a restored
// text, which is reset to inactive and 0.
TEST_F(GameSceneTest, FirstStartAppliesNoSpawnPointState) {
    Start(false);
    auto* point = scene->CreateObject("resource")->AddComponent<SpawnPoint>();
    point->isActive = true;
    point->respawning = 12;
    scene->Find("Managers/ManagerData")->GetComponent<ManagerData>()->allResourceSpawnPoints.emplace_back(point);
    Frame();
    EXPECT_TRUE(point->isActive);
    EXPECT_EQ(point->respawning, 12);
}
