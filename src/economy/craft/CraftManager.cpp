/*
 * Ties a craft master to one worker entry of the played character and rebuilds a running order
 * from it. Awake must link the entry before Start, because restoring looks for the entry whose
 * `worker` is this very object. When the player opens the recipe list, each recipe becomes a row
 * and the first one fills the detail area.
 */
#include "economy/craft/CraftManager.h"

#include <cstddef>
#include <string>
#include <vector>

#include "economy/craft/ButtonCraft.h"
#include "economy/craft/CraftBar.h"
#include "economy/craft/CraftLive.h"
#include "economy/craft/CraftOrderRestore.h"
#include "economy/craft/CraftTexts.h"
#include "economy/npc/NpcRowList.h"
#include "economy/npc/NpcStart.h"
#include "engine/services/Clock.h"
#include "engine/ui/RectTransform.h"
#include "state/NumberText.h"
#include "state/SceneObjectId.h"
#include "ui/ManagerCanvas.h"

void CraftManager::Awake() {
    CustomComponents::Character* character = craft_live::Played();
    if (!character) return;
    const engine::Ref<engine::GameObject> self(gameObject());
    const int id = SceneObjectId::Of(self);
    for (const std::shared_ptr<CustomComponents::Worker>& worker : character->workers) {
        if (!worker) continue;
        // A linked entry is judged by its object alone; the saved identifier counts only for
        // entries without one.
        if (worker->worker != nullptr) {
            if (SceneObjectId::Of(worker->worker) == id) return;
            continue;
        }
        // An identifier that is absent or does not parse as a number matches no master.
        const std::optional<int> saved = worker->workerId ? NumberText::ParseInt(*worker->workerId) : std::nullopt;
        if (saved && *saved == id) {
            worker->worker = self;
            return;
        }
    }
    // Reached only when no entry matched, which keeps a second entry from being added for the same
    // master.
    auto added = std::make_shared<CustomComponents::Worker>();
    added->worker = self;
    character->workers.push_back(std::move(added));
}

void CraftManager::Start() {
    StartNpc(*gameObject(), dropComponent.get(), config.get());
    RestoreOrder();
}

void CraftManager::RestoreOrder() {
    const CustomComponents::Character* character = craft_live::Played();
    if (!character) return;
    for (const std::shared_ptr<CustomComponents::Worker>& worker : character->workers) {
        if (!worker || worker->worker == nullptr || worker->worker != gameObject() || !worker->item) continue;
        const std::optional<RestoredBar> times =
            RestoredBarTimes(worker->timerStart.value_or(""), worker->timerAdd.value_or(""), engine::Clock::LocalNow());
        // Without readable times the master stays idle instead of being locked with no bar to
        // release it.
        if (!times) continue;
        // The master shares the entry's Item here, so a change to its count shows in both.
        order = worker->item;
        lockNPC = true;
        // An order whose time has already run out also comes back as running; its short bar brings
        // it to the finished state.
        orderDone = false;
        if (InteractiveBar* shown = bar.get()) StartCraftBar(*shown, gameObject(), times->time, times->starttime);
    }
}

void CraftManager::LoadRecipeList() {
    ManagerCanvas* canvas = ManagerCanvas::instance.get();
    if (lockNPC || !canvas) return;
    engine::Transform* parent = canvas->buttonCraftParent.get();
    const std::vector<engine::GameObject*> rows = RefillRows(canvas->buttonCraftPrefab, parent, recipeList.size());
    for (std::size_t i = 0; i < rows.size() && i < recipeList.size(); ++i) {
        ButtonCraft* row = rows[i]->GetComponent<ButtonCraft>();
        if (!row) continue;
        row->Initialization(recipeList[i]);
        // Activation needs the recipe that Initialization has just stored.
        if (i == 0) row->Activation();
    }
    SetRowsHeight(parent, recipeList.size(), CraftTexts::kRecipeRowHeight);
    if (auto* rect = parent ? parent->gameObject()->GetComponent<engine::RectTransform>() : nullptr)
        rect->anchoredPosition.y = 0;
}
