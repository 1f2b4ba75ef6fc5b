#include "scene/SceneNpcParts.h"

#include <string>

#include "economy/craft/CraftManager.h"
#include "economy/npc/BarmanManager.h"
#include "economy/npc/NpcMarker.h"
#include "economy/npc/QuestManager.h"
#include "economy/npc/VaultManager.h"
#include "economy/npc/VendorManager.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

// Markers in screen pixels, placed by their centre.
constexpr engine::Vector2 kMarkerSize{40, 40};

engine::GameObject* AddMarker(engine::GameObject& npc, engine::Transform& markers, float height) {
    engine::GameObject* marker = npc.scene()->CreateObject(npc.name + " marker", &markers);
    auto* rect = marker->AddComponent<engine::RectTransform>();
    rect->anchorMin = rect->anchorMax = engine::Vector2::zero();
    rect->pivot = {0.5f, 0.5f};
    rect->sizeDelta = kMarkerSize;
    marker->AddComponent<engine::Image>();
    marker->SetActive(false);
    auto* follow = npc.AddComponent<NpcMarker>();
    follow->track = marker;
    follow->height = height;
    return marker;
}

// A service with a look: its unit. The world's figures carry no appearance to dress (a look's draws
// would also shift every seeded run), so `dropComponent` stays empty and they keep their colour.
template <typename Kind>
Kind* WithUnit(engine::GameObject& npc, const UnitDataRef& unit) {
    Kind* service = npc.GetComponent<Kind>();
    if (service) service->config = unit;
    return service;
}

}  // namespace

void AddNpcLookAndMarker(engine::GameObject& npc, const UnitDataRef& unit, engine::Transform* markers) {
    if (auto* keeper = npc.GetComponent<VaultManager>()) {
        if (markers) keeper->track = AddMarker(npc, *markers, NpcMarker::kVaultHeight);
        return;
    }
    QuestManager* giver = WithUnit<QuestManager>(npc, unit);
    const bool served = giver || WithUnit<VendorManager>(npc, unit) || WithUnit<BarmanManager>(npc, unit) ||
                        WithUnit<CraftManager>(npc, unit);
    if (!served || !markers) return;
    engine::GameObject* marker = AddMarker(npc, *markers, NpcMarker::kHeight);
    if (giver) giver->track = marker;
}
