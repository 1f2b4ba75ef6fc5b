/*
 * Turns messages about other players into avatars in the scene. The children of the player parent
 * are themselves the list of avatars: creating one adds a child, and lookups walk the children
 * again, so no second list has to be kept in step. A message first needs a selected local
 * character, whose own name is never given an avatar here. Updates refresh the avatars of a name
 * or create one, chat lines look up the speaker, and a disconnect removes an avatar.
 */
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/services/Log.h"
#include "net/MessageRead.h"
#include "net/NetworkCommunication.h"
#include "net/ProtocolTexts.h"
#include "net/ChatBubbles.h"
#include "net/SessionState.h"
#include "net/SyncCharacter.h"
#include "state/RecordTexts.h"

namespace {

using P = ProtocolTexts;
using Json = NetworkCommunication::Json;

// A coordinate that is missing or unreadable becomes 0; it does not keep the avatar's former
// value.
engine::Vector3 Position(const Json& record) {
    return {MessageRead::Float(record, P::kKeyPosX), MessageRead::Float(record, P::kKeyPosY),
            MessageRead::Float(record, P::kKeyPosZ)};
}

engine::Vector3 Rotation(const Json& record) {
    return {MessageRead::Float(record, P::kKeyRotX), MessageRead::Float(record, P::kKeyRotY),
            MessageRead::Float(record, P::kKeyRotZ)};
}

// The played character's name; none before a character is selected, when the messages about other
// players have no world to go to.
const std::string* LocalName() {
    // The pointer leads into the selected character's record, so it is meant for use within the
    // current handler and not for keeping.
    SessionState* data = SessionState::instance.get();
    return data && data->SelectedCharacter() ? &data->SelectedCharacter()->name : nullptr;
}

// The avatars in creation order: the player parent's children after the first (the local player).
std::vector<SyncCharacter*> Avatars() {
    // The result is a snapshot of plain pointers. It is rebuilt for each lookup and must not be
    // kept beyond the handler, since avatars can be removed.
    std::vector<SyncCharacter*> avatars;
    const SessionState* data = SessionState::instance.get();
    const engine::GameObject* parentObject = data ? data->TransformPlayerParent() : nullptr;
    if (!parentObject) return avatars;
    const engine::Transform* parent = parentObject->transform();
    avatars.reserve(static_cast<size_t>(parent->childCount()));
    // Index 0 is the local player. With four children, indices 1 to 3 are examined; with one child
    // or none, the list stays empty.
    for (int i = 1; i < parent->childCount(); ++i) {
        SyncCharacter* avatar = parent->GetChild(i)->gameObject()->GetComponent<SyncCharacter>();
        // Children without the component or without a record are left out, which is why callers
        // may use avatar->character without a test.
        if (avatar && avatar->character) avatars.push_back(avatar);
    }
    return avatars;
}

// If several avatars share a name, the one created first is returned.
SyncCharacter* FirstAvatarNamed(const std::string& name) {
    for (SyncCharacter* avatar : Avatars())
        if (avatar->character->name == name) return avatar;
    return nullptr;
}

// "inventoryEquip", "hair", "beard", "hairColor", each when present. The equipment list is replaced,
// not added to, so repeated updates keep one entry per worn item.
void ReadLook(CustomComponents::Character& character, const Json& record) {
    // An absent key leaves the worn items alone, whereas a key with an empty text still clears
    // them.
    if (MessageRead::Has(record, RecordTexts::kInventoryEquip)) {
        character.inventoryEquip->clear();
        const FormatStatus read = character.ParseItemData(MessageRead::Text(record, RecordTexts::kInventoryEquip),
                                                          RecordTexts::kInventoryEquip);
        // The old list is already cleared at this point, so a failed read does not bring it back;
        // the look numbers below are still read.
        if (!read) engine::Log::Debug("equipment of {} stopped at a bad number", character.name);
    }
    if (MessageRead::Has(record, P::kKeyHair)) character.hair = MessageRead::Int(record, P::kKeyHair);
    if (MessageRead::Has(record, P::kKeyBeard)) character.beard = MessageRead::Int(record, P::kKeyBeard);
    if (MessageRead::Has(record, P::kKeyHairColor)) character.hairColor = MessageRead::Int(record, P::kKeyHairColor);
}

}  // namespace

// Returns null when the parent, the template or its component is missing, so callers must test the
// result. The new avatar gets a record holding its name; position, look and life time are left to
// the caller.
SyncCharacter* NetworkCommunication::CreateAvatar(const std::string& name) {
    const SessionState* data = SessionState::instance.get();
    engine::GameObject* parent = data ? data->TransformPlayerParent() : nullptr;
    if (!parent || !data->PrefabPlayer()) {
        engine::Log::Debug("no avatar template or parent: {} not shown", name);
        return nullptr;
    }
    engine::GameObject* object = engine::Instantiate(data->PrefabPlayer(), parent->transform());
    SyncCharacter* avatar = object ? object->GetComponent<SyncCharacter>() : nullptr;
    if (!avatar) {
        engine::Log::Debug("the avatar template has no SyncCharacter");
        // The copy already hangs under the player parent, so it is destroyed to leave no stray
        // child behind.
        if (object) engine::Destroy(object);
        return nullptr;
    }
    // From here on Avatars() includes the new object, because it skips children without a record.
    avatar->character = std::make_shared<CustomComponents::Character>(name);
    return avatar;
}

