#pragma once

#include "economy/ads/AdPaidMeal.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/ConfigRefs.h"

// One food of the barman's window: on each row of the list, and on the eat window's buy button, whose
// food is the one the window shows. The reward module's three options and the ads manager act on the
// buy button's.
class ButtonBarman : public engine::Component, public AdPaidMeal {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> name;
    BuffDataRef data;

    // The row shows `_data`: its icon and name.
    void Initialization(BuffDataRef _data);
    // The eat window shows this row's food: icon, name, description and price, and its buy button
    // takes the food.
    void Activation();

    // The buy button: with coins enough for the whole price, the no-ads buff makes it the video meal at
    // once; otherwise it opens the reward module with the three ways to pay.
    void BuyEat();
    // The video option: the ads manager shows a video and pays the meal once its reward is earned.
    void CheckAndPlayAd();

    // The three ways to pay, each for the food's own base time: coins alone (shortest), coins after a
    // video (longest), coins and 15 rubies (premium). Each tests the coins again and refuses without
    // them; a payment made closes the reward module.
    void PaymentDefault();
    void PaymentAds() override;
    void PaymentRubies();

private:
    enum class Option { Default, Ads, Rubies };
    void Pay(Option option);
};
