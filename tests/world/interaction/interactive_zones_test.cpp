/*
 * Checks the world buttons that float over loot bags and NPCs: when they can be pressed, where
 * they sit, what a press starts and when they disappear. Reach is tested by moving the object
 * around a fixed player and calling LateUpdate directly, while lifetimes are tested by running
 * frames. A press goes through the shared detector, which then opens loot or starts the gathering
 * bar.
 */
#include <string>

#include "InteractionFixture.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "world/interaction/InteractiveLootZone.h"
#include "world/interaction/InteractiveNPCZone.h"

namespace {

class ZonesTest : public InteractionTest {
protected:
    // The player stands at the origin, so an object's x coordinate is also its distance and the
    // limits can be read straight from the positions.
    void SetUp() override {
        InteractionTest::SetUp();
        StandAt({0, 0, 0});
    }

    // Makes the zone from its prefab under the shared parent and ties it to the bag by hand; the
    // zone goes on referring to that bag, so the bag has to exist first.
    InteractiveLootZone& LootZone(LootData& bag) const {
        engine::GameObject* made =
            engine::Instantiate(data().lootInteractiveZonePrefab, data().lootInteractiveZoneParent.get());
        auto* zone = made->GetComponent<InteractiveLootZone>();
        zone->lootData = &bag;
        zone->isActive = true;
        return *zone;
    }
};

TEST_F(ZonesTest, TheLootButtonWorksOnlyWithinOnePointEightOfThePlayersModel) {
    LootData& bag = Container("Loot", {Stack(205, 1)});
    InteractiveLootZone& zone = LootZone(bag);
    // The limit is exclusive: 1.79 works and 1.8 does not. The last value, 1.0, shows that a
    // disabled button comes back.
    for (const auto& [x, works] : {std::pair{1.79f, true}, std::pair{1.8f, false}, std::pair{1.0f, true}}) {
        SCOPED_TRACE(x);
        bag.transform()->SetPosition({x, 0, 0});
        zone.LateUpdate();
        EXPECT_EQ(zone.button->interactable, works);
    }
}

TEST_F(ZonesTest, TheNpcButtonWorksAndShowsOnlyWithinTwoPointFiveAndFollowsItsNpcOnScreen) {
    engine::GameObject* giver = Tagged("giver", "QuestNPC", {2.49f, 0, 0});
    InteractiveNPCZone* zone = InteractiveNPCZone::Create(*giver, false);
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->destroyDelay, 600);
    zone->LateUpdate();
    EXPECT_TRUE(zone->button->interactable);
    EXPECT_TRUE(zone->image->enabled());
    // A copy of the position, so the later moves can be compared with it.
    const engine::Vector2 placed = zone->GetComponent<engine::RectTransform>()->anchoredPosition;
    giver->transform()->SetPosition({2.5f, 0, 0});
    zone->LateUpdate();
    EXPECT_FALSE(zone->button->interactable);
    EXPECT_FALSE(zone->image->enabled());
    EXPECT_EQ(zone->GetComponent<engine::RectTransform>()->anchoredPosition, placed) << "out of reach it stays";

    // Distance 2 is within reach again, but in another direction, so a button that follows its NPC
    // must land elsewhere on the screen.
    giver->transform()->SetPosition({0, 0, 2});
    zone->LateUpdate();
    EXPECT_NE(zone->GetComponent<engine::RectTransform>()->anchoredPosition, placed) << "it follows the NPC";
}

TEST_F(ZonesTest, PressingAWorldButtonInteractsWithItsObjectWhateverTheDetectorHeld) {
    LootData& bag = Container("Loot", {Stack(205, 1)});
    InteractiveLootZone& zone = LootZone(bag);
    // The detector starts on an unrelated vendor; a press that kept this target would interact
    // with the wrong object.
    detector().interactiveTarget = Tagged("vendor", "VendorNPC");
    zone.Activation();
    EXPECT_EQ(detector().interactiveTarget.get(), bag.gameObject());
    EXPECT_TRUE(LootWindowShown());

    // A bag opens its loot at once, while a resource node has to start the gathering bar first, so
    // here the bar's target is checked instead of the window.
    LootData& node = Container("Resource", {Stack(205, 1)});
    InteractiveNPCZone* button = InteractiveNPCZone::Create(*node.gameObject(), true);
    ASSERT_NE(button, nullptr);
    button->Activation();
    EXPECT_EQ(detector().interactiveTarget.get(), node.gameObject());
    EXPECT_EQ(gathering().interactiveTarget.get(), node.gameObject()) << "the gathering began";
}

TEST_F(ZonesTest, ALootButtonLivesSixHundredSecondsOfGameTimeThenTakesItsBagWithIt) {
    LootData& bag = Container("Loot", {Stack(205, 1)});
    InteractiveLootZone& zone = LootZone(bag);
    EXPECT_EQ(zone.destroyDelay, 600);
    // These references turn false once their objects are destroyed; the plain bag and zone
    // references must not be used after that.
    const engine::Ref<engine::GameObject> watchedBag(bag.gameObject()), watchedZone(zone.gameObject());
    zone.destroyDelay = 0.5f;  // the rest of its 600 seconds
    RunFor(0.45f);
    EXPECT_TRUE(watchedBag);
    // 0.45 and 0.1 s make 0.55 s, just past the shortened delay of 0.5 s.
    RunFor(0.1f);
    EXPECT_FALSE(watchedBag);
    EXPECT_FALSE(watchedZone);
}

TEST_F(ZonesTest, ButtonsGoOnceWhatTheyFollowIsGone) {
    LootData& bag = Container("Loot", {Stack(205, 1)});
    InteractiveLootZone& loot = LootZone(bag);
    engine::GameObject* giver = Tagged("giver", "QuestNPC");
    InteractiveNPCZone* npc = InteractiveNPCZone::Create(*giver, true);
    ASSERT_NE(npc, nullptr);
    const engine::Ref<engine::GameObject> lootZone(loot.gameObject()), npcZone(npc->gameObject());
    engine::Destroy(bag.gameObject());
    engine::Destroy(giver);
    // The two kinds of button differ by a frame: the NPC's is gone after this one, the bag's only
    // after the next.
    Frame();
    EXPECT_TRUE(lootZone) << "the loot button goes on the frame after";
    EXPECT_FALSE(npcZone);
    Frame();
    EXPECT_FALSE(lootZone);
}

}  // namespace
