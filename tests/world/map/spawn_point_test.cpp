/*
 * Checks spawn points, which make a creature when the player comes near, take it away when the
 * player is far, bring it back after death and roll its loot as it spawns; a second fixture covers
 * resource nodes. Creature tests step the point with Second and call Frame where the creature or
 * the release of objects needs one. Loot tests replace the random source with a fixed list of
 * draws, so the number and order of draws are checked along with the result.
 */
#include <memory>
#include <string>

#include "GameSceneFixture.h"
#include "ScriptedDraws.h"
#include "engine/math/Random.h"
#include "state/ItemData.h"
#include "world/creatures/Bear.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "world/map/UnitTemplates.h"

// One creature point at the origin. The test and the point share the same UnitData, so a test can
// still change loot, decay or prefab after the set-up and the next spawn uses it.
class SpawnPointsTest : public TickTest {
protected:
    void SetUp() override {
        EnterWorld();
        // The name must equal the unit's prefab: without a template under that name the point
        // stays empty.
        UnitTemplates::Register("unit_bear", tickworld::CreatureTemplate<Bear>("Bear"));
        unit = tickworld::CreatureUnit("Bear", "unit_bear");
        point = tickworld::AddSpawnPoint(*scene, unit, {});
        data().allUnits.emplace_back(point);
    }

    // One step of the point's count, status first and spawning second. No frame passes, so the
    // creature's own update runs only where a test calls Frame.
    void Second() {
        point->RefreshUnitStatus();
        point->SpawnUpdate();
    }
    // Needs a spawned creature, since options is empty until there is one.
    Options& Creature() const { return *point->options; }

    std::shared_ptr<UnitData> unit;
    SpawnPoint* point = nullptr;
};

// Between the two distances nothing changes: a player at 32 brings no new creature but keeps one
// that is already there. Both limits are strict, so exactly 30 does not spawn and exactly 35 does
// not remove.
TEST_F(SpawnPointsTest, AUnitComesOnlyWithinThirtyAndGoesOnlyBeyondThirtyFive) {
    tickworld::PlacePlayer({30, 0, 0});
    Second();
    EXPECT_FALSE(point->UnitObject) << "exactly 30 away does not spawn";
    tickworld::PlacePlayer({29.99f, 0, 0});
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
    tickworld::PlacePlayer({35.01f, 0, 0});
    Second();
    EXPECT_FALSE(point->UnitObject);
    EXPECT_FALSE(point->isActive);
}

TEST_F(SpawnPointsTest, AStrayingCreatureIsWarpedBackUnlessBusy) {
    Second();
    ASSERT_TRUE(point->UnitObject);
    Frame();  // the creature's first update
    engine::GameObject* body = point->UnitObject.get();
    // The point is at the origin, so this puts the creature 13 away, outside its radius.
    body->transform()->SetPosition({13, 0, 0});
    // This flag belongs to the creature and means it is busy; the point's own isActive tells
    // whether it has a living unit out.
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
    // A reference turns false once the object is gone, so the release can be seen after the point
    // has dropped it.
    engine::Ref<engine::GameObject> body = point->UnitObject;
    Creature().isDead = true;
    Second();
    EXPECT_FALSE(point->UnitLive);
    EXPECT_FALSE(point->isActive);
    EXPECT_EQ(Creature().decay, 0.5f) << "the corpse starts sinking in the same second";
    // The second and third decay steps; the first ran in the same Second that noticed the death.
    Second();
    Second();
    Frame();  // the corpse is released
    EXPECT_FALSE(body);
    // With a respawnTime of 2, the first Second after the corpse is gone leaves the point empty
    // and the next one fills it.
    Second();
    EXPECT_FALSE(point->UnitObject) << "the respawn count goes on";
    Second();
    EXPECT_TRUE(point->UnitObject) << "back after its respawn time";
}

