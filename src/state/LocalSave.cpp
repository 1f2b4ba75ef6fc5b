/*
 * Saves the character to preferences and the credential store, and rebuilds one from the
 * preferences. Writing takes texts from the state report and integers, plus the name, from the
 * selected character, then saves the preferences once at the end. Loading constructs the character
 * from its stored name and skin, then fills in the lists, and after them the single values. Both
 * directions go through the same key constants, so a key changed for one side must still match the
 * other.
 */
#include "state/LocalSave.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/Log.h"
#include "engine/storage/Credentials.h"
#include "engine/storage/Prefs.h"
#include "state/CharacterListLoad.h"
#include "state/GameStateTexts.h"
#include "state/NumberText.h"
#include "state/RecordTexts.h"

namespace {

using T = GameStateTexts;
using engine::Prefs;

std::string Key(std::string_view key) { return std::string(key); }

// Yields an empty text when the key is absent or its value is not a string, so a number in the
// report is not converted. The reference points into `report` or at the static, hence no copy; it
// must not be kept beyond the report.
const std::string& ReportText(const nlohmann::ordered_json& report, std::string_view key) {
    static const std::string empty;
    auto it = report.find(key);
    if (it == report.end() || !it->is_string()) return empty;
    return it->get_ref<const std::string&>();
}

// A key missing from the report still writes, replacing the earlier saved value with an empty
// text.
void CopyText(const nlohmann::ordered_json& report, std::string_view reportKey, std::string_view saveKey) {
    Prefs::SetString(Key(saveKey), ReportText(report, reportKey));
}

// The credential file is rewritten on every change, so an unchanged secret is not written again.
void KeepSecret(std::string_view name, const std::string& value) {
    const std::string entry(name);
    if (engine::Credentials::Get(entry) == value) return;
    // A failed store is only logged; the caller carries on with the rest of the save.
    if (!engine::Credentials::Set(entry, value))
        engine::Log::Warn("local save: the credential {} could not be stored", entry);
}

// Returns nothing for text that ParseFloat rejects, such as an empty text or "1,5", which lets
// callers tell a stored 0 from no usable number.
std::optional<float> StoredFloat(std::string_view key) {
    const std::string text = Prefs::GetString(Key(key));
    std::optional<float> value = NumberText::ParseFloat(text);
    if (!value) engine::Log::Debug("local save: {} holds no number", key);
    return value;
}

}  // namespace

void WriteLocalSave(const nlohmann::ordered_json& report, const CustomComponents::Character& selected,
                    const engine::DateTime& utcNow) {
    CopyText(report, T::kKeyLogin, T::kLocalLogin);
    // Without a password in the report, ReportText gives an empty text, and that replaces a stored
    // one.
    KeepSecret(T::kCredentialLocalPassword, ReportText(report, T::kKeyPassword));
    KeepSecret(T::kCredentialLocalToken, ReportText(report, T::kKeyToken));
    Prefs::SetString(Key(T::kLocalName), selected.name);
    CopyText(report, T::kKeyLocation, T::kLocalLocation);
    CopyText(report, T::kKeyStatus, T::kLocalStatus);
    CopyText(report, T::kKeySkin, T::kLocalSkin);
    Prefs::SetInt(Key(T::kLocalHair), selected.hair);
    Prefs::SetInt(Key(T::kLocalBeard), selected.beard);
    Prefs::SetInt(Key(T::kLocalHairColor), selected.hairColor);
    // Position and health stay in the report's own text form; ReadLocalCharacter parses them back
    // with StoredFloat.
    CopyText(report, T::kKeyPosX, T::kLocalPosX);
    CopyText(report, T::kKeyPosY, T::kLocalPosY);
    CopyText(report, T::kKeyPosZ, T::kLocalPosZ);
    CopyText(report, T::kKeyRotX, T::kLocalRotX);
    CopyText(report, T::kKeyRotY, T::kLocalRotY);
    CopyText(report, T::kKeyRotZ, T::kLocalRotZ);
    CopyText(report, T::kKeyPurchase, T::kLocalPurchase);
    Prefs::SetInt(Key(T::kLocalBuyedVault), selected.buyedVault);
    Prefs::SetInt(Key(T::kLocalRubies), selected.coinRubies);
    Prefs::SetInt(Key(T::kLocalGold), selected.coinGold);
    Prefs::SetInt(Key(T::kLocalSilver), selected.coinSilver);
    Prefs::SetInt(Key(T::kLocalBronze), selected.coinBronze);
    CopyText(report, T::kKeyBuffsActive, T::kLocalBuffsActive);
    CopyText(report, T::kKeyQuestsActive, T::kLocalQuestsActive);
    CopyText(report, T::kKeyQuestsCompleted, T::kLocalQuestsCompleted);
    CopyText(report, T::kKeyCurrentHealth, T::kLocalCurrentHealth);
    CopyText(report, T::kKeyInventoryMain, T::kLocalInventoryMain);
    CopyText(report, T::kKeyInventoryMail, T::kLocalInventoryMail);
    CopyText(report, T::kKeyInventoryVault, T::kLocalInventoryVault);
    CopyText(report, T::kKeyInventoryResource, T::kLocalInventoryResource);
    CopyText(report, T::kKeyInventoryEquip, T::kLocalInventoryEquip);
    CopyText(report, T::kKeyInventoryConsumable, T::kLocalInventoryConsumable);
    CopyText(report, T::kKeyProgress, T::kLocalProgress);
    CopyText(report, T::kKeyAchivementDone, T::kLocalAchivementDone);
    CopyText(report, T::kKeyWorkers, T::kLocalWorkers);
    CopyText(report, T::kKeyDailyRewardDone, T::kLocalDailyRewardDone);
    // The order year, month, day, hour, minute, second must match the keys in kLocalLastDate. The
    // loop runs to the key list's size, so that list may not grow past six without extending this
    // array.
    const int date[6] = {utcNow.Year(), utcNow.Month(), utcNow.Day(), utcNow.Hour(), utcNow.Minute(), utcNow.Second()};
    for (size_t i = 0; i < T::kLocalLastDate.size(); ++i) Prefs::SetInt(Key(T::kLocalLastDate[i]), date[i]);
    // Comes last so that one save covers all the values set above.
    Prefs::Save();
}

