/*
 * Holds the player's current interaction target and acts on it. OnTriggerStay picks a target and
 * sets the prompt, and Interaction dispatches by tag. A bag opens its loot window at once, while a
 * node or chest first goes through Gather and the gathering bar, whose end calls TakeLoot.
 * `interactiveTarget` is shared state: world buttons replace it and an emptied container clears
 * it, so the container is looked up afresh for each operation.
 */
#include "world/interaction/LootDetector.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Transform.h"
#include "engine/input/ThumbStick.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "itemcells/SlotData.h"
#include "shell/ItemTakeSound.h"
#include "shell/PlayersLanguage.h"
#include "state/AssetLookup.h"
#include "state/ItemData.h"
#include "world/AnimatorParameters.h"
#include "world/WorldTexts.h"
#include "world/combat/BattleManager.h"
#include "world/interaction/CraftOrderState.h"
#include "world/interaction/InteractionScreens.h"
#include "world/interaction/InteractionTexts.h"
#include "world/interaction/InteractiveBar.h"
#include "world/interaction/LootData.h"
#include "world/player/GatheringBar.h"
#include "world/player/LocalPlayerData.h"
#include "world/player/LocalPlayerMovement.h"
#include "world/player/PlayerTexts.h"

namespace {

using I = InteractionTexts;
using W = WorldTexts;
using P = PlayerTexts;

// Holds views, not copies, so the texts behind them must outlive the prompt; OnTriggerStay copies
// the chosen one into the label.
struct Prompt {
    std::string_view ru, en;
};

// Without a battle manager the player counts as out of combat.
bool InCombat() {
    const BattleManager* battle = BattleManager::instance.get();
    return battle && battle->combat;
}

// Keep this list in step with PromptFor: a tag that gets a prompt there but is missing here could
// become the target, yet leaving it would not close the interaction.
bool IsInteractionTag(std::string_view tag) {
    return tag == W::kTagLoot || tag == W::kTagResource || tag == W::kTagChest || tag == W::kTagQuestNpc ||
           tag == W::kTagAuctionNpc || tag == W::kTagBarmanNpc || tag == W::kTagVendorNpc ||
           tag == W::kTagCraftNpc || tag == I::kTagVaultNpc;
}

// The prompt for a target; none for an object without an interaction and for a craft master whose
// order is being made. A craft master without order state has nothing running and nothing waiting.
std::optional<Prompt> PromptFor(const engine::GameObject& target) {
    const std::string& tag = target.tag;
    if (tag == W::kTagLoot) return Prompt{I::kPickUpRu, I::kPickUpEn};
    if (tag == W::kTagResource) return Prompt{I::kGatherRu, I::kGatherEn};
    if (tag == W::kTagChest) return Prompt{I::kOpenRu, I::kOpenEn};
    if (tag == W::kTagQuestNpc || tag == W::kTagBarmanNpc) return Prompt{I::kTalkRu, I::kTalkEn};
    // The auction's prompt is Russian in every language.
    if (tag == W::kTagAuctionNpc) return Prompt{I::kTalkRu, I::kTalkRu};
    if (tag == W::kTagVendorNpc) return Prompt{I::kTradeRu, I::kTradeEn};
    if (tag == I::kTagVaultNpc) return Prompt{I::kVaultRu, I::kVaultEn};
    if (tag == W::kTagCraftNpc) {
        const CraftOrderState* master = target.GetComponent<CraftOrderState>();
        // No prompt also means no target, because OnTriggerStay stops there. Once the lock is
        // gone, a player still standing in contact gets the prompt without having to step out and
        // back.
        if (master && master->LockNPC()) return std::nullopt;
        if (master && master->OrderDone()) return Prompt{I::kPickUpOrderRu, I::kPickUpOrderEn};
        return Prompt{I::kTalkRu, I::kTalkEn};
    }
    return std::nullopt;
}

// Gives null for a missing button, a button without children, or a first child without a text, so
// callers test the result before writing.
engine::Text* LabelOf(engine::GameObject* button) {
    if (!button || button->transform()->childCount() == 0) return nullptr;
    return button->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>();
}

InteractiveBar* GatheringBarOf() {
    const GatheringBar* bars = GatheringBar::instance.get();
    return bars ? bars->ResourceBar() : nullptr;
}

AnimatorParameters PlayerAnimator(LocalPlayerMovement* player) {
    return AnimatorParameters{player ? player->animator.get() : nullptr};
}

void SetStatus(LocalPlayerMovement* player, std::string_view status) {
    if (player) player->status = std::string(status);
}

// A loot cell's parts: its image, the mark of a held item and the count text.
struct LootCellParts {
    SlotData* slot = nullptr;
    engine::Image* image = nullptr;
    engine::GameObject* mark = nullptr;
    engine::Text* count = nullptr;
};

// Each part may be missing: a cell with a single child has a mark but no count text. TakeLoot
// therefore tests every part by itself.
LootCellParts PartsOf(engine::GameObject& cell) {
    LootCellParts parts;
    parts.slot = cell.GetComponent<SlotData>();
    parts.image = cell.GetComponent<engine::Image>();
    const engine::Transform* t = cell.transform();
    if (t->childCount() > 0) parts.mark = t->GetChild(0)->gameObject();
    if (t->childCount() > 1) parts.count = t->GetChild(1)->gameObject()->GetComponentInChildren<engine::Text>(true);
    return parts;
}

}  // namespace

