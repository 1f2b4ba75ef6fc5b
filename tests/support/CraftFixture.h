#pragma once

#include <memory>
#include <string>
#include <vector>

#include "InteractionFixture.h"
#include "economy/craft/ButtonCraft.h"
#include "economy/craft/CraftManager.h"
#include "engine/ui/Slider.h"
#include "scene/SceneCraftParts.h"
#include "state/ItemData.h"
#include "state/RecipeData.h"
#include "world/WorldTexts.h"

// A character in the world (in English) talking to a craft master of the test's own, with its bar, and
// the craft window's craft button.
class CraftTest : public InteractionTest {
public:
    // A definition of the test's own.
    static ItemDataRef Definition(int id, const std::string& nameEn, int stack, const std::string& nameRu = "") {
        auto item = std::make_shared<ItemData>();
        item->id = id;
        item->nameEn = nameEn;
        item->nameRu = nameRu.empty() ? nameEn : nameRu;
        item->stack = stack;
        item->backpackStorage = Backpack::Resource;
        return item;
    }

protected:
    void SetUp() override {
        InteractionTest::SetUp();
        npc = Tagged("Test craft master", WorldTexts::kTagCraftNpc);
        master = npc->AddComponent<CraftManager>();
        AttachCraftBar(*npc, *master);
        detector().interactiveTarget = npc;
        live().inventoryMain->clear();
        live().inventoryResource->clear();
    }

    // A recipe of `made` from `required` (item, count per unit).
    static RecipeDataRef Recipe(ItemDataRef made, std::vector<std::pair<ItemDataRef, int>> required,
                                float timeDefault = 5, float timeAdd = 1) {
        auto recipe = std::make_shared<RecipeData>();
        recipe->createItem = std::move(made);
        recipe->createTimeDefault = timeDefault;
        recipe->createTimeAdd = timeAdd;
        for (auto& [item, count] : required) recipe->requiredItems.push_back({item, count});
        return recipe;
    }
    std::shared_ptr<::Item> Hold(ItemList& list, const ItemDataRef& item, int count) const {
        auto stack = std::make_shared<::Item>(item, count);
        list.push_back(stack);
        return stack;
    }

    ButtonCraft& craftButton() const { return *canvas().buttonCraftItem->GetComponent<ButtonCraft>(); }
    engine::Slider& slider() const { return *canvas().craftSlider; }
    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->text : "<none>"; }
    InteractiveBar& bar() const { return *master->bar; }

    // Shows `recipe` in the detail area as a tap on its row does.
    void Choose(const RecipeDataRef& recipe) const {
        canvas().ShowCraftModule(true);
        master->recipeList = {recipe};
        master->LoadRecipeList();
    }

    engine::GameObject* npc = nullptr;
    CraftManager* master = nullptr;
};
