#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "itemcells/LootCellDetector.h"
#include "state/Item.h"

class LootData;

// The player's interaction detector: a trigger on the player. While the player touches an object with
// an interaction tag and is not fighting, it holds that object as its target and shows the interact
// button with the target's prompt; the button (or a world button) runs the interaction by the tag.
class LootDetector : public engine::Component, public LootCellDetector {
public:
    static inline engine::Ref<LootDetector> instance;

    engine::Ref<engine::GameObject> interactiveTarget;  // its tag decides the interaction; none when idle
    engine::Ref<engine::GameObject> deleteObject;  // no behaviour
    // The loot window's cells, each with a SlotData and an image, a mark shown while it holds an
    // item (child 0) and its count text (child 1). Configured with the scene.
    std::vector<engine::Ref<engine::GameObject>> Slots;
    // The interact button; its prompt is the text widget of its first child. Configured.
    engine::Ref<engine::GameObject> InteractButton;

    void Awake() override { instance = this; }
    // Out of combat and while no target is held: the first tagged object touched becomes the target
    // and the button shows its prompt.
    void OnTriggerStay(engine::Collider& other) override;
    // Out of combat, leaving any tagged object closes the current interaction.
    void OnTriggerExit(engine::Collider& other) override;

    // The interact button and the world buttons: the interaction by the target's tag; the
    // thumb-stick goes back to its centre after it.
    void Interaction();
    // The loot window filled from the target's container; nothing when the target has none.
    void TakeLoot();
    // The gathering bar on the target, 4 seconds for a resource node and 5 for a chest; the loot
    // window opens when it runs out.
    void TakeResource();
    void TakeChest();
    // Removes this very entry from the target's container.
    void RemoveLoot(const std::shared_ptr<Item>& item) override;

    // The current target's container, or none.
    LootData* CurrentContainer() const;

    // What the loot cells use.
    bool HasContainer() const override { return CurrentContainer() != nullptr; }
    bool HoldsLoot(const std::shared_ptr<Item>& item) const override;
    void CheckLootData() override;
    bool CanAdd(const Item& item) const override;
    void AddNewLoot(Item& item) override;
    void PlayTakeSound(const Item& item, bool orPlain) override;
    void ShowNoRoom() override;
    engine::SpriteHandle EmptyLootCell() const override;
    void RedrawInventory() override;

private:
    void Gather(bool chest);
    void CloseInteraction(const engine::GameObject& left);

public:
    // Talking to the NPCs (LootDetectorNpc.cpp), on the current target.
    void InteractionQuestNPC();
    void InteractionBarmanNPC();
    void InteractionVendorNPC();
    void InteractionCraftNPC();
};
