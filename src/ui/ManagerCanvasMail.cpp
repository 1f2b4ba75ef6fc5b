/*
 * Opens the mail window and rebuilds its rows from the selected character's mail. The old rows are
 * destroyed first, the new ones follow in list order, and the container is then sized to the
 * number made.
 */
#include <memory>

#include "engine/core/Destroy.h"
#include "engine/core/Instantiate.h"
#include "engine/services/Log.h"
#include "engine/ui/RectTransform.h"
#include "ui/MailRow.h"
#include "ui/ManagerCanvas.h"
#include "ui/MenuState.h"
#include "ui/ModuleVisibility.h"
#include "ui/WorldScreensTexts.h"

namespace {

using T = WorldScreensTexts;

}  // namespace

void ManagerCanvas::ShowModuleMail() {
    SetModuleShown(moduleMail, true);
    for (const engine::Ref<engine::GameObject>& row : allMails) engine::Destroy(row.get());
    allMails.clear();
    engine::Log::Debug("{}", T::kMailCleared);

    MenuState* data = MenuState::instance.get();
    const std::shared_ptr<CustomComponents::Character> character = data ? data->SelectedCharacter() : nullptr;
    engine::Transform* parent = mailMessagesParent.get();
    int rows = 0;
    if (character && parent) {
        allMails.reserve(character->inventoryMail->size());
        for (const std::shared_ptr<Item>& entry : *character->inventoryMail) {
            // A taken entry keeps its place without a definition until the next report prunes it:
            // it has nothing left to show.
            if (!entry || !entry->config) continue;
            engine::GameObject* row = engine::Instantiate(mailMessagePrefab, parent);
            if (!row) continue;
            // Ids are given anew at each opening and count shown rows, not list places: for a
            // letter, a taken entry and another letter, the two letters get kFirstMailId and
            // kFirstMailId + 1. The id is set before the row is initialised from the entry.
            entry->mailId = T::kFirstMailId + rows;
            ++rows;
            allMails.emplace_back(row);
            if (auto* shown = row->GetComponent<MailRow>()) shown->Initialization(entry);
        }
    }

    // Also runs with no rows, which shrinks the list to zero height.
    if (engine::RectTransform* rect = parent ? parent->gameObject()->GetComponent<engine::RectTransform>() : nullptr) {
        rect->sizeDelta = {0, T::kMailRowHeight * static_cast<float>(rows)};
        rect->anchoredPosition = {rect->anchoredPosition.x, 0};
    }
}
