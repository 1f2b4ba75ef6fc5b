#include "economy/mail/MailData.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "economy/mail/CountLabel.h"
#include "economy/mail/MailTexts.h"
#include "state/AssetLookup.h"
#include "state/ItemData.h"
#include "ui/PlayersLanguage.h"

namespace {

// The text in the player's language; other languages keep the widget's.
void SetInLanguage(const engine::Ref<engine::Text>& widget, std::string_view en, std::string_view ru) {
    engine::Text* text = widget.get();
    if (!text) return;
    if (const std::optional<std::string_view> chosen = InPlayersLanguage(en, ru)) text->text = std::string(*chosen);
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
