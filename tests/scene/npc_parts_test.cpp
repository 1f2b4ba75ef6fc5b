/*
 * Enters the world with the link marked as not connected, then checks the NPC objects this makes
 * and the interface markers that hover over them. A follower on each service NPC places its
 * marker, which lives on a separate layer, so the helpers look up the two independently by the
 * NPC's name. Positions are judged by projecting the NPC through the game camera again, which is
 * why a test that moves the camera or an NPC runs a frame before it reads a marker.
 */
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "economy/craft/CraftManager.h"
#include "economy/npc/BarmanManager.h"
#include "economy/npc/NpcMarker.h"
#include "economy/npc/QuestManager.h"
#include "economy/npc/VaultManager.h"
#include "economy/npc/VendorManager.h"
#include "engine/core/Destroy.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "state/UnitData.h"
#include "world/map/NpcPlace.h"

// The world's NPCs as the first world entry makes them.
class NpcPartsTest : public GameSceneTest {
protected:
    void SetUp() override {
        // The steps depend on each other: after Start() alone World/NPC has no children, so every
        // lookup below needs both entry calls to have run.
        link->connected = false;
        Start();
        EnterWorld();
        data().EnterWorldState();  // as the start button does
    }

    engine::GameObject* Npc(const std::string& name) const { return Object("World/NPC/" + name); }
    // A marker hangs under the loot zone layer and not under its NPC, so it is found by name. Null
    // means that the NPC has none or that it was destroyed, and tests rely on both.
    engine::GameObject* Marker(const std::string& npc) const {
        engine::Transform* found = data().lootInteractiveZoneParent->Find(npc + " marker");
        return found ? found->gameObject() : nullptr;
    }

    // Where a marker stands on its layer when it is `height` above `npc` in the game camera's view.
    engine::Vector2 OnScreen(const engine::GameObject& npc, float height) const {
        const engine::Camera* camera = canvas().cameraGame->GetComponent<engine::Camera>();
        // The height is added in world space before projecting, so distance to the camera counts.
        // The layer's corner is then taken off: a point at screen x 700 on a layer that begins at
        // x 100 gives 600.
        const engine::Vector3 at = camera->WorldToScreenPoint(npc.transform()->position() + engine::Vector3(0, height, 0));
        const engine::Rect layer = engine::ScreenRectOf(*data().lootInteractiveZoneParent->gameObject());
        return {at.x - layer.x, at.y - layer.y};
    }
};

TEST_F(NpcPartsTest, EveryServiceNpcHasAHiddenMarkerThatFollowsItAtItsKindsHeight) {
    struct Case {
        const char* npc;
        float height;
    };
    const std::vector<Case> cases = {
        {"Quest giver", 2.3f}, {"Vendor", 2.3f}, {"Barman", 2.3f}, {"Craft master", 2.3f}, {"Vault keeper", 1.8f},
    };
    // The follow has to take up the new view within one frame, and it must do so for markers that
    // are inactive, since they are still hidden when their positions are compared.
    canvas().cameraGame->transform()->SetPosition({10, 12, -20});
    Frame();
    for (const Case& c : cases) {
        engine::GameObject* npc = Npc(c.npc);
        ASSERT_NE(npc, nullptr) << c.npc;
        engine::GameObject* marker = Marker(c.npc);
        ASSERT_NE(marker, nullptr) << c.npc;
        EXPECT_FALSE(marker->activeSelf()) << c.npc << ": shown only by its owner";
        EXPECT_NE(marker->GetComponent<engine::Image>(), nullptr) << c.npc;
        const engine::Vector2 expected = OnScreen(*npc, c.height);
        const engine::Vector2 placed = marker->GetComponent<engine::RectTransform>()->anchoredPosition;
        EXPECT_NEAR(placed.x, expected.x, 0.01f) << c.npc;
        EXPECT_NEAR(placed.y, expected.y, 0.01f) << c.npc;
    }
    EXPECT_EQ(Marker("Wounded traveller"), nullptr) << "an NPC without a service has no marker";

    // The marker goes along when its NPC moves.
    engine::GameObject* keeper = Npc("Vault keeper");
    keeper->transform()->SetPosition(keeper->transform()->position() + engine::Vector3(2, 0, 1));
    Frame();
    const engine::Vector2 moved = Marker("Vault keeper")->GetComponent<engine::RectTransform>()->anchoredPosition;
    // OnScreen reads the keeper's new position, so a marker left at the old place would miss it.
    EXPECT_NEAR(moved.x, OnScreen(*keeper, 1.8f).x, 0.01f);
    EXPECT_NEAR(moved.y, OnScreen(*keeper, 1.8f).y, 0.01f);
}

TEST_F(NpcPartsTest, TheQuestGiverAndTheVaultKeeperKeepTheirMarkersAndTheOthersTheirUnit) {
    auto* giver = Npc("Quest giver")->GetComponent<QuestManager>();
    ASSERT_NE(giver, nullptr);
    EXPECT_EQ(giver->track.get(), Marker("Quest giver"));
    // The quest giver's config has to be the very unit its NpcPlace holds.
    EXPECT_EQ(giver->config, Npc("Quest giver")->GetComponent<NpcPlace>()->unit);

    auto* keeper = Npc("Vault keeper")->GetComponent<VaultManager>();
    ASSERT_NE(keeper, nullptr);
    EXPECT_EQ(keeper->track.get(), Marker("Vault keeper"));

    auto* vendor = Npc("Vendor")->GetComponent<VendorManager>();
    auto* barman = Npc("Barman")->GetComponent<BarmanManager>();
    auto* master = Npc("Craft master")->GetComponent<CraftManager>();
    // Stops here if a manager is missing, as the next lines dereference all three.
    ASSERT_TRUE(vendor && barman && master);
    EXPECT_EQ(vendor->config->nameUnit, "Vendor");
    EXPECT_EQ(barman->config->nameUnit, "Barman");
    EXPECT_EQ(master->config->nameUnit, "Craft master");
}

TEST_F(NpcPartsTest, AMarkerThatIsGoneLeavesTheFollowWithNothingToDo) {
    engine::GameObject* npc = Npc("Vendor");
    engine::Destroy(Marker("Vendor"));
    // The follower sits on the NPC and outlives its marker, so it runs on with a target that is
    // gone. Its reference must then read as null.
    Frame();
    Frame();
    EXPECT_EQ(Marker("Vendor"), nullptr);
    EXPECT_EQ(npc->GetComponent<NpcMarker>()->track.get(), nullptr);
}

TEST_F(NpcPartsTest, TheNpcsAreMadeOnceWhateverTheWorldEntries) {
    const int npcs = Object("World/NPC")->transform()->childCount();
    EXPECT_EQ(npcs, 6);
    // SetUp has already entered once, so this is the second entry. Making the NPCs again would
    // give 12 children and two quest managers.
    data().EnterWorldState();
    EXPECT_EQ(Object("World/NPC")->transform()->childCount(), npcs);
    EXPECT_EQ(data().allQuestManagers.size(), 1u);
}
