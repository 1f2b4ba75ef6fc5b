#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "state/ItemData.h"

// The price texts of an item window, one per coin. Each sits in its coin's group (the object that
// holds the coin's picture and the text), which shows or hides the coin's price as a whole.
struct PriceTexts {
    const engine::Ref<engine::Text>& bronze;
    const engine::Ref<engine::Text>& silver;
    const engine::Ref<engine::Text>& gold;
};

// Shows or hides the group of a price text; the text itself is never switched.
void ShowPriceGroup(const engine::Ref<engine::Text>& text, bool shown);

// The unit sale price of `item`: every group hidden, then each bronze, silver and gold entry of its
// sale price in list order writes its coin's text and shows its group (a later entry of the same coin
// wins); rubies and other coins are skipped. The stack's count never multiplies it.
void ShowUnitSalePrice(const ItemData& item, const PriceTexts& texts);