// The roll for the quest row is drawn even though the row cannot drop. If it were skipped, the
// second row would take the 0 as its roll and the 50 as its count, and the check for a count of 2
// would fail.
TEST_F(SpawnPointsTest, ALootRowForAQuestNotTakenDrawsButNeverDrops) {
    // After the item come the chance and the bounds of the count.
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
    // The random source is static and outlives the test, so it is seeded again once the script has
    // served.
    engine::Random::Seed(7);
}

// The limit is checked before a row draws: with five entries the sixth row still rolls, with six
// the seventh does not.
TEST_F(SpawnPointsTest, ACreatureRollsUntilItHoldsMoreThanFiveEntries) {
    for (int i = 0; i < 8; ++i) unit->DropTable.emplace_back(Item(204), 100, 1, 3);
    // A roll and a count for each of six rows; the seventh row finds six entries and draws nothing.
    engine::ScriptedRandomSource* source = ScriptDraws({0, 1, 0, 2, 0, 1, 0, 2, 0, 1, 0, 2, 99});
    Second();
    ASSERT_TRUE(point->options);
    EXPECT_EQ(Creature().loot->size(), 6u);
    // The 99 at the end of the script is a spare; any draw by the seventh row would use it up.
    EXPECT_EQ(source->Remaining(), 1u);
    // The second entry takes the third and fourth draws, 0 and 2.
    EXPECT_EQ((*Creature().loot)[1]->count, 2);
    engine::Random::Seed(7);
}

// If a failed roll drew a count as well, the 30 would be spent on the first row and every later
// draw would shift by one.
TEST_F(SpawnPointsTest, ARowDropsWhenItsRollIsAtMostItsChanceAndOnlyThenDrawsACount) {
    ItemsDropped above(Item(204), 30, 1, 5);
    ItemsDropped at(Item(701), 30, 1, 5);
    ItemsDropped quest(Item(204), 100, 7, 8);
    quest.questId = 101;
    unit->DropTable = {above, at, quest};
    // The row holds the quest id as a number and the character as text; "101" matches 101.
    character().activeQuests = {"101"};
    // 31: no drop and no count; 30: drops with a count of 4; the taken quest's row: 0, then 7.
    engine::ScriptedRandomSource* source = ScriptDraws({31, 30, 4, 0, 7});
    Second();
    ASSERT_TRUE(point->options);
    ASSERT_EQ(Creature().loot->size(), 2u);
    EXPECT_EQ((*Creature().loot)[0]->config, Item(701));
    EXPECT_EQ((*Creature().loot)[0]->count, 4);
    EXPECT_EQ((*Creature().loot)[1]->count, 7);
    EXPECT_EQ(source->Remaining(), 0u);
    engine::Random::Seed(7);
}

TEST_F(SpawnPointsTest, AUnitWithoutATemplateLeavesThePointEmpty) {
    unit->prefab = "unit_missing";
    Second();
    Second();
    EXPECT_FALSE(point->UnitObject);
    EXPECT_FALSE(point->options);
    // The first Second tries and finds no template, leaving the count at 60; the second takes one
    // off instead of trying again.
    EXPECT_EQ(point->respawning, 59) << "counting down to the next try";
}

TEST_F(SpawnPointsTest, SpawnUnitMakesTheCreatureButKeepsTheRespawnValues) {
    // Two values easy to recognise afterwards: SpawnUnit on its own must not touch either count.
    point->respawning = 7;
    point->UnitRespawnTime = 3;
    point->SpawnUnit();
    ASSERT_TRUE(point->UnitObject);
    EXPECT_TRUE(point->UnitLive);
    EXPECT_EQ(point->respawning, 7);
    EXPECT_EQ(point->UnitRespawnTime, 3);
    ASSERT_TRUE(point->options);
    EXPECT_EQ(Creature().config, unit);
}

// Points for resource nodes, stepped with RefreshResourceStatus instead of the two calls in
// Second; a single refresh is enough to make the node.
class ResourcePointTest : public TickTest {
protected:
    void SetUp() override { EnterWorld(); }

