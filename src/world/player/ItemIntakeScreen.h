#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "state/Coin.h"

// What item intake needs of the screens: the live wallet (bronze 0, silver 1, gold 2, rubies 3) and
// the floating notice of an item taken in. The screen controller implements it and sets `instance`
// when it wakes; none without one.
class ItemIntakeScreen {
public:
    static inline engine::Ref<ItemIntakeScreen> instance;

    virtual ~ItemIntakeScreen() = default;

    virtual std::vector<Coin>& Wallet() = 0;
    // A floating notice reading `text`; nothing when the notice template is missing.
    virtual void ShowIntakeNotice(const std::string& text) = 0;
};
