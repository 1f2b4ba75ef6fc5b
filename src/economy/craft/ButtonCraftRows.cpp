/*
 * Fills the craft window's detail area from a recipe row and keeps the count to order in step with
 * the slider. A row holds its own recipe, but the count and its maximum live in the craft button's
 * instance, and selecting a row hands the recipe over to it. The maximum has to be worked out
 * before the count label is written, since the label shows both.
 */
#include <string>

#include "economy/craft/ButtonCraft.h"
#include "economy/craft/CraftLive.h"
#include "economy/craft/CraftRequirements.h"
#include "economy/craft/CraftTexts.h"
#include "engine/ui/Slider.h"
#include "state/AssetLookup.h"
#include "state/NumberText.h"
#include "state/RecipeData.h"
#include "ui/ManagerCanvas.h"

namespace {

// The craft button's own instance, which keeps the recipe shown and the count.
ButtonCraft* CraftButton(const ManagerCanvas& canvas) {
    engine::GameObject* button = canvas.buttonCraftItem.get();
    return button ? button->GetComponent<ButtonCraft>() : nullptr;
}

void ShowSprite(const engine::Ref<engine::Image>& image, const engine::SpriteHandle& sprite) {
    if (engine::Image* i = image.get()) i->sprite = sprite;
}

// Holding 7 where 3 are needed reads "7/3"; the same form serves the count to order and its
// maximum.
std::string OutOf(long long held, long long need) {
    return NumberText::FormatInt(held) + "/" + NumberText::FormatInt(need);
}

}  // namespace

void ButtonCraft::Initialization(RecipeDataRef recipe) {
    data = std::move(recipe);
    if (data && data->createItem) {
        ShowSprite(icon, SpriteNamed(data->createItem->prefabItemIcon2D));
        craft_live::Show(name, craft_live::Name(*data->createItem));
    }
    // The link lets a row read the maximum, which is stored in the craft button's instance and not
    // in the row.
    if (ManagerCanvas* canvas = ManagerCanvas::instance.get()) buttonCraft = CraftButton(*canvas);
}

void ButtonCraft::Activation() {
    ManagerCanvas* canvas = ManagerCanvas::instance.get();
    if (!canvas || !data) return;
    ButtonCraft* button = CraftButton(*canvas);
    if (data->createItem) {
        ShowSprite(canvas->craftItemIcon, SpriteNamed(data->createItem->prefabItemIcon2D));
        craft_live::Show(canvas->craftItemName, craft_live::Name(*data->createItem));
    }
    // A count chosen for the previously shown recipe must not carry over to this one.
    if (button) button->createCount = 0;
    // This sets the maximum that the count label below reads, and works from this row's recipe, so
    // it does not depend on the craft button having the recipe yet.
    CheckCountRequiredItems();

    const engine::Ref<engine::Image>* places[] = {&canvas->requiredItemIcon1, &canvas->requiredItemIcon2,
                                                  &canvas->requiredItemIcon3};
    const size_t required = data->requiredItems.size();
    if (required >= 1 && required <= 3) {
        for (size_t i = 0; i < 3; ++i) {
            // The conditional yields a temporary, which the const reference keeps alive to the end
            // of the loop body.
            const ItemDataRef& item = i < required ? data->requiredItems[i].item : nullptr;
            // With two required items the third place gets the default picture, while a required
            // entry without an item gets an empty sprite.
            ShowSprite(*places[i], i < required ? (item ? SpriteNamed(item->prefabItemIcon2D) : engine::SpriteHandle())
                                                : canvas->craftItemDefault);
        }
    }
    if (button) {
        craft_live::Show(canvas->craftItemCount, OutOf(button->createCount, button->createCountMax));
        // Orders are placed by the craft button's instance, so it must hold the recipe that the
        // detail area shows.
        button->data = data;
    }
}

void ButtonCraft::CheckCountRequiredItems() {
    ManagerCanvas* canvas = ManagerCanvas::instance.get();
    if (!canvas || !data) return;
    ButtonCraft* button = CraftButton(*canvas);
    const RecipeData& recipe = *data;
    const int required = CraftRequirements::Count(recipe);
    const auto held = CraftRequirements::Held(recipe, craft_live::Resource(), craft_live::Main());

    const engine::Ref<engine::Text>* counts[] = {&canvas->requiredItemCount1, &canvas->requiredItemCount2,
                                                 &canvas->requiredItemCount3};
    if (required >= 1) {
        // Places past the last required item are emptied, so amounts from the previous recipe do
        // not stay visible. The amount shown is for a single craft, whatever the count.
        for (int i = 0; i < 3; ++i)
            craft_live::Show(*counts[i], i < required ? OutOf(held[static_cast<size_t>(i)],
                                                              recipe.requiredItems[static_cast<size_t>(i)].count)
                                                      : std::string());
    }
    if (const auto most = CraftRequirements::MaxCount(recipe, held); most && button) button->createCountMax = *most;

    if (engine::Slider* slider = canvas->craftSlider.get()) {
        // The value returns to 0 before the new maximum is set, so a position chosen for another
        // recipe is not measured against it.
        slider->SetValue(0);
        if (button) slider->SetMaxValue(static_cast<float>(button->createCountMax));
    }
}

void ButtonCraft::ChangeCreateCount() {
    ManagerCanvas* canvas = ManagerCanvas::instance.get();
    if (!canvas || !data || !data->createItem) return;
    // The item's stack size picks how the count is chosen: by slider from 2 up, fixed at one for
    // 1, and not at all below that.
    const int stack = data->createItem->stack;
    if (stack >= 2) {
        const engine::Slider* slider = canvas->craftSlider.get();
        // The fraction is cut, so a slider at 2.9 orders 2.
        createCount = slider ? static_cast<int>(slider->value()) : 0;
        craft_live::Show(canvas->craftItemCount, OutOf(createCount, createCountMax));
    } else if (stack == 1) {
        // The count is 1 even when the maximum is 0; the coverage test at ordering then turns it
        // down.
        createCount = 1;
        craft_live::Show(canvas->craftItemCount, std::string(CraftTexts::kOneMax));
    } else {
        const ButtonCraft* holder = buttonCraft.get();
        // A row reads the maximum through its link, and an instance without a link reads its own.
        // A maximum other than 0 leaves the count and label alone.
        if ((holder ? holder->createCountMax : createCountMax) != 0) return;
        createCount = 0;
        craft_live::Show(canvas->craftItemCount, std::string(CraftTexts::kNotEnoughResources));
    }
}