void LootDetector::OnTriggerStay(engine::Collider& other) {
    // The first object accepted keeps its place until the target is cleared. Since contact is
    // reported repeatedly, an object still touched can be picked up later, once combat ends or the
    // previous target is released.
    if (InCombat() || interactiveTarget) return;
    engine::GameObject* object = other.gameObject();
    const std::optional<Prompt> prompt = PromptFor(*object);
    if (!prompt) return;
    engine::GameObject* button = InteractButton.get();
    if (button && !button->activeSelf()) button->SetActive(true);
    interactiveTarget = object;
    // The target is already set at this point, so a prompt without a text in the player's language
    // leaves the label's earlier words but does not block the interaction.
    if (const auto text = InPlayersLanguage(prompt->en, prompt->ru))
        if (engine::Text* label = LabelOf(button)) label->text = std::string(*text);
}

void LootDetector::OnTriggerExit(engine::Collider& other) {
    if (InCombat() || !interactiveTarget) return;
    const engine::GameObject* left = other.gameObject();
    // The object left need not be the held one: with A held, leaving B also clears A, and the next
    // contact with A makes it the target again.
    if (IsInteractionTag(left->tag)) CloseInteraction(*left);
}

// Undoes what an interaction may have started, whichever stage it reached: the button, the loot
// window and the target first, then the gathering state, then the window that belongs to the tag.
void LootDetector::CloseInteraction(const engine::GameObject& left) {
    if (engine::GameObject* button = InteractButton.get()) button->SetActive(false);
    InteractionScreens* screens = InteractionScreens::instance.get();
    if (screens) screens->ShowLootWindow(false);
    interactiveTarget = nullptr;

    const std::string& tag = left.tag;
    if (tag == W::kTagResource || tag == W::kTagChest) {
        InteractiveBar* bar = GatheringBarOf();
        if (bar) bar->DisableBar();
        LocalPlayerMovement* player = LocalPlayerMovement::instance.get();
        const AnimatorParameters animator = PlayerAnimator(player);
        // The player may leave while the bar is running or with the loot window already open, so
        // the flags of both stages are lowered before the base movement is raised.
        animator.Bool(P::kTakeResource, false);
        animator.Bool(P::kTakeLoot, false);
        if (tag == W::kTagChest) animator.Bool(P::kTakeBox, false);
        animator.Bool(P::kBaseMove, true);
        SetStatus(player, P::kStatusWalk);
        // This is what cancels the gathering. With the target left in place, the bar's next
        // physics step would show it again, and at zero it would call TakeLoot.
        if (bar) bar->interactiveTarget = nullptr;
    }
    // Only the windows below need the screens; the bar and the animator above are reset even
    // without them.
    if (!screens) return;
    if (tag == W::kTagQuestNpc) screens->CloseQuestWindow();
    // The auction shares the vendor's window.
    if (tag == W::kTagAuctionNpc || tag == W::kTagVendorNpc) screens->CloseVendorWindow();
    if (tag == W::kTagBarmanNpc) screens->CloseBarmanWindow();
    if (tag == W::kTagCraftNpc) screens->CloseCraftWindow();
    if (tag == I::kTagVaultNpc) screens->BackToGameScreen();
}

