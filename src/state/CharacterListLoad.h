#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "state/Character.h"
#include "state/DefinitionLists.h"

// One list of a character in its text form, named by its key ("inventoryMain", "inventoryMail",
// "workers", "buffsActive", "questsCompleted", "questsActive", "purchase", "progress",
// "achivementDone", "dailyRewardDone", "inventoryVault", "inventoryResource", "inventoryEquip",
// "inventoryConsumable"; see RecordTexts).
struct ListText {
    std::string_view list;
    std::string_view text;
};

// Reads several lists in the given order, appending to each as its reader does. A list whose text
// holds a number field that is not a number keeps what it read, a debug line names it, and reading
// goes on with the next list. Returns the keys of the lists that stopped early (unknown keys
// included).
std::vector<std::string> ReadCharacterLists(CustomComponents::Character& character, std::span<const ListText> lists,
                                            const DefinitionLists& definitions = DefinitionLists::Current());