// Expects a freshly built character: health is applied as a change to what the record already
// holds, so a second read into the same object would apply it again.
void ReadLocalCharacter(CustomComponents::Character& c, const DefinitionLists& definitions) {
    using R = RecordTexts;
    // Held here so that the views below stay valid while the lists are read.
    const std::array<std::string, 13> texts = {
        Prefs::GetString(Key(T::kLocalInventoryMain)),     Prefs::GetString(Key(T::kLocalInventoryMail)),
        Prefs::GetString(Key(T::kLocalInventoryVault)),    Prefs::GetString(Key(T::kLocalInventoryResource)),
        Prefs::GetString(Key(T::kLocalInventoryEquip)),    Prefs::GetString(Key(T::kLocalInventoryConsumable)),
        Prefs::GetString(Key(T::kLocalWorkers)),           Prefs::GetString(Key(T::kLocalBuffsActive)),
        Prefs::GetString(Key(T::kLocalQuestsCompleted)),   Prefs::GetString(Key(T::kLocalQuestsActive)),
        Prefs::GetString(Key(T::kLocalProgress)),          Prefs::GetString(Key(T::kLocalAchivementDone)),
        Prefs::GetString(Key(T::kLocalDailyRewardDone)),
    };
    // Each list name is paired with its text by position in `texts`, so adding or moving an entry
    // there means renumbering here. Index 6, for example, must remain the workers text.
    const std::array<ListText, 13> lists = {{
        {R::kInventoryMain, texts[0]},     {R::kInventoryMail, texts[1]},     {R::kInventoryVault, texts[2]},
        {R::kInventoryResource, texts[3]}, {R::kInventoryEquip, texts[4]},    {R::kInventoryConsumable, texts[5]},
        {R::kWorkers, texts[6]},           {R::kBuffsActive, texts[7]},       {R::kQuestsCompleted, texts[8]},
        {R::kQuestsActive, texts[9]},      {R::kProgress, texts[10]},         {R::kAchivementDone, texts[11]},
        {R::kDailyRewardDone, texts[12]},
    }};
    (void)ReadCharacterLists(c, lists, definitions);

    c.location = Prefs::GetString(Key(T::kLocalLocation));
    c.buyedVault = Prefs::GetInt(Key(T::kLocalBuyedVault));
    // Pointers let one loop fill six separate fields; their order must follow the keys in
    // kNextReward, which also sets the number of rounds and so may not exceed six.
    int* clock[6] = {&c.lastDailyRewardYear, &c.lastDailyRewardMonth,  &c.lastDailyRewardDay,
                     &c.lastDailyRewardHour, &c.lastDailyRewardMinute, &c.lastDailyRewardSecond};
    for (size_t i = 0; i < T::kNextReward.size(); ++i) *clock[i] = Prefs::GetInt(Key(T::kNextReward[i]));
    c.hair = Prefs::GetInt(Key(T::kLocalHair));
    c.beard = Prefs::GetInt(Key(T::kLocalBeard));
    c.hairColor = Prefs::GetInt(Key(T::kLocalHairColor));
    c.coinRubies = Prefs::GetInt(Key(T::kLocalRubies));
    c.coinGold = Prefs::GetInt(Key(T::kLocalGold));
    c.coinSilver = Prefs::GetInt(Key(T::kLocalSilver));
    c.coinBronze = Prefs::GetInt(Key(T::kLocalBronze));
    // The stored health is added to the new record's full health, as every health change is.
    if (std::optional<float> health = StoredFloat(T::kLocalCurrentHealth)) c.SetHp(*health);
    // Each axis stands alone: if only y is unreadable, x and z are still taken and y keeps the
    // value the character was built with.
    if (std::optional<float> x = StoredFloat(T::kLocalPosX)) c.currentPosition.x = *x;
    if (std::optional<float> y = StoredFloat(T::kLocalPosY)) c.currentPosition.y = *y;
    if (std::optional<float> z = StoredFloat(T::kLocalPosZ)) c.currentPosition.z = *z;
}

std::shared_ptr<CustomComponents::Character> LoadLocalCharacter(const DefinitionLists& definitions) {
    // Name and skin are passed here because ReadLocalCharacter does not read them.
    auto character = std::make_shared<CustomComponents::Character>(Prefs::GetString(Key(T::kLocalName)),
                                                                   Prefs::GetString(Key(T::kLocalSkin)));
    ReadLocalCharacter(*character, definitions);
    return character;
}
