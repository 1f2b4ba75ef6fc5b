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
#include "gamestate/ManagerData.h"
#include "state/NumberText.h"
#include "ui/ManagerCanvas.h"
#include "ui/ModuleVisibility.h"
#include "ui/SignInTexts.h"
#include "world/player/LocalPlayerData.h"

namespace {

using S = SignInTexts;
using CustomComponents::Character;

bool KnownSkin(const ManagerData& data, const Character& character) {
    if (!character.skin) return false;
    for (const AssetName& skin : data.skins)
        if (skin == *character.skin) return true;
    return false;
}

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
    std::vector<bool> taken(worn.size(), false);
    for (const auto& slot : live.inventoryEquipment) {
        if (!slot) continue;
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

void ManagerCanvas::Update() {
    const ManagerData* data = ManagerData::instance.get();
    if (!data || data->isGame || !ModuleShown(moduleMenuAccount)) return;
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
    menuActiveButton = *slot;
    ManagerData* data = ManagerData::instance.get();
    if (!data || !data->account) return;

    const auto& characters = *data->account->GetAllCharacters();
    if (*slot < 0 || static_cast<size_t>(*slot) >= characters.size() || !characters[*slot]) {
        DisableAllModules();
        SetModuleShown(moduleCreateCharacter, true);
        return;
    }
    const std::shared_ptr<Character>& character = characters[*slot];
    if (!KnownSkin(*data, *character)) return;  // cannot be worn: nothing changes

    data->selectedCharacter = character;
    if (LocalPlayerData* live = LocalPlayerData::instance.get()) {
        live->inventoryMain = character->inventoryMain;
        live->inventoryResource = character->inventoryResource;
        WearEquipment(*live, *character);
    }
    // The preview wears the character's body skin.
    if (DemoCharacter* preview = menuCharacterDemoCharacter.get())
        if (FleshDrop* look = preview->characterDetail.get()) {
            look->textureBody = *character->skin;
            look->RefreshTexture();
        }
}

void ManagerCanvas::LeaveCharacterCreation() {
    ManagerData* data = ManagerData::instance.get();
    if (data && data->account) {
        const auto& characters = *data->account->GetAllCharacters();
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
    ManagerData* data = ManagerData::instance.get();
    if (!data) return;
    const engine::InputField* input = createCharacterInputName.get();
    const std::string name = input ? input->text() : std::string();
    if (!data->CheckValidationStringData(name)) {
        ServerErrorInLanguage(S::kNicknameEn, S::kNicknameRu);
        return;
    }
    if (name.size() < S::kNameMin || name.size() > S::kNameMax) {
        ServerErrorInLanguage(S::kNameLengthEn, S::kNameLengthRu);
        return;
    }
    if (!data->server_connected || data->flagGuestEntrace) {
        data->LocalCreateCharacter();
        return;
    }

    Character created(name, data->createdCharacter ? data->createdCharacter->skin.value_or(std::string()) : "");
    if (data->createdCharacter) {
        created.hair = data->createdCharacter->hair;
        created.beard = data->createdCharacter->beard;
        created.hairColor = data->createdCharacter->hairColor;
    }
    engine::Vector3 position;
    engine::Quaternion rotation = engine::Quaternion::identity();
    if (engine::GameObject* start = data->startPoint.get()) {
        position = start->transform()->position();
        rotation = start->transform()->rotation();
    }
    NetworkCommunication* connection = NetworkCommunication::instance.get();
    if (!connection || !data->account) {
        engine::Log::Debug("character creation: no connection component or account");
        return;
    }
    connection->Emit(ProtocolTexts::kCreateCharacter,
                     ClientMessages::CreateCharacter(*data->account, created, position, rotation));
}
