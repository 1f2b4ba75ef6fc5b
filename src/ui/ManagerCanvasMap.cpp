/*
 * Opens and closes the map together with its quest rows. Closing empties the quest list at once,
 * while the row objects are handed to a routine that destroys them after a delay.
 */
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/Transform.h"
#include "engine/time/WaitForSeconds.h"
#include "ui/ManagerCanvas.h"
#include "ui/ModuleVisibility.h"
#include "ui/WorldScreensState.h"
#include "ui/WorldScreensTexts.h"

namespace {

// The rows the map had when it closed go a little later; rows made meanwhile stay.
engine::Routine DestroyRowsLater(std::vector<engine::Ref<engine::GameObject>> rows) {
    // The vector is a by-value parameter and so survives the wait inside the coroutine; a
    // reference would dangle once CloseModuleMap had returned.
    co_await engine::WaitForSeconds(WorldScreensTexts::kMapRowsLinger);
    for (const engine::Ref<engine::GameObject>& row : rows) engine::Destroy(row.get());
}

}  // namespace

void ManagerCanvas::ShowModuleMap() {
    SetModuleShown(moduleMap, true);
    if (WorldScreensState* state = WorldScreensState::instance.get()) state->LoadQuestInfos();
}

void ManagerCanvas::CloseModuleMap() {
    if (WorldScreensState* state = WorldScreensState::instance.get()) {
        // The children are captured now, not after the delay, which is what spares rows added by a
        // quick reopening.
        std::vector<engine::Ref<engine::GameObject>> rows;
        if (const engine::Transform* parent = state->QuestInfosParent()) {
            rows.reserve(static_cast<size_t>(parent->childCount()));
            for (int i = 0; i < parent->childCount(); ++i) rows.emplace_back(parent->GetChild(i)->gameObject());
        }
        if (!rows.empty()) StartRoutine(DestroyRowsLater(std::move(rows)));
        state->QuestInfos().clear();
    }
    SetModuleShown(moduleMap, false);
    SetModuleShown(questInformation, false);
}
