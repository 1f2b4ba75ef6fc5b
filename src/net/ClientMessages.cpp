/*
 * Builds the messages a client sends, as flat JSON objects, and leaves the sending to the caller.
 * Each builder starts from an empty object or from the login and password pair of
 * AuthorizationWarning, then adds keys through the Put helpers, which turn every value into text.
 * The JSON type keeps insertion order, so the order of the calls is the order of the keys in the
 * message, and moving a line changes what the server receives. The builders share no state and
 * work only on their arguments.
 */
#include "net/ClientMessages.h"

#include <optional>

#include "net/ProtocolTexts.h"
#include "state/NumberText.h"
#include "state/RecordTexts.h"

namespace ClientMessages {

namespace {

using P = ProtocolTexts;
using R = RecordTexts;

// Both views are copied, so the message may outlive the caller's buffers. A new key is appended at
// the end; a key already present keeps its place and gets the new value.
void Put(Json& out, std::string_view key, std::string_view value) { out[std::string(key)] = std::string(value); }
// An unset optional still writes its key, with "" as the value, so the set of keys does not depend
// on what the account or character holds.
void PutOptional(Json& out, std::string_view key, const std::optional<std::string>& value) {
    out[std::string(key)] = value.value_or(std::string());
}
// Numbers travel as JSON strings: 7 goes out as "7" in quotes, not as a bare 7.
void PutInt(Json& out, std::string_view key, long long value) { Put(out, key, NumberText::FormatInt(value)); }
void PutFloat(Json& out, std::string_view key, float value) { Put(out, key, NumberText::FormatFloat(value)); }

// The three credentials of a signed-in account, token included. The forms built on typed input
// start from AuthorizationWarning instead and carry no token.
void PutCredentials(Json& out, const Account& account) {
    PutOptional(out, P::kKeyLogin, account.login);
    PutOptional(out, P::kKeyPassword, account.password);
    PutOptional(out, P::kKeyToken, account.token);
}

void PutLookNumbers(Json& out, const Character& character) {
    PutInt(out, P::kKeyHair, character.hair);
    PutInt(out, P::kKeyBeard, character.beard);
    PutInt(out, P::kKeyHairColor, character.hairColor);
}

void PutPosition(Json& out, engine::Vector3 position) {
    PutFloat(out, P::kKeyPosX, position.x);
    PutFloat(out, P::kKeyPosY, position.y);
    PutFloat(out, P::kKeyPosZ, position.z);
}

// "rotx", "roty", "rotz" hold a vector: a quaternion's x, y, z or, in the snapshot forms, a position.
void PutRotationParts(Json& out, float x, float y, float z) {
    PutFloat(out, P::kKeyRotX, x);
    PutFloat(out, P::kKeyRotY, y);
    PutFloat(out, P::kKeyRotZ, z);
}

// The keys the two snapshot forms share after the credentials, from "name" to "rotz" ("hair" to
// "hairColor" only in the re-join).
void PutSnapshotHead(Json& out, const PlayerSnapshot& player, bool withLook) {
    // Name, location and skin come from `played`, while the look numbers come from `selected`;
    // both are dereferenced without a check.
    Put(out, P::kKeyName, player.played->name);
    Put(out, P::kKeyLocation, player.played->location);
    Put(out, P::kKeyStatus, player.status);
    PutOptional(out, P::kKeySkin, player.played->skin);
    if (withLook) PutLookNumbers(out, *player.selected);
    PutPosition(out, player.ghostSync);
    PutRotationParts(out, player.proxyWorldPosition.x, player.proxyWorldPosition.y, player.proxyWorldPosition.z);
}

// Each list goes out as one text already prepared by the character, not as a JSON array. The
// health stands between the quest and inventory keys, and that place is part of the key order.
void PutSnapshotLists(Json& out, const Character& selected) {
    Put(out, R::kBuffsActive, selected.GetReadyActiveBuffsFromSend());
    Put(out, R::kQuestsActive, selected.GetReadyActiveQuestFromSend());
    Put(out, R::kQuestsCompleted, selected.GetReadyCompletedQuestFromSend());
    PutFloat(out, P::kKeyCurrentHealth, selected.currentHp);
    Put(out, R::kInventoryMain, selected.GetReadyInventoryMainFromSend());
    Put(out, R::kInventoryResource, selected.GetReadyInventoryResounrceFromSend());
    Put(out, R::kInventoryEquip, selected.GetReadyInventoryEquipFromSend());
    Put(out, R::kInventoryConsumable, selected.GetReadyInventoryConsumableFromSend());
    Put(out, R::kWorkers, selected.GetReadyWorkersFromSend());
    Put(out, R::kProgress, selected.GetReadyProgressFromSend());
    Put(out, R::kAchivementDone, selected.GetReadyAchivementDoneToSend());
}

}  // namespace

Json ClientData(std::string_view clientVersion) {
    Json out = Json::object();
    Put(out, P::kKeyClientVersion, clientVersion);
    return out;
}

Json Hello() {
    Json out = Json::object();
    Put(out, P::kKeyMsg, P::kHelloText);
    return out;
}

Json Authorization(std::string_view login, std::string_view password, std::string_view ip, std::string_view port) {
    // Login and password come first because the shorter form is built before the server's ip and
    // port are appended.
    Json out = AuthorizationWarning(login, password);
    Put(out, P::kKeyIp, ip);
    Put(out, P::kKeyPort, port);
    return out;
}

Json AuthorizationWarning(std::string_view login, std::string_view password) {
    Json out = Json::object();
    Put(out, P::kKeyLogin, login);
    Put(out, P::kKeyPassword, password);
    return out;
}

Json AutoAuthorization(const Account& account) {
    Json out = Json::object();
    PutOptional(out, P::kKeyLogin, account.login);
    PutOptional(out, P::kKeyPassword, account.password);
    // This marker sets the automatic form apart from the typed ones; the account's token is not
    // sent here.
    Put(out, P::kKeyConnection, P::kConnectionAuto);
    return out;
}

// The content equals that of the warning form, so only the event name it is emitted under tells
// the server that this is a registration.
Json Registration(std::string_view login, std::string_view password) { return AuthorizationWarning(login, password); }

Json GuestRegistration(std::string_view login, std::string_view password, const PlayerSnapshot& player,
                       const engine::DateTime& utcNow) {
    Json out = AuthorizationWarning(login, password);
    PutSnapshotHead(out, player, false);
    PutSnapshotLists(out, *player.selected);
    // The order must match P::kKeyServerDate, since entry i of one is paired with entry i of the
    // other. For 5 March 2024, 07:08:09 the array is {2024, 3, 5, 7, 8, 9}, and index 1 sends the
    // month, 3.
    const int date[6] = {utcNow.Year(), utcNow.Month(),  utcNow.Day(),
                         utcNow.Hour(), utcNow.Minute(), utcNow.Second()};
    // The key list sets the number of rounds, so it must not have more than the six entries of
    // `date`.
    for (size_t i = 0; i < P::kKeyServerDate.size(); ++i) PutInt(out, P::kKeyServerDate[i], date[i]);
    return out;
}

Json CreateCharacter(const Account& account, const Character& character, engine::Vector3 startPosition,
                     engine::Quaternion startRotation) {
    Json out = Json::object();
    PutCredentials(out, account);
    Put(out, P::kKeyName, character.name);
    // A new character goes out with a fixed location; character.location is not read.
    Put(out, P::kKeyLocation, P::kNewCharacterLocation);
    PutOptional(out, P::kKeySkin, character.skin);
    PutLookNumbers(out, character);
    PutPosition(out, startPosition);
    PutRotationParts(out, startRotation.x, startRotation.y, startRotation.z);
    return out;
}

Json JoinClusterEntry(const Account& account, const Character& selected, const Character& look) {
    Json out = Json::object();
    PutCredentials(out, account);
    Put(out, P::kKeyName, selected.name);
    Put(out, P::kKeyLocation, selected.location);
    PutOptional(out, P::kKeySkin, look.skin);
    PutLookNumbers(out, look);
    PutPosition(out, look.currentPosition);
    // The transform sent is the one stored in the record: currentPosition for the position keys
    // and this quaternion, without its w, for the rotation keys.
    const engine::Quaternion rotation = look.GetRotation();
    PutRotationParts(out, rotation.x, rotation.y, rotation.z);
    return out;
}

Json JoinClusterRejoin(std::string_view login, std::string_view password, const PlayerSnapshot& player) {
    Json out = AuthorizationWarning(login, password);
    // Unlike the guest registration, the re-join asks for the look numbers, so hair, beard and
    // hair colour stand between the skin and the position. It also ends with the daily reward text
    // instead of the date.
    PutSnapshotHead(out, player, true);
    PutSnapshotLists(out, *player.selected);
    Put(out, R::kDailyRewardDone, player.selected->GetReadyDailyRewardDoneToSend());
    return out;
}

Json ChatMessage(std::string_view name, std::string_view msg) {
    Json out = Json::object();
    Put(out, P::kKeyName, name);
    Put(out, P::kKeyMsg, msg);
    return out;
}

}  // namespace ClientMessages
