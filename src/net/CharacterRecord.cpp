/*
 * Builds and updates characters from the JSON records of server replies, and compares a local
 * save's time with the server's. FromSignIn reads a whole record: it gathers the list texts that
 * are present in PresentLists and decodes them in one call, then reads the numbers, location,
 * health and transform. FromCreated makes a new character, lets ApplyCreated fill in what the
 * record holds, and sets the health and reward clock itself.
 */
#include "net/CharacterRecord.h"

#include <string>
#include <vector>

#include "net/MessageRead.h"
#include "net/ProtocolTexts.h"
#include "state/CharacterListLoad.h"
#include "state/DailyRewardClock.h"
#include "state/RecordTexts.h"

namespace CharacterRecord {

namespace {

using P = ProtocolTexts;
using R = RecordTexts;
using M = MessageRead;

// A record without the equipment object keeps the character's current ids; one that has it
// overwrites all six together.
void ReadEquip(Character& character, const Json& record) {
    if (!M::Has(record, P::kKeyEquip)) return;
    const Json& equip = M::Object(record, P::kKeyEquip);
    character.equipArmor = M::Text(equip, P::kKeyEquipArmor);
    character.equipHead = M::Text(equip, P::kKeyEquipHead);
    character.equipBoots = M::Text(equip, P::kKeyEquipBoots);
    character.equipGloves = M::Text(equip, P::kKeyEquipGloves);
    character.equipPants = M::Text(equip, P::kKeyEquipPants);
    character.equipSword = M::Text(equip, P::kKeyEquipSword);
}

// An absent key leaves the field as it was, so a character's default or earlier value survives.
void ReadIntIfPresent(int& field, const Json& record, std::string_view key) {
    if (M::Has(record, key)) field = M::Int(record, key);
}

// Unlike the optional fields, these are read without a presence check, so the position and
// rotation are replaced on every call.
void ReadTransform(Character& character, const Json& record) {
    character.currentPosition = {M::Float(record, P::kKeyPosX), M::Float(record, P::kKeyPosY),
                                 M::Float(record, P::kKeyPosZ)};
    character.currentRotation = {M::Float(record, P::kKeyRotX), M::Float(record, P::kKeyRotY),
                                 M::Float(record, P::kKeyRotZ)};
}

// The texts of the lists the record holds, in the order they are decoded.
struct PresentLists {
    // Parallel vectors: keys[i] names the list in texts[i]. Add pushes to both or to neither, and
    // ReadInto relies on that when it pairs them by index.
    std::vector<std::string> keys;
    std::vector<std::string> texts;

    // With skipEmpty, a key that is present with an empty text is treated like an absent one and
    // never reaches the decoder.
    void Add(const Json& record, std::string_view key, bool skipEmpty = false) {
        if (!M::Has(record, key)) return;
        std::string text = M::Text(record, key);
        if (skipEmpty && text.empty()) return;
        keys.emplace_back(key);
        texts.push_back(std::move(text));
    }
    void ReadInto(Character& character) const {
        std::vector<ListText> lists;
        lists.reserve(keys.size());
        for (size_t i = 0; i < keys.size(); ++i) lists.push_back({keys[i], texts[i]});
        (void)ReadCharacterLists(character, lists);
    }
};

}  // namespace

std::shared_ptr<Character> FromSignIn(const Json& record) {
    auto character = std::make_shared<Character>(M::Text(record, P::kKeyName), M::Text(record, P::kKeySkin));
    ReadEquip(*character, record);

    PresentLists lists;
    for (std::string_view key : {R::kInventoryMain, R::kInventoryMail, R::kInventoryVault, R::kInventoryResource,
                                 R::kInventoryEquip})
        lists.Add(record, key);
    lists.Add(record, R::kInventoryConsumable);
    lists.Add(record, R::kPurchase);
    lists.Add(record, R::kWorkers);
    lists.Add(record, R::kProgress);
    lists.Add(record, R::kAchivementDone, true);
    lists.Add(record, R::kDailyRewardDone);
    lists.Add(record, R::kBuffsActive);
    lists.Add(record, R::kQuestsCompleted);
    lists.Add(record, R::kQuestsActive);
    // Runs once after all the Add calls, since lists added later would not be decoded.
    lists.ReadInto(*character);

    ReadIntIfPresent(character->buyedVault, record, P::kKeyBuyedVault);
    ReadIntIfPresent(character->hair, record, P::kKeyHair);
    ReadIntIfPresent(character->beard, record, P::kKeyBeard);
    ReadIntIfPresent(character->hairColor, record, P::kKeyHairColor);
    ReadIntIfPresent(character->coinRubies, record, P::kKeyRubies);
    ReadIntIfPresent(character->coinGold, record, P::kKeyGold);
    ReadIntIfPresent(character->coinSilver, record, P::kKeySilver);
    ReadIntIfPresent(character->coinBronze, record, P::kKeyBronze);

    // The first key stands for the whole clock: if it is present all the parts are read, otherwise
    // none is touched.
    if (M::Has(record, P::kKeyNextReward[0])) {
        // The order must match kKeyNextReward, because the loop pairs them by index; that array
        // may not have more than six keys.
        int* clock[6] = {&character->lastDailyRewardYear,   &character->lastDailyRewardMonth,
                         &character->lastDailyRewardDay,    &character->lastDailyRewardHour,
                         &character->lastDailyRewardMinute, &character->lastDailyRewardSecond};
        for (size_t i = 0; i < P::kKeyNextReward.size(); ++i) *clock[i] = M::Int(record, P::kKeyNextReward[i]);
    }
    if (M::Has(record, P::kKeyLocation)) character->location = M::Text(record, P::kKeyLocation);
    character->SetHp(M::Float(record, P::kKeyCurrentHealth));
    ReadTransform(*character, record);
    return character;
}

// Changes an existing character in place and leaves its name, coins and lists alone.
void ApplyCreated(Character& character, const Json& record) {
    if (M::Has(record, P::kKeySkin)) character.skin = M::Text(record, P::kKeySkin);
    ReadIntIfPresent(character.hair, record, P::kKeyHair);
    ReadIntIfPresent(character.beard, record, P::kKeyBeard);
    ReadIntIfPresent(character.hairColor, record, P::kKeyHairColor);
    ReadEquip(character, record);
    if (M::Has(record, P::kKeyLocation)) character.location = M::Text(record, P::kKeyLocation);
    ReadTransform(character, record);
}

std::shared_ptr<Character> FromCreated(const Json& record, const engine::DateTime& utcNow) {
    auto character = std::make_shared<Character>(M::Text(record, P::kKeyName), M::Text(record, P::kKeySkin));
    ApplyCreated(*character, record);
    // Health and the reward clock come from the constant and utcNow, not from the record.
    character->SetHp(P::kFullHealth);
    SetDailyRewardClock(*character, utcNow);
    return character;
}

// The first differing part decides, so the parts must run from year down to second. A local 2024,
// 5, 3 against a server 2024, 5, 2 is settled at the day and gives true, whatever the hours are.
// Equal moments fall through to false.
bool LocalSaveIsLater(const std::array<int, 6>& local, const Json& record) {
    for (size_t i = 0; i < P::kKeyServerDate.size(); ++i) {
        const int server = M::Int(record, P::kKeyServerDate[i]);
        if (local[i] != server) return local[i] > server;
    }
    return false;
}

}  // namespace CharacterRecord
