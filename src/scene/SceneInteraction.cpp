/*
 * Prepares what the player needs to pick up loot and to use the on-screen buttons that follow
 * things in the world. BuildTemplates stores templates and their parent objects in ManagerData,
 * and BuildDetector hangs a trigger sphere on the player's model and ties it to the loot window.
 * Both read objects made elsewhere, so the interface and the playable character with its skin must
 * exist first. Where one is absent, the parts that depend on it are left out without an error.
 */
#include "scene/SceneInteraction.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gamestate/ManagerData.h"
#include "itemcells/SlotData.h"
#include "scene/BindButton.h"
#include "scene/InterfaceTexts.h"
#include "scene/SceneTexts.h"
#include "scene/UiBuilder.h"
#include "ui/ManagerCanvas.h"
#include "world/WorldTexts.h"
#include "world/interaction/InteractiveLootZone.h"
#include "world/interaction/InteractiveNPCZone.h"
#include "world/interaction/LootData.h"
#include "world/interaction/LootDetector.h"
#include "world/player/LocalPlayerMovement.h"

namespace {

// The bag's look and its trigger, which the detector's sphere on the player's model meets.
constexpr engine::Vector3 kBagSize{0.5f, 0.35f, 0.4f};
constexpr engine::Color kBagColor{0.55f, 0.42f, 0.25f, 1};
constexpr float kBagTriggerRadius = 0.6f;
// The detector's sphere around the player's model, at its waist.
constexpr float kDetectorRadius = 1;
// With an unscaled model standing level with a bag, the sphere centres differ in height by 1 -
// 0.175 = 0.825. The spheres touch when the centres are 1 + 0.6 = 1.6 apart, so the bag comes into
// reach at about 1.37 units along the ground.
constexpr engine::Vector3 kDetectorCentre{0, 1, 0};
// The world buttons in screen pixels; a new one waits off the screen until the player first comes near
// what it follows.
constexpr engine::Vector2 kZoneSize{120, 44};
constexpr engine::Vector2 kZoneWaiting{-1000, -1000};
constexpr engine::Color kZoneColor{0.85f, 0.7f, 0.25f, 0.9f};

engine::Template BagTemplate() {
    return engine::Template("loot", [](engine::Scene& scene) {
        engine::GameObject* bag = scene.CreateObject("loot");
        bag->tag = std::string(WorldTexts::kTagLoot);
        auto* trigger = bag->AddComponent<engine::SphereCollider>();
        trigger->isTrigger = true;
        trigger->radius = kBagTriggerRadius;
        // Half the bag's height, 0.175, is used for the trigger and the model alike, so the bag's
        // origin lies at its bottom and the object can be placed directly on the ground.
        trigger->center = {0, kBagSize.y / 2, 0};
        bag->AddComponent<LootData>();
        // The box is a child so that its scale of kBagSize stays off the root, which carries the
        // trigger with its own radius.
        engine::GameObject* model = scene.CreateObject("model", bag->transform());
        model->transform()->SetLocalPosition({0, kBagSize.y / 2, 0});
        model->transform()->SetLocalScale(kBagSize);
        model->AddComponent<engine::Renderer>(engine::RendererKind::Box)->material.color = kBagColor;
        return bag;
    });
}

// A world button placed in screen pixels from its layer's bottom-left corner, with its caption.
template <typename Zone>
engine::Template ZoneTemplate(std::string name) {
    // The name is captured by value, because the template keeps the function after this call has
    // returned.
    return engine::Template(name, [name](engine::Scene& scene) {
        engine::GameObject* object = scene.CreateObject(name);
        auto* rect = object->AddComponent<engine::RectTransform>();
        // Both anchors on one corner give the button a fixed size and make anchoredPosition a
        // plain pixel offset from that corner.
        rect->anchorMin = rect->anchorMax = engine::Vector2::zero();
        rect->sizeDelta = kZoneSize;
        rect->anchoredPosition = kZoneWaiting;
        auto* image = object->AddComponent<engine::Image>();
        image->color = kZoneColor;
        auto* button = object->AddComponent<engine::Button>();
        // Zone must be a component with button and image fields and an Activation method; both
        // InteractiveLootZone and InteractiveNPCZone are used this way.
        auto* zone = object->AddComponent<Zone>();
        zone->button = button;
        zone->image = image;
        engine::Ref<Zone> pressed(zone);
        button->onClick.AddListener([pressed] {
            if (Zone* z = pressed.get()) z->Activation();
        });
        return object;
    });
}

engine::GameObject* FullScreenLayer(engine::Scene& scene, engine::GameObject& parent, const char* name) {
    engine::GameObject* layer = scene.CreateObject(name, parent.transform());
    auto* rect = layer->AddComponent<engine::RectTransform>();
    // Anchors on opposite corners with no extra size stretch the layer over its parent, so offsets
    // inside it are measured from the parent's own corner.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    return layer;
}

void BuildTemplates(engine::Scene& scene, ManagerCanvas& canvas, ManagerData& data) {
    data.lootPrefab = BagTemplate();
    data.lootInteractiveZonePrefab = ZoneTemplate<InteractiveLootZone>("lootZone");
    data.lootInteractiveZoneNPCPrefab = ZoneTemplate<InteractiveNPCZone>("npcZone");
    // Without the world object lootParent is left as it was, while the templates above are set all
    // the same.
    if (engine::GameObject* world = scene.Find(SceneTexts::kWorld))
        data.lootParent = scene.CreateObject("lootParent", world->transform())->transform();
    // Beneath the windows, so that an open window covers the buttons.
    if (engine::GameObject* game = canvas.canvasGame.get()) {
        engine::GameObject* layer = FullScreenLayer(scene, *game, "lootInteractiveZoneParent");
        // The layer is created after the canvas's other children and would end up on top, so it is
        // moved to the front of the sibling list.
        layer->transform()->SetSiblingIndex(0);
        data.lootInteractiveZoneParent = layer->transform();
    }
}

void BuildDetector(engine::Scene& scene, ManagerCanvas& canvas, ManagerData& data) {
    // Each step depends on the one before: character, movement component, then its skin. If one is
    // missing, no detector is made and neither the loot button nor the loot cells get their
    // clicks.
    engine::GameObject* local = data.playableCharacter.get();
    const auto* player = local ? local->GetComponent<LocalPlayerMovement>() : nullptr;
    engine::GameObject* model = player ? player->skin.get() : nullptr;
    if (!model) return;
    // As a child of the model, the sphere moves with it and needs no position updates.
    engine::GameObject* object = scene.CreateObject("lootDetector", model->transform());
    auto* sphere = object->AddComponent<engine::SphereCollider>();
    sphere->isTrigger = true;
    sphere->radius = kDetectorRadius;
    sphere->center = kDetectorCentre;
    auto* detector = object->AddComponent<LootDetector>();
    const engine::Ref<LootDetector> handle(detector);

    detector->InteractButton = canvas.buttonInteractLoot;
    if (engine::GameObject* button = canvas.buttonInteractLoot.get())
        if (auto* press = button->GetComponent<engine::Button>())
            press->onClick.AddListener([handle] {
                if (LootDetector* d = handle.get()) d->Interaction();
            });

    // The detector and its button are already complete here. A missing window or grid leaves the
    // detector with an empty Slots list.
    engine::GameObject* window = canvas.moduleTakeLoot.get();
    engine::Transform* grid = window ? window->transform()->Find(InterfaceTexts::kLootGrid) : nullptr;
    if (!grid) return;
    // BuildLootWindow creates the cells in index order, so Slots follows slotIndex: cell 0 comes
    // first, then cell 1. Children without SlotData are passed over.
    for (int i = 0; i < grid->childCount(); ++i) {
        engine::GameObject* cell = grid->GetChild(i)->gameObject();
        auto* slot = cell->GetComponent<SlotData>();
        if (!slot) continue;
        // The cell is told its detector and the detector its cell, so each can reach the other
        // when loot is shown or taken.
        slot->detector = detector;
        detector->Slots.emplace_back(cell);
        BindCellTap(cell, &SlotData::TakeLoot);
    }
}

}  // namespace

void BuildInteraction(engine::Scene& scene, ManagerCanvas& canvas, ManagerData& data) {
    BuildTemplates(scene, canvas, data);
    BuildDetector(scene, canvas, data);
}
