/*
 * Flattens account, character and position data into one JSON object whose values are all text.
 * BuildStateReport takes identity and looks from the played character, then coins, lists and
 * progress from the selected one, and ends with two times split into parts. The Put helpers
 * convert the values. The order of the calls is the order of the keys, because ordered_json keeps
 * insertion order where the plain json type sorts by key, so moving a line changes the message.
 */
#include "state/StateReport.h"

#include <string_view>

#include "state/GameStateTexts.h"
#include "state/NumberText.h"

namespace {

using T = GameStateTexts;

void Put(nlohmann::ordered_json& out, std::string_view key, std::string value) {
    // Assigning to a key that is already there replaces its value in its old place, so two fields
    // sharing a key would leave the report one entry short.
    out[std::string(key)] = std::move(value);
}
// Numbers travel as strings: hair 3 is sent as "3", not as a JSON number. The long long parameter
// takes every int field without loss.
void PutInt(nlohmann::ordered_json& out, std::string_view key, long long value) {
    Put(out, key, NumberText::FormatInt(value));
}
void PutFloat(nlohmann::ordered_json& out, std::string_view key, float value) {
    Put(out, key, NumberText::FormatFloat(value));
}
std::string Text(const std::optional<std::string>& value) { return value.value_or(std::string()); }

}  // namespace

nlohmann::ordered_json BuildStateReport(const StateReportSource& source) {
    const CustomComponents::Account& account = *source.account;
    const CustomComponents::Character& played = *source.played;
    // Normally this is the same object as `played`, so the const there does not stop it from
    // changing while the methods below run on `selected`. The fields of `played` are read before
    // the first of those calls.
    CustomComponents::Character& selected = *source.selected;

    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    Put(out, T::kKeyLogin, Text(account.login));
    Put(out, T::kKeyPassword, Text(account.password));
    Put(out, T::kKeyToken, Text(account.token));
    Put(out, T::kKeyName, played.name);
    Put(out, T::kKeyLocation, played.location);
    Put(out, T::kKeyStatus, Text(source.status));
    Put(out, T::kKeySkin, Text(played.skin));
    PutInt(out, T::kKeyHair, played.hair);
    PutInt(out, T::kKeyBeard, played.beard);
    PutInt(out, T::kKeyHairColor, played.hairColor);
    PutFloat(out, T::kKeyPosX, source.ghostSync.x);
    PutFloat(out, T::kKeyPosY, source.ghostSync.y);
    PutFloat(out, T::kKeyPosZ, source.ghostSync.z);
    PutFloat(out, T::kKeyRotX, source.proxyWorldPosition.x);
    PutFloat(out, T::kKeyRotY, source.proxyWorldPosition.y);
    PutFloat(out, T::kKeyRotZ, source.proxyWorldPosition.z);
    Put(out, T::kKeyPurchase, selected.GetReadyPurchasedFromSend());
    PutInt(out, T::kKeyRubies, selected.coinRubies);
    PutInt(out, T::kKeyGold, selected.coinGold);
    PutInt(out, T::kKeySilver, selected.coinSilver);
    PutInt(out, T::kKeyBronze, selected.coinBronze);
    PutInt(out, T::kKeyBuyedVault, selected.buyedVault);
    Put(out, T::kKeyBuffsActive, selected.GetReadyActiveBuffsFromSend());
    Put(out, T::kKeyQuestsActive, selected.GetReadyActiveQuestFromSend());
    Put(out, T::kKeyQuestsCompleted, selected.GetReadyCompletedQuestFromSend());
    PutFloat(out, T::kKeyCurrentHealth, selected.currentHp);
    Put(out, T::kKeyInventoryMain, selected.GetReadyInventoryMainFromSend());
    Put(out, T::kKeyInventoryMail, selected.GetReadyInventoryMailFromSend());
    Put(out, T::kKeyInventoryVault, selected.GetReadyInventoryVaultFromSend());
    Put(out, T::kKeyInventoryResource, selected.GetReadyInventoryResounrceFromSend());
    Put(out, T::kKeyInventoryEquip, selected.GetReadyInventoryEquipFromSend());
    Put(out, T::kKeyInventoryConsumable, selected.GetReadyInventoryConsumableFromSend());
    Put(out, T::kKeyProgress, selected.GetReadyProgressFromSend());
    Put(out, T::kKeyAchivementDone, selected.GetReadyAchivementDoneToSend());
    Put(out, T::kKeyDailyRewardDone, selected.GetReadyDailyRewardDoneToSend());
    Put(out, T::kKeyWorkers, selected.GetReadyWorkersFromSend());

    const engine::DateTime& now = source.utcNow;
    // The parts run from year to second and are paired with the keys by index, so kKeyServerDate
    // must keep that order and may hold at most six keys.
    const int date[6] = {now.Year(), now.Month(), now.Day(), now.Hour(), now.Minute(), now.Second()};
    for (size_t i = 0; i < T::kKeyServerDate.size(); ++i) PutInt(out, T::kKeyServerDate[i], date[i]);
    // Paired in the same way: the time of the last daily reward is what goes out under the
    // kNextReward keys, again six at most.
    const int clock[6] = {selected.lastDailyRewardYear,   selected.lastDailyRewardMonth,
                          selected.lastDailyRewardDay,    selected.lastDailyRewardHour,
                          selected.lastDailyRewardMinute, selected.lastDailyRewardSecond};
    for (size_t i = 0; i < T::kNextReward.size(); ++i) PutInt(out, T::kNextReward[i], clock[i]);
    return out;
}
