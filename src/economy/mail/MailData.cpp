#include "economy/mail/MailData.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "economy/mail/CountLabel.h"
#include "economy/mail/MailTexts.h"
#include "engine/core/Destroy.h"
#include "engine/services/Log.h"
#include "shell/ItemTakeSound.h"
#include "state/AssetLookup.h"
#include "state/Character.h"
#include "state/ItemData.h"
#include "ui/ManagerCanvas.h"
#include "ui/MenuState.h"
#include "ui/PlayersLanguage.h"
#include "world/player/LocalPlayerData.h"

namespace {

// The text in the player's language; other languages keep the widget's.
void SetInLanguage(const engine::Ref<engine::Text>& widget, std::string_view en, std::string_view ru) {
    engine::Text* text = widget.get();
    if (!text) return;
    if (const std::optional<std::string_view> chosen = InPlayersLanguage(en, ru)) text->text = std::string(*chosen);
}

// The played character's mail entry that carries `mailId`, the first in list order. An entry already
// taken (no definition left) has nothing to give and counts as gone.
std::shared_ptr<Item> EntryNumbered(int mailId) {
    MenuState* menu = MenuState::instance.get();
    const std::shared_ptr<CustomComponents::Character> character = menu ? menu->SelectedCharacter() : nullptr;
    if (!character || !character->inventoryMail) return nullptr;
    for (const std::shared_ptr<Item>& entry : *character->inventoryMail)
        if (entry && entry->mailId == mailId) return entry->config ? entry : nullptr;
    return nullptr;
}

// Left in the list without a definition: the next report's mail text drops it.
void Empty(Item& entry) {
    entry.count = 0;
    entry.mailId = 0;
    entry.config = nullptr;
}

}  // namespace

void MailData::Initialization(std::shared_ptr<Item> entry) {
    item = std::move(entry);
    if (!item) return;
    const ItemData* definition = item->config.get();
    if (engine::Image* image = icon.get())
        image->sprite = definition ? SpriteNamed(definition->prefabItemIcon2D) : nullptr;
    if (engine::Text* text = count.get())
        text->text = CountLabel(item->count);

    const auto type = static_cast<size_t>(item->mailType);
    if (type < MailTexts::kDescriptionEn.size())
        SetInLanguage(description, MailTexts::kDescriptionEn[type], MailTexts::kDescriptionRu[type]);
    if (definition) SetInLanguage(name, definition->nameEn, definition->nameRu);
    SetInLanguage(button, MailTexts::kTakeEn, MailTexts::kTakeRu);
}

void MailData::GetMail() {
    const std::shared_ptr<Item> entry = item ? EntryNumbered(item->mailId) : nullptr;
    if (!entry) {
        engine::Destroy(gameObject());
        return;
    }
    LocalPlayerData* live = LocalPlayerData::instance.get();
    if (!live) return;  // no inventories to take into: the entry waits

    const bool coin = entry->config->typeItem == ItemType::Coin;
    if (coin) {
        PlayItemTakeSound(entry->config.get(), false);
    } else if (!live->CanAdd(*entry)) {
        if (ManagerCanvas* canvas = ManagerCanvas::instance.get()) canvas->ShowMessageTakeLootFail();
        return;
    }
    live->AddNewLoot(*entry, true);
    Empty(*entry);
    engine::Log::Debug("{}", coin ? MailTexts::kCoinsTaken : MailTexts::kItemTaken);
    engine::Destroy(gameObject());
}
