#pragma once

#include <array>
#include <string_view>

#include "state/Enumerations.h"
#include "state/GameStateTexts.h"

// Names of the game scene's objects (the paths the scriptable client and the tests use) and the
// scene's own texts.
struct SceneTexts {
    static constexpr std::string_view kManagers = "Managers";
    static constexpr std::string_view kUi = "UI";
    static constexpr std::string_view kWorld = "World";
    static constexpr std::string_view kCameras = "Cameras";
    static constexpr std::string_view kLocalPlayer = "LocalPlayer";
    static constexpr std::string_view kGhost = "ghost";
    static constexpr std::string_view kSkin = "skin";
    static constexpr std::string_view kSlotLabel = "label";
    static constexpr std::string_view kDurabilities = "durabilities";

    // Object names of the durability indicators, as the tick looks them up.
    static constexpr std::array<std::string_view, 6> kDurabilityIndicators = GameStateTexts::kDurabilityIndicators;

    // Quick-use cells on the HUD and quick slots of the inventory, and the equipment slots.
    static constexpr int kQuickSlots = 4;
    // The pictures of a quick-use cell's blinking overlay (the chosen bolts), the resting one first.
    static constexpr std::array<std::string_view, 3> kQuickUseOverlayFrames = {"quick_use_overlay_0",
                                                                              "quick_use_overlay_1",
                                                                              "quick_use_overlay_2"};
    static constexpr std::array<ItemTagEquip, 13> kEquipmentSlots = {
        ItemTagEquip::EqWeapon, ItemTagEquip::EqHelm,  ItemTagEquip::EqArmor,  ItemTagEquip::EqGloves,
        ItemTagEquip::EqPants,  ItemTagEquip::EqBoots, ItemTagEquip::EqBelt,   ItemTagEquip::EqBracer,
        ItemTagEquip::EqCloak,  ItemTagEquip::EqNeck,  ItemTagEquip::EqRing,   ItemTagEquip::EqBag,
        ItemTagEquip::EqShield};
    // The look of an item cell without an item.
    static constexpr std::string_view kEmptyCellSprite = "cell_empty";

    // The character slot buttons: usable slots, then one that cannot hold a character.
    static constexpr int kCharacterSlots = 3;
    static constexpr std::string_view kEmptySlotLabel = "+";

    // Label of the close buttons.
    static constexpr std::string_view kCloseLabel = "X";

    // The quest row template's own texts (kept for quests it cannot name).
    static constexpr std::string_view kQuestRowName = "quest";
    static constexpr std::string_view kQuestRowProgress = "";

    // The first tutorial's seven hints, in step order.
    static constexpr std::array<std::string_view, 7> kTutorialHints = {
        "Open the inventory",
        "Tap the sword to see what it does",
        "Equip the sword",
        "Tap the potion to see what it does",
        "Put the potion on a quick slot",
        "Return to the game",
        "Open the quick-slot panel",
    };
};
