/*
 * While the account menu is shown, UpdateAccountScreen keeps replaying the slot index held in
 * menuActiveButton: it keeps that slot's button selected and passes the index to
 * SelectModuleCreateCharacter. That method loads the slot's character into the shared menu state,
 * the live player data and the preview model, or opens the creation form when the slot holds no
 * character. CreateCharacter checks the typed name and then creates the character locally or sends
 * a request to the server. LeaveCharacterCreation returns to the first filled slot, or to
 * authorization when there is none.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/services/Log.h"
#include "itemcells/SlotData.h"
#include "net/ClientMessages.h"
#include "net/NetworkCommunication.h"
#include "net/ProtocolTexts.h"
#include "shell/ManagerSettings.h"
#include "state/ItemData.h"
#include "state/NumberText.h"
#include "ui/ManagerCanvas.h"
#include "ui/MenuState.h"
#include "ui/ModuleVisibility.h"
#include "ui/SignInTexts.h"
#include "world/player/LocalPlayerData.h"

namespace {

using S = SignInTexts;
using CustomComponents::Character;

// A true result also guarantees that the skin holds a value, which the preview code in
// SelectModuleCreateCharacter needs when it dereferences it. A character without a skin counts as
// unknown.
bool KnownSkin(const MenuState& data, const Character& character) {
    if (!character.skin) return false;
    for (const AssetName& skin : data.Skins())
        if (skin == *character.skin) return true;
    return false;
}

// The kind sits on the slot's cell object, not on the slot itself. A slot without a cell, or a
// cell without SlotData, gives None, and WearEquipment then leaves that slot empty.
ItemTagEquip KindOf(const InventoryEquipment& slot) {
    const engine::GameObject* cell = slot.slot.get();
    const SlotData* data = cell ? cell->GetComponent<SlotData>() : nullptr;
    return data ? data->type : ItemTagEquip::None;
}

// Every live equipment slot takes the next worn item of its kind, in list order, so two rings fill
// two ring cells; a slot the character leaves empty is cleared (the tick writes the live slots back
// into the selected character).
void WearEquipment(LocalPlayerData& live, const Character& character) {
    const ItemList& worn = *character.inventoryEquip;
    // Marks worn items by their position in the list, so that no item lands in two slots. With
    // rings at 0 and 1, the first ring slot takes 0, the second skips it and takes 1, and a third
    // stays empty.
    std::vector<bool> taken(worn.size(), false);
    for (const auto& slot : live.inventoryEquipment) {
        if (!slot) continue;
        // Cleared before the kind is looked up, so that a slot of no kind also loses what the
        // previous character wore.
        slot->item = nullptr;
        slot->durability = 0;
        const ItemTagEquip kind = KindOf(*slot);
        if (kind == ItemTagEquip::None) continue;
        for (size_t i = 0; i < worn.size(); ++i) {
            const auto& item = worn[i];
            if (taken[i] || !item || !item->config || item->config->typeSlot != kind) continue;
            slot->item = item->config;
            slot->durability = item->durability;
            taken[i] = true;
            break;
        }
    }
}

}  // namespace

void ManagerCanvas::UpdateAccountScreen() {
    if (!ModuleShown(moduleMenuAccount)) return;
    // An index outside the button list only skips the highlighting; the selection below still runs
    // with it.
    if (menuActiveButton >= 0 && static_cast<size_t>(menuActiveButton) < menuCharacterButtons.size())
        if (engine::GameObject* button = menuCharacterButtons[menuActiveButton].get())
            if (auto* selectable = button->GetComponent<engine::Button>(); selectable && !selectable->isSelected())
                selectable->Select();
    SelectModuleCreateCharacter(NumberText::FormatInt(menuActiveButton));
}

void ManagerCanvas::SelectModuleCreateCharacter(std::string num) {
    const std::optional<int> slot = NumberText::ParseInt(num);
    if (!slot) {
        engine::Log::Debug("slot number '{}' is not a number: ignored", num);
        return;
    }
    // Stored before the checks below, so the choice stands even when nothing can be loaded, and
    // UpdateAccountScreen repeats it on its next run.
    menuActiveButton = *slot;
    MenuState* data = MenuState::instance.get();
    if (!data || !data->Account()) return;

    const auto& characters = *data->Account()->GetAllCharacters();
    // With two characters in the list, index 2 opens the creation form, and so does an index whose
    // entry is null.
    if (*slot < 0 || static_cast<size_t>(*slot) >= characters.size() || !characters[*slot]) {
        DisableAllModules();
        SetModuleShown(moduleCreateCharacter, true);
        return;
    }
    const std::shared_ptr<Character>& character = characters[*slot];
    if (!KnownSkin(*data, *character)) return;  // cannot be worn: nothing changes

    data->SelectedCharacter() = character;
    if (LocalPlayerData* live = LocalPlayerData::instance.get()) {
        // The live player shares these two lists with the character, so a change to a stack shows
        // in both. Equipment is instead carried over slot by slot.
        live->inventoryMain = character->inventoryMain;
        live->inventoryResource = character->inventoryResource;
        WearEquipment(*live, *character);
    }
    // The preview wears the character's look.
    if (DemoCharacter* preview = menuCharacterDemoCharacter.get())
        if (FleshDrop* look = preview->characterDetail.get()) {
            // The skin must be set before the refresh, which would otherwise run with the previous
            // character's texture.
            look->textureBody = *character->skin;
            look->LocalRefreshSet();
        }
}

void ManagerCanvas::LeaveCharacterCreation() {
    MenuState* data = MenuState::instance.get();
    if (data && data->Account()) {
        const auto& characters = *data->Account()->GetAllCharacters();
        // Empty entries are passed over: for a list of null and one character, the index becomes
        // 1. It is set before the menu opens, so that the replay in UpdateAccountScreen starts
        // from a filled slot.
        for (size_t i = 0; i < characters.size(); ++i)
            if (characters[i]) {
                menuActiveButton = static_cast<int>(i);
                SelectModuleMenuAccount();
                return;
            }
    }
    SelectModuleAuthorization();
}

void ManagerCanvas::CreateCharacter() {
    MenuState* data = MenuState::instance.get();
    if (!data) return;
    const engine::InputField* input = createCharacterInputName.get();
    // A missing input field counts as an empty name and goes through the same checks as a typed
    // one.
    const std::string name = input ? input->text() : std::string();
    if (!data->CheckValidationStringData(name)) {
        ServerErrorInLanguage(S::kNicknameEn, S::kNicknameRu);
        return;
    }
    // Both limits are themselves allowed. The size is in bytes, not letters: in UTF-8, five
    // Cyrillic letters count as 10.
    if (name.size() < S::kNameMin || name.size() > S::kNameMax) {
        ServerErrorInLanguage(S::kNameLengthEn, S::kNameLengthRu);
        return;
    }
    // Guests and players without a server connection get a local character, and no request is
    // sent.
    if (!data->ServerConnected() || data->FlagGuestEntrace()) {
        data->LocalCreateCharacter();
        return;
    }

    // A separate character is filled for the request. When no look has been chosen, it goes out
    // with an empty skin and its default hair and beard.
    Character created(name, data->CreatedCharacter() ? data->CreatedCharacter()->skin.value_or(std::string()) : "");
    if (data->CreatedCharacter()) {
        created.hair = data->CreatedCharacter()->hair;
        created.beard = data->CreatedCharacter()->beard;
        created.hairColor = data->CreatedCharacter()->hairColor;
    }
    engine::Vector3 position;
    engine::Quaternion rotation = engine::Quaternion::identity();
    if (engine::GameObject* start = data->StartPoint()) {
        position = start->transform()->position();
        rotation = start->transform()->rotation();
    }
    NetworkCommunication* connection = NetworkCommunication::instance.get();
    if (!connection || !data->Account()) {
        engine::Log::Debug("character creation: no connection component or account");
        return;
    }
    // The account's character list is not touched here; the method ends once the request is handed
    // over.
    connection->Emit(ProtocolTexts::kCreateCharacter,
                     ClientMessages::CreateCharacter(*data->Account(), created, position, rotation));
}
