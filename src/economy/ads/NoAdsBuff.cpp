/*
 * Grants, ends and tests one buff on a character, always found by the definition's id among the
 * active buffs. Granting raises the held entry or appends a new one. Ending keeps the entry in the
 * list with no time left and its icon hidden, so a later grant can find it again. The test reads
 * the icon's active state and not the time left.
 */
#include "economy/ads/NoAdsBuff.h"

#include <memory>
#include <string>

#include "economy/ads/AdsTexts.h"
#include "engine/core/GameObject.h"
#include "state/BuffData.h"
#include "state/NewBuff.h"
#include "state/NumberText.h"
#include "ui/ManagerCanvas.h"

namespace {

constexpr float kPermanentBelow = -10;

std::shared_ptr<CustomComponents::Buff> FirstOf(const CustomComponents::Character& character, int id) {
    for (const auto& buff : character.activeBuffs)
        if (buff && buff->id == id) return buff;
    return nullptr;
}

std::string Label(const BuffData& definition) {
    // The limit itself still gets the text label: a maximum of -10 shows the text, while -11 with
    // a count of 3 shows "3".
    if (definition.maxDuratation < kPermanentBelow) return NumberText::FormatInt(definition.count);
    return std::string(AdsTexts::kNoAdsLabel);
}

}  // namespace

void GiveNoAdsBuff(CustomComponents::Character& character, const BuffDataRef& definition, ManagerCanvas* canvas) {
    const BuffData* noAds = definition.get();
    if (!noAds) return;
    if (auto held = FirstOf(character, noAds->id)) {
        if (held->duratation >= noAds->maxDuratation) return;
        held->duratation = noAds->maxDuratation;
        held->count = noAds->count;
        if (canvas) canvas->ShowBuffIcon(*held, Label(*noAds));
        return;
    }
    auto buff = NewBuff(definition, noAds->maxDuratation);
    if (canvas) canvas->ShowBuffIcon(*buff, Label(*noAds));
    // The icon is made first because the move leaves `buff` empty.
    character.activeBuffs.push_back(std::move(buff));
}

void EndNoAdsBuff(CustomComponents::Character& character, const BuffData* definition) {
    if (!definition) return;
    auto held = FirstOf(character, definition->id);
    if (!held) return;
    held->duratation = 0;
    if (engine::GameObject* icon = held->gObject.get()) icon->SetActive(false);
}

bool NoAdsBuffShown(const CustomComponents::Character& character, const BuffData* definition) {
    if (!definition) return false;
    const auto held = FirstOf(character, definition->id);
    const engine::GameObject* icon = held ? held->gObject.get() : nullptr;
    return icon && icon->activeSelf();
}
