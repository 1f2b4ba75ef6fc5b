/*
 * Checks what NPC components do when they start: create one world button that follows the NPC, put
 * on the look of their unit's set, and switch the quest marker's sprite. A test builds an NPC,
 * adds its component and fills the fields, then runs a frame, which triggers the start. The
 * outcome is read from the textures on the body's material and from the buttons under the shared
 * zone parent.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "economy/craft/CraftManager.h"
#include "economy/npc/BarmanManager.h"
#include "economy/npc/QuestManager.h"
#include "economy/npc/VaultManager.h"
#include "economy/npc/VendorManager.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "state/ItemData.h"
#include "state/UnitData.h"
#include "world/appearance/FleshDrop.h"
#include "world/interaction/InteractiveNPCZone.h"

namespace {

// An empty handle gives an empty string, so an expectation of "" means that no texture was set.
std::string TextureName(const engine::TextureHandle& texture) { return texture ? texture->name : std::string(); }

// Gives the NPC its component of one kind, with `look` and `unit` where the kind has them.
using AddKind = std::function<void(engine::GameObject&, FleshDrop*, const UnitDataRef&)>;

// Works for component types that have both dropComponent and config; a type without them would not
// compile here. The vault keeper is therefore added by a plain lambda in the table below.
template <typename Kind>
AddKind Dressed() {
    return [](engine::GameObject& npc, FleshDrop* look, const UnitDataRef& unit) {
        auto* component = npc.AddComponent<Kind>();
        component->dropComponent = look;
        component->config = unit;
    };
}

}  // namespace

// NPCs standing in the world over the default pack, each with a body that a look can dress.
class NpcStartTest : public TickTest {
protected:
    void SetUp() override {
        EnterWorld();
        // One armour item is shared by the unit's set and by the look built in Npc(). That link is
        // what lets the start find the matching variant and its texture.
        auto armour = std::make_shared<ItemData>();
        armour->id = 9100;
        armour->typeSlot = ItemTagEquip::EqArmor;
        armour->textureItem = "armor_guard";
        // A single skin in the list leaves one possible outcome, so the skin texture can be
        // checked by name.
        data().skins = {"skin_guard"};
        guardArmour = armour;
        auto set = std::make_shared<UnitData>();
        set->UnitSet.Armor = armour;
        unit = set;
    }

    // A new NPC under the scene: its body renderer and appearance, not yet started.
    engine::GameObject& Npc(const std::string& name) {
        // Overwrites body and look, so these always belong to the NPC made last. A test has to
        // finish its checks on one NPC before it builds the next.
        engine::GameObject* npc = scene->CreateObject(name);
        body = npc->AddComponent<engine::Renderer>();
        look = npc->AddComponent<FleshDrop>();
        look->characterRenderer = body;
        Equipment variant;  // the look that the set's armour shows
        variant.config = {guardArmour};
        look->equipment = {variant};
        return *npc;
    }

    // The world buttons that follow `npc`.
    std::vector<InteractiveNPCZone*> Buttons(const engine::GameObject& npc) const {
        std::vector<InteractiveNPCZone*> found;
        // The argument true includes inactive objects, so a hidden button is counted too. Buttons
        // of other NPCs share this parent, hence the comparison by object.
        for (auto* zone : data().lootInteractiveZoneParent->GetComponentsInChildren<InteractiveNPCZone>(true))
            if (zone->npc.get() == &npc) found.push_back(zone);
        return found;
    }

    ItemDataRef guardArmour;
    UnitDataRef unit;
    engine::Renderer* body = nullptr;
    FleshDrop* look = nullptr;
};

// The NPCs of earlier rows stay in the scene, and Buttons() tells them apart by object. The vault
// keeper gets neither unit nor look, so its body keeps empty textures while its button is still
// created.
TEST_F(NpcStartTest, EveryKindCreatesOneIdleButtonAndAllButTheVaultKeeperPutOnTheirUnitsSet) {
    struct Case {
        const char* kind;
        AddKind add;
        std::string armour, skin;  // the body's textures after the start
    };
    const std::vector<Case> cases = {
        {"quest giver", Dressed<QuestManager>(), "armor_guard", "skin_guard"},
        {"vendor", Dressed<VendorManager>(), "armor_guard", "skin_guard"},
        {"barman", Dressed<BarmanManager>(), "armor_guard", "skin_guard"},
        {"craft master", Dressed<CraftManager>(), "armor_guard", "skin_guard"},
        {"vault keeper", [](engine::GameObject& npc, FleshDrop*, const UnitDataRef&) { npc.AddComponent<VaultManager>(); },
         "", ""},
    };
    for (const Case& c : cases) {
        engine::GameObject& npc = Npc(c.kind);
        c.add(npc, look, unit);
        EXPECT_TRUE(Buttons(npc).empty()) << c.kind << ": nothing before the start";
        // The first frame starts the component. The second shows that the button is not created
        // again on later frames.
        Frame();
        Frame();
        const std::vector<InteractiveNPCZone*> buttons = Buttons(npc);
        ASSERT_EQ(buttons.size(), 1u) << c.kind << ": one button, made once";
        EXPECT_FALSE(buttons[0]->isActive) << c.kind << ": the button stays when the NPC goes";
        EXPECT_EQ(buttons[0]->transform()->parent(), data().lootInteractiveZoneParent.get()) << c.kind;
        EXPECT_EQ(TextureName(body->material.GetTexture("texture_armor")), c.armour) << c.kind;
        EXPECT_EQ(TextureName(body->material.GetTexture("texture_skin")), c.skin) << c.kind;
    }
}

// Starting replaces the sprite but must leave the marker's visibility alone, so both states are
// tried. The marker begins with the other sprite, which makes the change visible.
TEST_F(NpcStartTest, TheQuestGiversMarkerTakesTheTakeUpSpriteAndKeepsItsShownState) {
    for (const bool shown : {false, true}) {
        engine::GameObject& npc = Npc("giver");
        auto* giver = npc.AddComponent<QuestManager>();
        engine::GameObject* marker = scene->CreateObject("marker");
        auto* image = marker->AddComponent<engine::Image>();
        image->sprite = canvas().questGiveImage;
        marker->SetActive(shown);
        // Assigned before the frame, because the start is what reads it.
        giver->track = marker;
        Frame();
        EXPECT_EQ(image->sprite, canvas().questTakeImage) << shown;
        EXPECT_EQ(marker->activeSelf(), shown);
        EXPECT_EQ(Buttons(npc).size(), 1u) << "no unit and no look: the button all the same";
    }
}

// The marker field is left unset here. The start has to cope with that and still reach both the
// dressing and the button.
TEST_F(NpcStartTest, ANpcWithoutAMarkerStillGetsItsLookAndItsButton) {
    engine::GameObject& npc = Npc("vendor");
    Dressed<VendorManager>()(npc, look, unit);
    Frame();
    EXPECT_EQ(TextureName(body->material.GetTexture("texture_armor")), "armor_guard");
    EXPECT_EQ(Buttons(npc).size(), 1u);
}
