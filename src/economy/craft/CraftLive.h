#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "shell/PlayersLanguage.h"
#include "state/Character.h"
#include "state/ItemData.h"
#include "state/ItemName.h"
#include "world/player/LocalPlayerData.h"
#include "world/player/PlayerSession.h"

// What the craft window and the craft masters read of the game: the played character, the live
// inventories and the player's language; and the labels they write.
namespace craft_live {

inline CustomComponents::Character* Played() {
    PlayerSession* session = PlayerSession::instance.get();
    return session ? session->SelectedCharacter().get() : nullptr;
}

inline ItemList* Resource() {
    LocalPlayerData* player = LocalPlayerData::instance.get();
    return player ? player->inventoryResource.get() : nullptr;
}

inline ItemList* Main() {
    LocalPlayerData* player = LocalPlayerData::instance.get();
    return player ? player->inventoryMain.get() : nullptr;
}

using ::PlayersLanguage;

// The item's name in the player's language, any of the seven.
inline const std::string& Name(const ItemData& item) { return ItemName(item, PlayersLanguage()); }

// Writes `text` into the label, where the window has it.
inline void Show(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.get()) t->text = text;
}

}  // namespace craft_live
