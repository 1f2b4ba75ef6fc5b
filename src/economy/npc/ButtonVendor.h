#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/ConfigRefs.h"

// A good of the vendor: on each row of the vendor's list, and on the vendor window's buy button,
// where only `data` is used (the good last shown, bought again by each press).
class ButtonVendor : public engine::Component {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> name;
    ItemDataRef data;

    // The row shows the good's icon and its name in the player's language.
    void Initialization(ItemDataRef _data);
    // The row's tap: the vendor window shows this good (icon, name, description, stat rows, buy price)
    // and its buy button buys it.
    void Activation();
    // The buy button's press: buys `data` when the wallet can pay its whole price in bronze, silver
    // and gold; a price without any of them buys nothing. A refusal is silent.
    void BuyItem();
    // Puts the good into the inventories for its price, five units of the good 9001 and one of any
    // other: nothing is taken when they do not fit (the no-room notice instead) or the price cannot
    // be paid in full.
    void PaymentItem();
};
