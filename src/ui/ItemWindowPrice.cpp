/*
 * Writes a price list into a window's coin texts: the wallet's coin lookup picks the text, and a
 * climb through parent transforms finds the object to switch.
 */
#include "ui/ItemWindowPrice.h"

#include <iterator>

#include "engine/core/Transform.h"
#include "state/NumberText.h"
#include "ui/Wallet.h"

void ShowPriceGroup(const engine::Text* text, int levels, bool shown) {
    engine::Transform* at = text ? text->transform() : nullptr;
    // With `levels` 2 this ends at the grandparent; a null parent stops the climb early.
    for (int level = 0; at && level < levels; ++level) at = at->parent();
    if (at) at->gameObject()->SetActive(shown);
}

void ShowPriceEntries(const std::vector<Price>& price, const PriceTexts& texts, int levels, bool zeroStaysHidden) {
    engine::Text* const byCoin[] = {texts.bronze, texts.silver, texts.gold};
    for (engine::Text* text : byCoin) ShowPriceGroup(text, levels, false);
    for (const Price& entry : price) {
        const auto coin = WalletEntryOf(entry.coinType);
        // The coin's value indexes `byCoin`, so 3 or more must be dropped before the lookup.
        if (!coin || *coin >= std::size(byCoin)) continue;
        engine::Text* text = byCoin[*coin];
        if (text) text->text = NumberText::FormatInt(entry.coinCount);
        if (entry.coinCount != 0 || !zeroStaysHidden) ShowPriceGroup(text, levels, true);
    }
}
