/*
 * Gives each key of the character record one compile-time spelling, so that the code writing an
 * entry and the code looking it up agree. There are only static constants here, so no object of
 * the type is needed and no state is kept. The literals are the data format itself: changing one
 * means that entries saved or sent under the old text are no longer found, while renaming a
 * constant touches source code alone.
 */
#pragma once

#include <string_view>

// Texts of the character record: the names of its lists (the keys under which the lists travel in
// messages and the local save, and the list names the readers take) and the keys of the messages the
// record builds.
struct RecordTexts {
    static constexpr std::string_view kQuestsCompleted = "questsCompleted";
    static constexpr std::string_view kQuestsActive = "questsActive";
    static constexpr std::string_view kPurchase = "purchase";
    // The spelling of the literal is part of the key, so it has to stay as it is to match entries
    // already written with it.
    static constexpr std::string_view kAchivementDone = "achivementDone";
    static constexpr std::string_view kDailyRewardDone = "dailyRewardDone";
    static constexpr std::string_view kProgress = "progress";
    static constexpr std::string_view kBuffsActive = "buffsActive";
    static constexpr std::string_view kInventoryMain = "inventoryMain";
    static constexpr std::string_view kInventoryVault = "inventoryVault";
    static constexpr std::string_view kInventoryResource = "inventoryResource";
    static constexpr std::string_view kInventoryEquip = "inventoryEquip";
    static constexpr std::string_view kInventoryConsumable = "inventoryConsumable";
    static constexpr std::string_view kInventoryMail = "inventoryMail";
    static constexpr std::string_view kWorkers = "workers";

    static constexpr std::string_view kEventCreateCharacter = "createCharacter";

    static constexpr std::string_view kName = "name";
    static constexpr std::string_view kSkin = "skin";
    static constexpr std::string_view kLocation = "location";
    static constexpr std::string_view kEquipHead = "equipHead";
    static constexpr std::string_view kEquipArmor = "equipArmor";
    static constexpr std::string_view kEquipBoots = "equipBoots";
    static constexpr std::string_view kEquipGloves = "equipGloves";
    static constexpr std::string_view kEquipPants = "equipPants";
    static constexpr std::string_view kEquipSword = "equipSword";

    // These six keys are all lower case, unlike "equipHead" and the list names, and a lookup by
    // key is case-sensitive.
    static constexpr std::string_view kPosX = "posx";
    static constexpr std::string_view kPosY = "posy";
    static constexpr std::string_view kPosZ = "posz";
    static constexpr std::string_view kRotX = "rotx";
    static constexpr std::string_view kRotY = "roty";
    static constexpr std::string_view kRotZ = "rotz";
};
