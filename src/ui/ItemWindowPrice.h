#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "state/ItemData.h"

// The price texts of a window, one per coin. Each sits some levels below its coin's group (the object
// that holds the coin's picture and the text), which shows or hides the coin's price as a whole.
struct PriceTexts {
    engine::Text* bronze = nullptr;
    engine::Text* silver = nullptr;
    engine::Text* gold = nullptr;
};

// How far above its text a coin's group lies: the item, vault and sale windows nest the text two
// levels deep, the vendor's and barman's windows three.
inline constexpr int kItemWindowPriceLevels = 2;
inline constexpr int kNpcWindowPriceLevels = 3;

// Shows or hides the group `levels` above a price text; the text itself is never switched. Nothing
// where the text or the group is missing.
void ShowPriceGroup(const engine::Text* text, int levels, bool shown);

// Every group hidden, then each bronze, silver and gold entry of `price` in list order writes its
// coin's text and shows its group (a later entry of the same coin wins); with `zeroStaysHidden` an entry
// of 0 writes its text and leaves its group hidden. Rubies and other coins are skipped. The stack's count
// never multiplies it.
void ShowPriceEntries(const std::vector<Price>& price, const PriceTexts& texts, int levels, bool zeroStaysHidden);
