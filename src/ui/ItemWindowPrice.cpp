#include "ui/ItemWindowPrice.h"

#include "engine/core/Transform.h"
#include "state/NumberText.h"

void ShowPriceGroup(const engine::Ref<engine::Text>& text, bool shown) {
    const engine::Text* widget = text.get();
    engine::Transform* group = widget ? widget->gameObject()->transform()->parent() : nullptr;
    if (group) group->gameObject()->SetActive(shown);
}

void ShowUnitSalePrice(const ItemData& item, const PriceTexts& texts) {
    for (const auto* text : {&texts.bronze, &texts.silver, &texts.gold}) ShowPriceGroup(*text, false);
    for (const Price& price : item.salePrice) {
        const engine::Ref<engine::Text>* text = price.coinType == ItemTagEquip::BronzeCoin   ? &texts.bronze
                                                : price.coinType == ItemTagEquip::SilverCoin ? &texts.silver
                                                : price.coinType == ItemTagEquip::GoldCoin   ? &texts.gold
                                                                                             : nullptr;
        if (!text) continue;
        if (engine::Text* widget = text->get()) widget->text = NumberText::FormatInt(price.coinCount);
        ShowPriceGroup(*text, true);
    }
}
