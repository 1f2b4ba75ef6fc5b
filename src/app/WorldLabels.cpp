#include "app/WorldLabels.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "net/SyncCharacter.h"
#include "state/UnitData.h"
#include "world/creatures/Options.h"
#include "world/map/NpcPlace.h"
#include "world/player/LocalPlayerMovement.h"

std::optional<std::string> WorldLabel(const engine::GameObject& drawn) {
    // A body is drawn on the object that holds the creature or player, or on its direct child.
    const engine::GameObject* holders[] = {&drawn, drawn.transform()->parent() ? drawn.transform()->parent()->gameObject() : nullptr};
    for (const engine::GameObject* g : holders) {
        if (!g) continue;
        if (const auto* creature = g->GetComponent<Options>()) {
            // Only the figure is named, not each part drawn on it (limbs, sword, target marker).
            const engine::Renderer* figure = creature->model.get();
            if (g != &drawn && figure && figure->gameObject() != &drawn) return std::nullopt;
            return creature->config && !creature->config->nameUnit.empty() ? creature->config->nameUnit : g->name;
        }
        if (const auto* npc = g->GetComponent<NpcPlace>())
            return npc->unit && !npc->unit->nameUnit.empty() ? npc->unit->nameUnit : g->name;
        if (const auto* player = g->GetComponent<LocalPlayerMovement>())
            return player->character && !player->character->name.empty() ? player->character->name : g->name;
        if (g->GetComponent<SyncCharacter>()) return g->name;
    }
    return std::nullopt;
}