// Needs an avatar whose record is set. Look and skin change only when their keys are present, but
// position, rotation and status are overwritten each time, so a record without a status sets it to
// "".
void NetworkCommunication::UpdateAvatar(SyncCharacter& avatar, const Json& record) {
    CustomComponents::Character& character = *avatar.character;
    const engine::Vector3 position = Position(record);
    character.currentPosition = position;
    character.currentRotation = Rotation(record);
    ReadLook(character, record);
    if (MessageRead::Has(record, P::kKeySkin)) character.skin = MessageRead::Text(record, P::kKeySkin);
    avatar.status = MessageRead::Text(record, P::kKeyStatus);
    // Each update restarts the avatar's life time at its full value.
    avatar.lifeTime = SyncCharacter::kLifePerUpdate;
    avatar.MoveTo(position);
}

void NetworkCommunication::EventUpdateCharacters(const Json& message) {
    // Any update restarts the alive countdown, even before a character is selected. While updates
    // arrive more often than the interval, the check in Update does not run, and neither does its
    // version request.
    timerRefresh = P::kAliveCheckInterval;
    const std::string* local = LocalName();
    if (!local) return;

    // Every avatar of each name, in creation order.
    std::unordered_map<std::string, std::vector<SyncCharacter*>> byName;
    // Grouping once spares a walk over the children for each record of the message.
    for (SyncCharacter* avatar : Avatars()) byName[avatar->character->name].push_back(avatar);

    const std::size_t records = MessageRead::Count(message, P::kKeyCharacters);
    for (std::size_t r = 0; r < records; ++r) {
        const Json& record = MessageRead::At(message, P::kKeyCharacters, r);
        const std::string name = MessageRead::Text(record, P::kKeyName);
        // The local player is not driven by the server's copy of itself, and a record without a
        // name could not be matched to an avatar.
        if (name.empty() || name == *local) continue;

        // For an unknown name this inserts an empty list, and the reference is used below to enter
        // the new avatar.
        std::vector<SyncCharacter*>& named = byName[name];
        if (!named.empty()) {
            for (SyncCharacter* avatar : named) UpdateAvatar(*avatar, record);
            continue;
        }

        SyncCharacter* avatar = CreateAvatar(name);
        if (!avatar) continue;
        // Entering the avatar here lets a second record of the same name in this message update
        // it. With records A, B, A and no avatars yet, two are created and the third record
        // refreshes the first.
        named.push_back(avatar);
        // The model is put where the ghost stands before the chat bubble is attached to it.
        if (engine::GameObject* model = avatar->skin.get())
            if (engine::GameObject* ghost = avatar->ghost.get())
                model->transform()->SetPosition(ghost->transform()->position());
        avatar->character->skin = MessageRead::Text(record, P::kKeySkin);
        if (ChatBubbles* bubbles = ChatBubbles::instance.get())
            bubbles->AddChatBubble(*avatar->character, avatar->skin);
        avatar->lifeTime = SyncCharacter::kLifePerUpdate;
        ReadLook(*avatar->character, record);
        // A new avatar is warped to its position, while an existing one goes through MoveTo in
        // UpdateAvatar.
        avatar->WarpTo(Position(record));
    }
}

void NetworkCommunication::EventJoinedCluster(const Json& message) {
    const std::string* local = LocalName();
    if (!local) return;
    const std::string name = MessageRead::Text(message, P::kKeyName);
    if (name.empty() || name == *local) return;
    SyncCharacter* avatar = CreateAvatar(name);
    if (!avatar) return;
    // Only the record receives the position here; neither MoveTo nor WarpTo is called.
    avatar->character->currentPosition = Position(message);
    avatar->character->skin = MessageRead::Text(message, P::kKeySkin);
    ReadLook(*avatar->character, message);
}

void NetworkCommunication::EventChatMessage(const Json& message) {
    const std::string* local = LocalName();
    if (!local) return;
    const std::string name = MessageRead::Text(message, P::kKeyName);
    const CustomComponents::Character* speaker = nullptr;
    if (name == *local) {
        // No null test is needed: LocalName returned a name, so both the session state and its
        // selected character exist.
        speaker = SessionState::instance->SelectedCharacter().get();
    } else if (SyncCharacter* avatar = FirstAvatarNamed(name)) {
        speaker = avatar->character.get();
    }
    ChatBubbles* bubbles = ChatBubbles::instance.get();
    // A line from a name that is neither the local player nor a known avatar is dropped, as is any
    // line while there is no bubble component.
    if (speaker && bubbles) bubbles->ShowChatLine(*speaker, MessageRead::Text(message, P::kKeyMsg), name);
}

void NetworkCommunication::EventDisconnectCharacter(const Json& message) {
    const std::string name = MessageRead::Text(message, P::kKeyName);
    // Logged before the tests, so the message leaves a trace even when no character is selected;
    // the second line appears only after a removal.
    engine::Log::Debug("EventDisconnectCharacter: {}", name);
    const std::string* local = LocalName();
    if (!local || name == *local) return;
    if (SyncCharacter* avatar = FirstAvatarNamed(name)) {
        avatar->Remove();
        engine::Log::Debug("EventDisconnectCharacter done");
    }
}
