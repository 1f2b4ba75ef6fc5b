#include <memory>

#include "GameSceneFixture.h"
#include "engine/math/Random.h"
#include "state/ItemData.h"
#include "world/creatures/Bear.h"
#include "world/map/UnitTemplates.h"

class SpawnPointsTest : public TickTest {
protected:
    void SetUp() override {
        EnterWorld();
        UnitTemplates::Register("unit_bear", tickworld::CreatureTemplate<Bear>("Bear"));
        unit = tickworld::CreatureUnit("Bear", "unit_bear");
        point = tickworld::AddSpawnPoint(*scene, unit, {});
        data().allUnits.emplace_back(point);
    }

    void Second() {
        point->RefreshUnitStatus();
        point->SpawnUpdate();
    }
    Options& Creature() const { return *point->options; }

    std::shared_ptr<UnitData> unit;
    SpawnPoint* point = nullptr;
};

TEST_F(SpawnPointsTest, AUnitComesOnlyWithinThirtyAndGoesOnlyBeyondThirtyFive) {
    tickworld::PlacePlayer({30, 0, 0});
    Second();
    EXPECT_FALSE(point->UnitObject) << "exactly 30 away does not spawn";
    tickworld::PlacePlayer({29.9f, 0, 0});
    Second();
    ASSERT_TRUE(point->UnitObject);
    EXPECT_TRUE(point->isActive);
    EXPECT_EQ(point->respawning, 60);
    EXPECT_EQ(point->UnitObject->transform()->parent(), point->transform());
    EXPECT_EQ(Creature().config, unit);
    EXPECT_EQ(Creature().spawnPoint.get(), point->gameObject());

    tickworld::PlacePlayer({35, 0, 0});
    Second();
    EXPECT_TRUE(point->UnitObject) << "exactly 35 away keeps it";
    tickworld::PlacePlayer({35.1f, 0, 0});
    Second();
    EXPECT_FALSE(point->UnitObject);
    EXPECT_FALSE(point->isActive);
}

TEST_F(SpawnPointsTest, AStrayingCreatureIsWarpedBackUnlessBusy) {
    Second();
    ASSERT_TRUE(point->UnitObject);
    Frame();  // the creature's first update
    engine::GameObject* body = point->UnitObject.get();
    body->transform()->SetPosition({13, 0, 0});
    Creature().isActive = true;
    Second();
    EXPECT_EQ(body->transform()->position().x, 13) << "a creature busy with the player stays";
    Creature().isActive = false;
    Second();
    EXPECT_EQ(body->transform()->position(), engine::Vector3()) << "beyond its radius: warped home";
}

TEST_F(SpawnPointsTest, ADeadCreatureDecaysAndComesBackAfterItsRespawnTime) {
    unit->decay = 1;  // gone on the third decay step
    unit->respawnTime = 2;
    Second();
    Frame();
    engine::Ref<engine::GameObject> body = point->UnitObject;
    Creature().isDead = true;
    Second();
    EXPECT_FALSE(point->UnitLive);
    EXPECT_FALSE(point->isActive);
    EXPECT_EQ(Creature().decay, 0.5f) << "the corpse starts sinking in the same second";
    Second();
    Second();
    Frame();  // the corpse is released
    EXPECT_FALSE(body);
    Second();
    EXPECT_FALSE(point->UnitObject) << "the respawn count goes on";
    Second();
    EXPECT_TRUE(point->UnitObject) << "back after its respawn time";
}

TEST_F(SpawnPointsTest, ALootRowForAQuestNotTakenDrawsButNeverDrops) {
    ItemsDropped always(Item(204), 100, 2, 3);
    ItemsDropped quest(Item(701), 100, 1, 2);
    quest.questId = 101;
    unit->DropTable = {quest, always};
    // Rolls 0 for the quest row, then 50 and a count of 2 for the other.
    engine::Random::SetSource(std::make_unique<engine::ScriptedRandomSource>(
        std::initializer_list<double>{0, 50, 2}));
    Second();
    ASSERT_TRUE(point->options);
    ASSERT_EQ(Creature().loot->size(), 1u);
    EXPECT_EQ((*Creature().loot)[0]->config, Item(204));
    EXPECT_EQ((*Creature().loot)[0]->count, 2);
    engine::Random::Seed(7);
}