// Each handler reads the target again for itself. An unknown tag returns before the thumb-stick is
// reset, while a known tag resets it even if its handler found nothing to do.
void LootDetector::Interaction() {
    const engine::GameObject* target = interactiveTarget.get();
    if (!target) return;
    const std::string& tag = target->tag;
    if (tag == W::kTagResource) {
        TakeResource();
    } else if (tag == W::kTagQuestNpc || tag == W::kTagAuctionNpc) {
        InteractionQuestNPC();
    } else if (tag == W::kTagChest) {
        TakeChest();
    } else if (tag == W::kTagLoot) {
        TakeLoot();
    } else if (tag == W::kTagBarmanNpc) {
        InteractionBarmanNPC();
    } else if (tag == W::kTagVendorNpc) {
        InteractionVendorNPC();
    } else if (tag == W::kTagCraftNpc) {
        InteractionCraftNPC();
    } else if (tag == I::kTagVaultNpc) {
        if (InteractionScreens* screens = InteractionScreens::instance.get()) screens->OpenVault();
    } else {
        return;
    }
    engine::ThumbStick::Reset();
}

// Nothing is cached, so once the target is cleared this gives null, and the loot operations built
// on it do nothing or answer false.
LootData* LootDetector::CurrentContainer() const {
    const engine::GameObject* target = interactiveTarget.get();
    return target ? target->GetComponent<LootData>() : nullptr;
}

// Reached in two ways: directly from Interaction for a bag, and from InteractiveBar when the
// gathering time of a node or chest has run out.
void LootDetector::TakeLoot() {
    // A target without a container (an NPC's button may have replaced the node meanwhile) opens nothing.
    LootData* container = CurrentContainer();
    if (!container) return;
    LocalPlayerMovement* player = LocalPlayerMovement::instance.get();
    const AnimatorParameters animator = PlayerAnimator(player);
    // Both gathering flags are lowered without asking which one was raised, since a node and a
    // chest arrive here by the same call.
    animator.Bool(P::kTakeBox, false);
    animator.Bool(P::kTakeResource, false);
    animator.Bool(P::kTakeLoot, true);
    animator.Bool(P::kBaseMove, false);
    SetStatus(player, I::kStatusTakeLoot);

    InteractionScreens* screens = InteractionScreens::instance.get();
    const engine::SpriteHandle empty = screens ? screens->EmptyLootCell() : nullptr;
    const ItemList& items = *container->DropList;
    // Every cell is cleared before it may be filled, so nothing from the previous container
    // remains. With 8 cells and 3 items, cells 0 to 2 are filled and 3 to 7 stay empty; with 10
    // items the last two get no cell in this pass.
    for (size_t i = 0; i < Slots.size(); ++i) {
        engine::GameObject* cell = Slots[i].get();
        if (!cell) continue;
        const LootCellParts parts = PartsOf(*cell);
        if (parts.image) parts.image->sprite = empty;
        if (parts.mark) parts.mark->SetActive(false);
        if (parts.count) parts.count->text.clear();
        if (parts.slot) parts.slot->loot.reset();
        // A null entry leaves its cell empty but still uses up the index, so later items keep the
        // cell that matches their place in the list.
        if (i >= items.size() || !items[i]) continue;
        const std::shared_ptr<Item>& item = items[i];
        if (parts.mark) parts.mark->SetActive(true);
        if (parts.image && item->config) parts.image->sprite = SpriteNamed(item->config->prefabItemIcon2D);
        if (parts.slot) {
            // The cell shares the very pointer held in the list; RemoveLoot and HoldsLoot later
            // find the entry by that identity.
            parts.slot->loot = item;
            parts.slot->taked = false;
        }
        // A single item shows no number; a stack of 5 shows "5" followed by two spaces.
        if (parts.count && item->count != 1) parts.count->text = std::to_string(item->count) + "  ";
    }
    if (screens) screens->ShowLootWindow(true);
}

