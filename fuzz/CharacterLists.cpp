// A character's list in its text form, as a server message or the local save may hold it. The
// input is the list's key on the first line ("inventoryMain", "workers", ...) and its text after.
// Whatever the reader keeps must write out as a text that reads back whole and writes the same.

#include "FuzzTarget.h"

#include "DefaultContent.h"

#include "state/Character.h"
#include "state/CharacterListLoad.h"
#include "state/RecordTexts.h"

#include <functional>
#include <map>
#include <string>

namespace {

using CustomComponents::Character;
using T = RecordTexts;
using Writer = std::function<std::string(Character&)>;

// Pairs each list key with the Character method that writes that list. The map is built on the
// first call and shared by all later inputs.
const std::map<std::string_view, Writer>& Writers() {
    static const std::map<std::string_view, Writer> writers = {
        {T::kQuestsCompleted, [](Character& c) { return c.GetReadyCompletedQuestFromSend(); }},
        {T::kQuestsActive, [](Character& c) { return c.GetReadyActiveQuestFromSend(); }},
        {T::kPurchase, [](Character& c) { return c.GetReadyPurchasedFromSend(); }},
        {T::kAchivementDone, [](Character& c) { return c.GetReadyAchivementDoneToSend(); }},
        {T::kDailyRewardDone, [](Character& c) { return c.GetReadyDailyRewardDoneToSend(); }},
        {T::kProgress, [](Character& c) { return c.GetReadyProgressFromSend(); }},
        {T::kBuffsActive, [](Character& c) { return c.GetReadyActiveBuffsFromSend(); }},
        {T::kInventoryMain, [](Character& c) { return c.GetReadyInventoryMainFromSend(); }},
        {T::kInventoryVault, [](Character& c) { return c.GetReadyInventoryVaultFromSend(); }},
        {T::kInventoryResource, [](Character& c) { return c.GetReadyInventoryResounrceFromSend(); }},
        {T::kInventoryEquip, [](Character& c) { return c.GetReadyInventoryEquipFromSend(); }},
        {T::kInventoryConsumable, [](Character& c) { return c.GetReadyInventoryConsumableFromSend(); }},
        {T::kInventoryMail, [](Character& c) { return c.GetReadyInventoryMailFromSend(); }},
        {T::kWorkers, [](Character& c) { return c.GetReadyWorkersFromSend(); }},
    };
    return writers;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    // Static, so the default content is loaded once for the process and not for every input.
    static const DefinitionLists definitions = DefaultContent().Definitions();
    // Stops at once if there are no item definitions to read the lists against.
    if (definitions.items.empty()) fuzz::Fail("the default content has no items");

    // The input "workers\nabc" gives the key "workers" and the text "abc"; without a newline the
    // whole input is the key and the text is empty.
    const auto [list, text] = fuzz::FirstLine(fuzz::Text(data, size));
    Character first("fuzz", "skin_01");
    const ListText read[] = {{list, text}};
    // The result is ignored on purpose: arbitrary text may be refused in part or whole, and only
    // what the character kept is checked below.
    ReadCharacterLists(first, read, definitions);

    // Looked up after the read, so a key without a writer still exercises the reader before the
    // run ends here.
    const auto writer = Writers().find(list);
    if (writer == Writers().end()) return 0;
    const std::string written = writer->second(first);

    // A fresh character built with the same arguments, so nothing left from the first read can
    // hide a loss in the second.
    Character second("fuzz", "skin_01");
    const ListText reread[] = {{list, written}};
    // Here a non-empty result is a failure: the text came from the program's own writer, so the
    // reader has to accept all of it.
    if (!ReadCharacterLists(second, reread, definitions).empty()) fuzz::Fail("a written list does not read back whole", written);
    // Compares the two written texts, not the input, which may differ from both because the first
    // read can drop or normalise parts of it.
    if (writer->second(second) != written) fuzz::Fail("a written list reads back different", written);
    return 0;
}