    // A node whose template has `children` children, the second one with an animator.
    SpawnPoint* Node(const std::string& name, int children) {
        UnitTemplates::Register("node_" + name, engine::Template(name, [name, children](engine::Scene& scene) {
            engine::GameObject* body = scene.CreateObject(name);
            for (int i = 0; i < children; ++i) {
                engine::GameObject* child = scene.CreateObject("part" + std::to_string(i), body->transform());
                // Index 1 is the second child; with fewer than two children the node has no
                // animator anywhere.
                if (i == 1) child->AddComponent<engine::Animator>();
            }
            return body;
        }));
        auto node = std::make_shared<UnitData>();
        node->nameUnit = name;
        node->typeUnit = UnitType::Resource;
        node->prefab = "node_" + name;
        node->respawnTime = 20;
        units.push_back(node);
        SpawnPoint* point = tickworld::AddSpawnPoint(*scene, node, {});
        point->RefreshResourceStatus();
        return point;
    }

    // Keeps the nodes' data alive as long as the fixture, whatever the points hold on to.
    std::vector<std::shared_ptr<UnitData>> units;
};

TEST_F(ResourcePointTest, OnlyANodeWithASecondChildThatIsNoFlowerHasAnOpeningAnimator) {
    struct Case {
        std::string name;
        int children;
        bool model, animator;
    };
    // The flowers have an animator on their second child just as the rock does, so only the name
    // sets them apart. The bush shows that one child is enough for a model, and the stump that a
    // node without children still counts as spawned.
    for (const Case& c : {Case{"rock", 2, true, true}, Case{"flower_blue", 2, true, false},
                          Case{"flower_red", 2, true, false}, Case{"bush", 1, true, false},
                          Case{"stump", 0, false, false}}) {
        SCOPED_TRACE(c.name);
        SpawnPoint* point = Node(c.name, c.children);
        ASSERT_TRUE(point->UnitObject);
        EXPECT_TRUE(point->isActive);
        EXPECT_EQ(point->respawning, 20);
        EXPECT_EQ(static_cast<bool>(point->resourceModel), c.model);
        EXPECT_EQ(static_cast<bool>(point->resourceAnimator), c.animator);
    }
}

TEST_F(SpawnPointsTest, RefreshStatsDressesTheCreatureModelFromItsUnit) {
    auto armour = std::make_shared<ItemData>();
    armour->textureItem = "armour_leather";
    auto boots = std::make_shared<ItemData>();
    boots->textureItem = "boots_leather";
    // The skin is named on the unit itself, while armour and boots take their texture names from
    // the items in the set.
    unit->UnitSkinTexture = "bear_skin";
    unit->UnitSet.Armor = armour;
    unit->UnitSet.Boots = boots;
    Second();
    ASSERT_TRUE(point->options);
    // The spawn ran before this renderer existed, so it is handed to the creature by hand and
    // RefreshStats is called again to write the textures into its material.
    auto* model = point->UnitObject->AddComponent<engine::Renderer>();
    Creature().model = model;
    point->RefreshStats();
    const engine::Material& material = model->material;
    ASSERT_TRUE(material.GetTexture("Texture2D_skin"));
    EXPECT_EQ(material.GetTexture("Texture2D_skin")->name, "bear_skin");
    ASSERT_TRUE(material.GetTexture("Texture2D_armor"));
    EXPECT_EQ(material.GetTexture("Texture2D_armor")->name, "armour_leather");
    ASSERT_TRUE(material.GetTexture("Texture2D_boots"));
    EXPECT_EQ(material.GetTexture("Texture2D_boots")->name, "boots_leather");
    EXPECT_FALSE(material.GetTexture("Texture2D_pants")) << "no trousers in the set";
    EXPECT_FALSE(material.GetTexture("Texture2D_gloves"));
}
