#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "state/Character.h"
#include "state/ItemData.h"

// A character with something in every list, built from the default pack's definitions.
std::shared_ptr<CustomComponents::Character> MakeTravelledCharacter(int entriesPerList = 3);

// A character record of a reply, with every key the sign-in reply may hold.
nlohmann::ordered_json CharacterRecordJson(const std::string& name);

// An item definition that wears out from `maxDurability` and sells for `sale`.
ItemDataRef PricedItem(int maxDurability, std::vector<Price> sale);