void LootDetector::TakeResource() { Gather(false); }

void LootDetector::TakeChest() { Gather(true); }

// Nodes and chests differ only in the animator flag and the duration. No window opens here: the
// bar gets the target and the time, and its completion calls TakeLoot. Interacting again while the
// bar runs starts the full time over.
void LootDetector::Gather(bool chest) {
    LocalPlayerMovement* player = LocalPlayerMovement::instance.get();
    const AnimatorParameters animator = PlayerAnimator(player);
    animator.Bool(chest ? P::kTakeBox : P::kTakeResource, true);
    animator.Bool(P::kBaseMove, false);
    if (InteractiveBar* bar = GatheringBarOf()) {
        bar->interactiveTarget = interactiveTarget;
        bar->PlayAnimationBar(chest ? I::kChestSeconds : I::kGatherSeconds);
    }
    SetStatus(player, I::kStatusTakeResource);
}

void LootDetector::RemoveLoot(const std::shared_ptr<Item>& item) {
    LootData* container = CurrentContainer();
    if (!container || !item) return;
    ItemList& items = *container->DropList;
    // Pointers are compared, not contents, so of two equal stacks only the one taken goes. An item
    // no longer in the list changes nothing.
    const auto found = std::find(items.begin(), items.end(), item);
    if (found != items.end()) items.erase(found);
}

// Lets a caller confirm that an item is still there before taking it; the answer is false once the
// item was removed or the target was cleared.
bool LootDetector::HoldsLoot(const std::shared_ptr<Item>& item) const {
    const LootData* container = CurrentContainer();
    if (!container || !item) return false;
    const ItemList& items = *container->DropList;
    return std::find(items.begin(), items.end(), item) != items.end();
}

// Call this after RemoveLoot, because it judges by what is left in the list. If the container
// turns out empty, it clears this detector's target during the call, so CurrentContainer gives
// null afterwards.
void LootDetector::CheckLootData() {
    if (LootData* container = CurrentContainer()) container->CheckLootData();
}

// Without live player data there is no room for anything, which matches AddNewLoot doing nothing
// in that case.
bool LootDetector::CanAdd(const Item& item) const {
    const LocalPlayerData* live = LocalPlayerData::instance.get();
    return live && live->CanAdd(item);
}

void LootDetector::AddNewLoot(Item& item) {
    if (LocalPlayerData* live = LocalPlayerData::instance.get()) live->AddNewLoot(item, true);
}

void LootDetector::PlayTakeSound(const Item& item, bool orPlain) { PlayItemTakeSound(item.config.get(), orPlain); }

void LootDetector::ShowNoRoom() {
    if (InteractionScreens* screens = InteractionScreens::instance.get()) screens->ShowNoRoom();
}

// The same picture TakeLoot puts into cells without an item; null when there are no screens.
engine::SpriteHandle LootDetector::EmptyLootCell() const {
    const InteractionScreens* screens = InteractionScreens::instance.get();
    return screens ? screens->EmptyLootCell() : nullptr;
}

void LootDetector::RedrawInventory() {
    if (InteractionScreens* screens = InteractionScreens::instance.get()) screens->RedrawInventory();
}
