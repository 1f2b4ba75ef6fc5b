#include "economy/craft/CraftManager.h"

#include <cstddef>
#include <vector>

#include "economy/npc/NpcRowList.h"
#include "engine/ui/RectTransform.h"
#include "state/ItemData.h"
#include "state/RecipeData.h"
#include "ui/ButtonLabel.h"
#include "ui/ManagerCanvas.h"
#include "ui/PlayersLanguage.h"

namespace {

constexpr float kRecipeRowHeight = 180;

}  // namespace

void CraftManager::LoadRecipeList() {
    ManagerCanvas* canvas = ManagerCanvas::instance.get();
    if (lockNPC || !canvas) return;
    engine::Transform* parent = canvas->buttonCraftParent.get();
    const std::vector<engine::GameObject*> rows = RefillRows(canvas->buttonCraftPrefab, parent, recipeList.size());
    for (std::size_t i = 0; i < rows.size() && i < recipeList.size(); ++i) {
        engine::Text* label = ButtonLabel(rows[i]);
        const RecipeDataRef& recipe = recipeList[i];
        if (!label || !recipe || !recipe->createItem) continue;
        if (const auto name = InPlayersLanguage(recipe->createItem->nameEn, recipe->createItem->nameRu))
            label->text = std::string(*name);
    }
    SetRowsHeight(parent, recipeList.size(), kRecipeRowHeight);
    if (auto* rect = parent ? parent->gameObject()->GetComponent<engine::RectTransform>() : nullptr)
        rect->anchoredPosition.y = 0;
}
