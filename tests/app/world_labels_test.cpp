/*
 * Enters the game world with a named character, spawns a wolf and a bandit, and checks which scene
 * objects WorldLabel gives a name. The bodies of creatures, NPCs and the player have one;
 * separately drawn body parts, the selection sprite, spawn points and the map do not.
 */
#include "app/WorldLabels.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "state/Character.h"
#include "support/GameSceneFixture.h"
#include "support/TickWorld.h"
#include "world/creatures/Options.h"
#include "world/map/SpawnPoint.h"

namespace {

class WorldLabelsTest : public GameSceneTest {
protected:
    std::optional<std::string> LabelOf(const std::string& path) const {
        // A wrong path would yield nullopt, the very answer that several checks expect, so it is
        // recorded as a failure of its own instead of passing unseen.
        engine::GameObject* object = scene->Find(path);
        if (!object) ADD_FAILURE() << "no object at " << path;
        return object ? WorldLabel(*object) : std::nullopt;
    }
};

TEST_F(WorldLabelsTest, CreaturesNpcsAndPlayersAreNamedOverTheirBodiesAndTheWorldIsNot) {
    Start();
    // The name given here is the one the player's skin has to carry below.
    tickworld::EnterWorld(std::make_shared<CustomComponents::Character>("Hero7", "skin_01"));
    data().EnterWorldState();  // the NPCs
    SpawnPoint* wolves = scene->Find("World/SpawnPoints/wolf_1")->GetComponent<SpawnPoint>();
    wolves->InitializeUnit();
    // The unit exists only after InitializeUnit, so it is checked before the pointer is taken from
    // it.
    ASSERT_TRUE(wolves->UnitObject);
    engine::GameObject* wolf = wolves->UnitObject.get();

    EXPECT_EQ(WorldLabel(*wolf), std::optional<std::string>("Wolf"));
    // Guards the GetChild(0) below.
    ASSERT_GT(wolf->transform()->childCount(), 0);
    EXPECT_EQ(WorldLabel(*wolf->transform()->GetChild(0)->gameObject()), std::optional<std::string>("Wolf"))
        << "the model under the creature carries its name";
    SpawnPoint* fighters = scene->Find("World/SpawnPoints/bandit_1")->GetComponent<SpawnPoint>();
    fighters->InitializeUnit();
    ASSERT_TRUE(fighters->UnitObject);
    EXPECT_EQ(LabelOf("World/SpawnPoints/bandit_1/Bandit/model"), std::optional<std::string>("Bandit"));
    // The selection sprite belongs to the fighter too, but it is a marker and not a body, so it
    // stays unnamed.
    EXPECT_EQ(WorldLabel(*fighters->UnitObject->GetComponent<Options>()->selectSprite), std::nullopt);
    for (const char* part : {"head", "leftArm", "weapon"})
        EXPECT_EQ(LabelOf(std::string("World/SpawnPoints/bandit_1/Bandit/") + part), std::nullopt)
            << "a part drawn on the fighter is not named again: " << part;
    EXPECT_EQ(LabelOf("World/NPC/Vendor/model"), std::optional<std::string>("Vendor"));
    EXPECT_EQ(LabelOf("World/NPC/Quest giver"), std::optional<std::string>("Quest giver"));
    EXPECT_EQ(LabelOf("World/transformPlayerParent/LocalPlayer/skin"), std::optional<std::string>("Hero7"));
    EXPECT_EQ(LabelOf("World/SpawnPoints/wolf_1"), std::nullopt);
    EXPECT_EQ(LabelOf("World/Map/map_06"), std::nullopt);
}

}  // namespace
