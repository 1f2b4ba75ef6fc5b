/*
 * Checks what CheckLootData does once a container is empty, for a resource node, a chest and a
 * loot bag. The node comes from a spawn point, so emptying it also has to swap its model and start
 * the respawn; the chest and the bag have no spawn point and only close and disappear. The method
 * locks the container, closes the loot window and releases the detector at once, and simulated
 * time then shows when the object itself goes.
 */
#include <memory>
#include <string>

#include "InteractionFixture.h"
#include "TickWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/animation/Animator.h"
#include "state/UnitData.h"
#include "world/interaction/InteractiveNPCZone.h"
#include "world/map/SpawnPoint.h"
#include "world/map/UnitTemplates.h"

namespace {

// A herb node at a spawn point beside the player: its model first, then the depleted look with its
// opening animator (hidden), as the world's nodes are made.
class DepletionTest : public InteractionTest {
protected:
    // The template is registered before the spawn point is made, because the unit names its prefab
    // only by the string node_herbs.
    void SetUp() override {
        InteractionTest::SetUp();
        UnitTemplates::Register("node_herbs", engine::Template("herbs", [](engine::Scene& s) {
            engine::GameObject* body = s.CreateObject("herbs");
            body->tag = "Resource";
            body->AddComponent<engine::SphereCollider>()->isTrigger = true;
            s.CreateObject("model", body->transform());
            engine::GameObject* opened = s.CreateObject("opened", body->transform());
            engine::AnimatorController controller;
            // The animator starts with Idle on and Open off, the reverse of what a depleted node
            // must show.
            controller.parameters.push_back({"Idle", engine::AnimatorParameterType::Bool, 1});
            controller.parameters.push_back({"Open", engine::AnimatorParameterType::Bool, 0});
            opened->AddComponent<engine::Animator>(std::move(controller));
            opened->SetActive(false);
            return body;
        }));
        unit = std::make_shared<UnitData>();
        unit->nameUnit = "Herb bush";
        unit->typeUnit = UnitType::Resource;
        unit->prefab = "node_herbs";
        // A fraction on purpose: the respawn counter is expected to start at 90, so the part after
        // the point is dropped.
        unit->respawnTime = 90.7f;
        unit->DropTable.emplace_back(Item(205), 100, 2, 3);
        StandAt(kAway);
        point = tickworld::AddSpawnPoint(*scene, unit, kAway + engine::Vector3(1, 0, 0));
        // Brings up the node; the tests read point->resource without running a frame first.
        point->RefreshResourceStatus();
    }

    // The node's container, interacted with and emptied as the loot cells do.
    LootData& Empty() {
        LootData& node = *point->resource;
        detector().interactiveTarget = node.gameObject();
        // The loot is taken before the list is cleared, so that the window and the player's
        // looting pose have been in use when CheckLootData has to end them.
        detector().TakeLoot();
        node.DropList->clear();
        // Clearing the list tells the node nothing; this call is what notices that it is empty.
        node.CheckLootData();
        return node;
    }

