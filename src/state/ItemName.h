#pragma once

#include <string>

#include "state/Enumerations.h"
#include "state/ItemData.h"

// The item's name in `language`, for each of the seven languages.
const std::string& ItemName(const ItemData& item, Language language);
