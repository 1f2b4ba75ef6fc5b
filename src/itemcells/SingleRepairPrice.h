#pragma once

#include <optional>

#include "state/CoinPrice.h"
#include "state/ItemData.h"

// The price of repairing one item at `durability`: its sale price (in bronze) times the worn share
// of its maximum, reckoned in 32-bit floats and cut into whole gold, silver and bronze; a fraction
// of a bronze is not charged. The worn share is held in [0, 1], so a durability above the maximum
// costs nothing rather than paying the player. None for a definition without a maximum (0 or less).
std::optional<CoinPrice> SingleRepairPrice(const ItemData& item, int durability);
