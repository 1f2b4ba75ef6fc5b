#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/ConfigRefs.h"

// A row of the craft window's recipe list, and the craft button of its detail area: one class in two
// roles. A row uses `icon`, `name`, `data` and `buttonCraft`; the craft button's own instance holds the
// recipe shown, the count to order with its maximum, and the option panel's texts.
class ButtonCraft : public engine::Component {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> name;
    RecipeDataRef data;
    int createCount = 0;
    int createCountMax = 0;
    engine::Ref<ButtonCraft> buttonCraft;  // the craft button's instance
    engine::Ref<engine::Text> buttonCraftFreeText, buttonCraftFreeDescriptionText, buttonCraftRewardText,
        buttonCraftRewardDescriptionText, buttonCraftPremiumText, buttonCraftPremiumDescriptionText,
        createdItemDescriptionText;

    // The recipe rows (ButtonCraftRows.cpp).
    // A row of `recipe`: its item's icon and name, tied to the window's craft button.
    void Initialization(RecipeDataRef recipe);
    // The row's recipe in the detail area, with the held amounts and a count of 0.
    void Activation();
    // What the player holds of each required item, and the largest count those allow.
    void CheckCountRequiredItems();
    // The count slider's handler, on the craft button.
    void ChangeCreateCount();

    // The orders, on the craft button (ButtonCraftOrders.cpp). Each places the order at the craft
    // master being talked to, taking the required items, unless the master is busy or the held items
    // do not cover the count.
    // The craft button: the option panel, or straight away the ad order while the no-ads buff runs.
    void CraftItems();
    // The whole time, free.
    void CraftDefaultTime();
    // A third of the time.
    void CraftAdsTime();
    // Half a second, for a ruby per whole minute of the time.
    void CraftPremiumTime();

private:
    enum class Option { Default, Ads, Premium };
    void PlaceOrder(Option option);
    void FillOptionTexts(float seconds) const;
};
