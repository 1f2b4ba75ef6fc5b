/*
 * Loads a batch of text lists into one character. ReadCharacterLists walks the entries in order
 * and ReadOne picks the character's parser by key. An unknown key and a failed parse are kept
 * apart for the log, but both end up in the returned keys. Neither stops the batch.
 */
#include "state/CharacterListLoad.h"

#include "engine/services/Log.h"
#include "state/RecordTexts.h"

namespace {

FormatStatus ReadOne(CustomComponents::Character& c, std::string_view list, std::string_view text,
                     const DefinitionLists& definitions, bool& known) {
    using T = RecordTexts;
    known = true;
    // The key goes along because ParseQuestData serves both quest lists and uses it to choose the
    // target.
    if (list == T::kQuestsCompleted || list == T::kQuestsActive) return c.ParseQuestData(text, list);
    if (list == T::kPurchase) return c.ParsePurchaseData(text);
    if (list == T::kAchivementDone) return c.ParseAchivementDone(text);
    if (list == T::kDailyRewardDone) return c.ParseDailyRewardDone(text);
    if (list == T::kProgress) return c.ParseProgress(text);
    if (list == T::kBuffsActive) return c.ParseBuffData(text, definitions);
    if (list == T::kInventoryMain || list == T::kInventoryVault || list == T::kInventoryResource ||
        list == T::kInventoryEquip || list == T::kInventoryConsumable)
        return c.ParseItemData(text, list, definitions);
    if (list == T::kInventoryMail) return c.ParseMailData(text, definitions);
    if (list == T::kWorkers) return c.ParseWorkersData(text, definitions);
    // The status alone would make an unknown key look like a successful read, so the flag carries
    // that outcome.
    known = false;
    return FormatStatus::Ok();
}

}  // namespace

std::vector<std::string> ReadCharacterLists(CustomComponents::Character& character, std::span<const ListText> lists,
                                            const DefinitionLists& definitions) {
    std::vector<std::string> stopped;
    for (const ListText& entry : lists) {
        bool known = false;
        // Parsers append, so a key given twice adds its records twice. For "achivementDone", the
        // text "1,x,3," adds 1, fails at "x" and never reaches 3.
        FormatStatus status = ReadOne(character, entry.list, entry.text, definitions, known);
        if (!known) {
            engine::Log::Debug("character {}: no list is named {}", character.name, entry.list);
            // The key is copied into a string, so the result does not depend on the caller's text
            // staying alive.
            stopped.emplace_back(entry.list);
        } else if (!status) {
            engine::Log::Debug("character {}: list {} stopped at \"{}\", which is not a number; it keeps what "
                               "it read before",
                               character.name, entry.list, status.field());
            stopped.emplace_back(entry.list);
        }
    }
    return stopped;
}