    // The unit is held here as well as passed to the spawn point, while the point is a plain
    // pointer to an object living in the scene.
    std::shared_ptr<UnitData> unit;
    SpawnPoint* point = nullptr;
};

TEST_F(DepletionTest, ANodeComesWithItsRolledLootAndItsWorldButton) {
    ASSERT_TRUE(point->resource);
    EXPECT_EQ(point->resource->parent.get(), point);
    ASSERT_EQ(point->resource->DropList->size(), 1u);
    EXPECT_EQ(point->resource->DropList->front()->count, 2);
    // The NPCs have world buttons of their own under the same layer.
    const InteractiveNPCZone* zone = nullptr;
    // Matches by the NPC the button follows, not by position in the list.
    for (const auto* button : data().lootInteractiveZoneParent->GetComponentsInChildren<InteractiveNPCZone>(true))
        if (button->npc.get() == point->UnitObject.get()) zone = button;
    ASSERT_NE(zone, nullptr);
    EXPECT_TRUE(zone->isActive);
}

TEST_F(DepletionTest, AnEmptiedNodeTurnsDepletedStartsItsRespawnAndGoesAfterThreeAndAHalfSeconds) {
    LootData& node = Empty();
    engine::GameObject* object = node.gameObject();
    const engine::Ref<engine::GameObject> watched(object);

    // Everything up to the respawn value is checked before any frame runs, so it has to happen
    // inside the CheckLootData call itself.
    EXPECT_TRUE(node.lockedScript);
    EXPECT_FALSE(point->resourceModel->activeSelf());
    engine::Animator& opening = *point->resourceAnimator;
    EXPECT_TRUE(opening.gameObject()->activeSelf());
    EXPECT_FALSE(opening.GetBool("Idle"));
    EXPECT_TRUE(opening.GetBool("Open"));
    EXPECT_FALSE(LootWindowShown());
    EXPECT_FALSE(Sphere(object)->enabled());
    EXPECT_FALSE(detector().interactiveTarget);
    EXPECT_FALSE(PlayerBool("takeloot"));
    EXPECT_TRUE(PlayerBool("base_move"));
    EXPECT_FALSE(point->isActive);
    EXPECT_EQ(point->respawning, 90);

    // 3.4 s and then 3.6 s in all lie on either side of the 3.5 s delay. The node stays active in
    // between, which leaves its opened look on view.
    RunFor(3.4f);
    EXPECT_TRUE(watched) << "still there after 3.4 s";
    EXPECT_TRUE(object->activeSelf());
    RunFor(0.2f);
    EXPECT_FALSE(watched) << "gone after 3.5 s";
}

TEST_F(DepletionTest, ACheckOnANodeStillHoldingItemsOrAlreadyLockedChangesNothing) {
    LootData& node = *point->resource;
    detector().interactiveTarget = node.gameObject();
    node.CheckLootData();
    EXPECT_FALSE(node.lockedScript);
    EXPECT_TRUE(point->isActive);

    Empty();
    // A marker value: Empty has already set 90, so a second check that ran again would overwrite
    // the 7.
    point->respawning = 7;
    node.CheckLootData();
    EXPECT_EQ(point->respawning, 7) << "locked once emptied";
}

TEST_F(InteractionTest, AnEmptiedChestWithoutASpawnPointIsStillLockedClosedAndRemoved) {
    LootData& chest = Container("Chest", {});
    const engine::Ref<engine::GameObject> watched(chest.gameObject());
    // With no parent there is no model to swap and no respawn to start, yet the rest of the
    // closing must still happen.
    ASSERT_FALSE(chest.parent);
    detector().interactiveTarget = chest.gameObject();
    // The window is opened by hand, since this chest is empty from the start; otherwise the check
    // that it closes would prove nothing.
    canvas().moduleTakeLoot->SetActive(true);

    chest.CheckLootData();

    EXPECT_TRUE(chest.lockedScript);
    EXPECT_FALSE(LootWindowShown());
    EXPECT_FALSE(Sphere(chest.gameObject())->enabled());
    EXPECT_FALSE(detector().interactiveTarget);
    // A chest keeps the node's delay of 3.5 s, so it is gone after 3.6 s.
    RunFor(3.6f);
    EXPECT_FALSE(watched);
}

TEST_F(InteractionTest, AnEmptiedBagClosesTheWindowAndGoesAtOnce) {
    LootData& bag = Container("Loot", {});
    const engine::Ref<engine::GameObject> watched(bag.gameObject());
    detector().interactiveTarget = bag.gameObject();
    canvas().moduleTakeLoot->SetActive(true);

    bag.CheckLootData();

    EXPECT_TRUE(bag.lockedScript);
    // A bag gets no delay: it is switched off within the call and destroyed by the end of the next
    // frame.
    EXPECT_FALSE(bag.gameObject()->activeSelf());
    EXPECT_FALSE(LootWindowShown());
    EXPECT_FALSE(detector().interactiveTarget);
    Frame();
    EXPECT_FALSE(watched);
}

}  // namespace
