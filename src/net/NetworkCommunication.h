#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "net/ServerLink.h"
#include "state/Server.h"
#include "world/player/StateReportLink.h"

class SyncCharacter;

// The scene's session with the game servers: it registers a handler for every server message,
// checks every 30 seconds whether the connection is alive (asking for the server list until the
// server confirms the client's version), switches servers, and every sender emits through `socket`.
// Handlers run on the main thread; each one reads what it needs leniently and always finishes.
class NetworkCommunication : public engine::Component, public StateReportLink {
public:
    using Json = nlohmann::ordered_json;

    static inline engine::Ref<NetworkCommunication> instance;

    // The connection; configured with the scene (none: nothing can be sent or received).
    std::shared_ptr<ServerLink> socket;
    std::string authorizationServerUrl;  // the address as it stood at the last start step
    int packetCount = 0;                 // "ping" and "closeconnection" messages received
    bool serverUptime = true;            // result of the last alive check
    float timerRefresh = 1;              // seconds of game time until the next alive check
    bool isVersion = false;              // the server confirmed the client's version
    Json data = Json::object();          // the id of the last "autorization.step(1)"

    void Awake() override;
    // The start step: forgets the version and registers every handler.
    void Start() override;
    // The alive check.
    void Update() override;

    // Switches the client to `server`: the old connection is abandoned, the address
    // "ws://" + ip + ":" + port + "/socket.io/?EIO=4&transport=websocket" connected and every
    // handler registered again. A server without an ip is refused.
    void ConnectToNewServer(const Server& server);

    // Emits through the connection; without one the message is dropped with a debug line.
    void Emit(std::string_view event, const Json& message) override;

    static std::string ServerAddress(const Server& server);

    // Handlers of the server messages, in the order they are registered.
    void sockAutorizationStep1(const Json& message);
    void sockAutorizeError(const Json& message);
    void sockRegistrationDone(const Json& message);
    void sockSpawnStep0(const Json& message);
    void sockSpawnStep1(const Json& message);
    void sockRegistrationError(const Json& message);
    // A refusal shown to the player, or the acceptance of a pending guest registration.
    void EventMessageError(const Json& message);
    // The sign-in reply: builds the account and switches to the chosen game server.
    void EventAuthorization(const Json& message);
    void EventDisconnectCharacter(const Json& message);
    // The account's characters after a creation.
    void EventCreateCharacter(const Json& message);
    void EventJoinedCluster(const Json& message);
    void EventUpdateCharacters(const Json& message);
    void sockTransformUpd(const Json& message);
    void sockSpawnOnlinePlayer(const Json& message);
    void sockChatUpd(const Json& message);
    void sockPing(const Json& message);
    void sockDeleteClone(const Json& message);
    void SockTEST123(const Json& message);
    void sockСonfigEquipment(const Json& message);       // fifth letter Cyrillic U+0421
    void sockСonfigEquipmentError(const Json& message);  // fifth letter Cyrillic U+0421
    void sockСonfigInventory(const Json& message);       // fifth letter Cyrillic U+0421
    void sockСonfigInventoryError(const Json& message);  // fifth letter Cyrillic U+0421
    void sockConfigKeybind(const Json& message);
    void sockConfigKeybindError(const Json& message);
    void sockConfigSkinSaved(const Json& message);
    void sockConfigSkinSavedError(const Json& message);
    void sockConfigSkins(const Json& message);
    void sockConfigSkinsError(const Json& message);
    void sockConfigSoсial(const Json& message);       // thirteenth letter Cyrillic U+0441
    void sockConfigSoсialError(const Json& message);  // thirteenth letter Cyrillic U+0441
    void sockCollectedResource(const Json& message);
    void EventChatMessage(const Json& message);
    // The server list and the version check.
    void EventClientData(const Json& message);

    // Handler operations registered for no event; each does nothing with what it is given.
    void EventSpawn(const Json& message);
    void AuthorizationSuccess(const Json& message);
    void sockLoadMenu(const Json& message);
    void sockLoadGame(const Json& message);
    void sockUpdateGame(const Json& message);

    // The automatic switch, for an "authorization" reply with "auto": to the server it names, with a
    // "hello" there and the re-join after it.
    void EventAutoConnect(const Json& message);
    // Measures the ping to `ip` (at the port of the button's server) and writes it on the button.
    void CourutinePing(std::string ip, engine::GameObject* button);

    // Sends a guest account's "registration" (ClientMessages::GuestRegistration); its acceptance is
    // a "messageError" with "code".
    void EmitGuestRegistration(const Json& message);

    // A guest registration was sent and not yet answered (set by EmitGuestRegistration); an automatic
    // re-sign-in is outstanding (set when the registration is accepted). Only while they are set are
    // a "messageError" with "code" and an "authorization" with "auto" followed.
    bool guestRegistrationPending = false;
    bool autoAuthorizationPending = false;

private:
    void StartStep();
    // A reply to a sign-in or registration request arrived: the waiting screen closes.
    void SignInAnswered();
    void SwitchTo(const std::string& ip, const std::string& port);
    engine::Routine Ping(std::string ip, int port, engine::Ref<engine::GameObject> button);

    // Sign-in replies.
    void StoreTypedCredentials();
    void UploadLocalCharacter();
    // Remote players: a new avatar under the player parent, with a record of that name.
    SyncCharacter* CreateAvatar(const std::string& name);
    void UpdateAvatar(SyncCharacter& avatar, const Json& record);
};
