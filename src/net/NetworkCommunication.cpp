/*
 * Ties the session component to its connection: a table pairs event names with member functions,
 * and the start step registers each pair on the socket. Update counts down to a periodic check
 * that records whether the link is up and repeats the version request until isVersion is set.
 * Switching servers changes the socket's address and runs the start step again, so the version has
 * to be confirmed anew by each server. The remaining handlers here close the waiting screen, count
 * pings, keep an id or do nothing.
 */
#include "net/NetworkCommunication.h"

#include <array>
#include <utility>

#include "engine/services/Application.h"
#include "engine/services/Log.h"
#include "engine/time/Time.h"
#include "net/ClientMessages.h"
#include "net/MessageRead.h"
#include "net/ProtocolTexts.h"
#include "net/SessionScreens.h"
#include "net/SessionState.h"

namespace {

using P = ProtocolTexts;
using Json = NetworkCommunication::Json;
using HandlerFn = void (NetworkCommunication::*)(const Json&);

// One row of the table. The member pointer carries no object; the component is supplied when the
// message arrives.
struct Registration {
    std::string_view event;
    HandlerFn handler;
};

// Every server message with its handler, in the order of registration.
constexpr std::array<Registration, 35> kRegistrations = {{
    {P::kAutorizationStep1, &NetworkCommunication::sockAutorizationStep1},
    {P::kAutorizationError, &NetworkCommunication::sockAutorizeError},
    {P::kRegistrationDone, &NetworkCommunication::sockRegistrationDone},
    {P::kSpawnStep0, &NetworkCommunication::sockSpawnStep0},
    {P::kSpawnStep1, &NetworkCommunication::sockSpawnStep1},
    {P::kRegistrationError, &NetworkCommunication::sockRegistrationError},
    {P::kMessageError, &NetworkCommunication::EventMessageError},
    {P::kAuthorization, &NetworkCommunication::EventAuthorization},
    {P::kDisconnectCharacter, &NetworkCommunication::EventDisconnectCharacter},
    {P::kCreatecharacter, &NetworkCommunication::EventCreateCharacter},
    {P::kJoinedCluster, &NetworkCommunication::EventJoinedCluster},
    {P::kUpdateCharacters, &NetworkCommunication::EventUpdateCharacters},
    {P::kUpdTransform, &NetworkCommunication::sockTransformUpd},
    {P::kConfigTransform, &NetworkCommunication::sockTransformUpd},
    {P::kSpawnOnlinePlayer, &NetworkCommunication::sockSpawnOnlinePlayer},
    {P::kUpdChat, &NetworkCommunication::sockChatUpd},
    {P::kPing, &NetworkCommunication::sockPing},
    {P::kCloseConnection, &NetworkCommunication::sockPing},
    {P::kPlayerReconnect, &NetworkCommunication::sockDeleteClone},
    {P::kTest123, &NetworkCommunication::SockTEST123},
    {P::kConfigEquipment, &NetworkCommunication::sockСonfigEquipment},
    {P::kConfigEquipmentError, &NetworkCommunication::sockСonfigEquipmentError},
    {P::kConfigInventory, &NetworkCommunication::sockСonfigInventory},
    {P::kConfigInventoryError, &NetworkCommunication::sockСonfigInventoryError},
    {P::kConfigKeybind, &NetworkCommunication::sockConfigKeybind},
    {P::kConfigKeybindError, &NetworkCommunication::sockConfigKeybindError},
    {P::kConfigSkinSaved, &NetworkCommunication::sockConfigSkinSaved},
    {P::kConfigSkinSavedError, &NetworkCommunication::sockConfigSkinSavedError},
    {P::kConfigSkins, &NetworkCommunication::sockConfigSkins},
    {P::kConfigSkinsError, &NetworkCommunication::sockConfigSkinsError},
    {P::kConfigSocial, &NetworkCommunication::sockConfigSoсial},
    {P::kConfigSocialError, &NetworkCommunication::sockConfigSoсialError},
    {P::kCollectedResource, &NetworkCommunication::sockCollectedResource},
    {P::kChatMessage, &NetworkCommunication::EventChatMessage},
    {P::kClientData, &NetworkCommunication::EventClientData},
}};

}  // namespace

// Both references are published before Start, so senders can find this component by its own type
// or through the StateReportLink base.
void NetworkCommunication::Awake() {
    instance = this;
    StateReportLink::instance = this;
}

void NetworkCommunication::Start() { StartStep(); }

// Runs once from Start and again after each switch. Clearing isVersion makes the next alive check
// send the version request again.
void NetworkCommunication::StartStep() {
    isVersion = false;
    instance = this;
    StateReportLink::instance = this;
    // Without a socket the instances are already set and isVersion is false, but
    // authorizationServerUrl keeps its former value.
    if (!socket) {
        engine::Log::Debug("no connection: no handler registered");
        return;
    }
    authorizationServerUrl = socket->Address();
    // The callbacks are stored in the socket, which is shared and may outlive this component. They
    // therefore hold a Ref and test it on each message, and a message arriving when the Ref yields
    // nothing is dropped.
    const engine::Ref<NetworkCommunication> self(this);
    for (const Registration& entry : kRegistrations) {
        const HandlerFn handler = entry.handler;
        socket->On(std::string(entry.event), [self, handler](const Json& message) {
            if (NetworkCommunication* connection = self.get()) (connection->*handler)(message);
        });
    }
}

void NetworkCommunication::Update() {
    timerRefresh -= engine::Time::deltaTime();
    // The check runs in the frame where the timer falls below zero; at exactly 0 it still waits.
    // With the initial value of 1 the first check comes after about one second of game time.
    if (timerRefresh >= 0) return;
    // The timer is set, not added to, so an overshoot is forgotten: -0.02 becomes the full
    // interval, not 0.02 less.
    timerRefresh = P::kAliveCheckInterval;
    serverUptime = socket && socket->IsConnected();
    SessionState* manager = SessionState::instance.get();
    // The result is copied to the session state as well, when there is one, for code that does not
    // hold this component.
    if (manager) manager->ServerConnected() = serverUptime;

    if (SessionScreens* screens = SessionScreens::instance.get()) {
        engine::GameObject* icon = screens->IconGuestRegistration();
        // The icon is hidden only at a check, so it can stay visible for up to one interval after
        // the authorization flag is set.
        if (icon && icon->activeSelf() && manager && manager->FlagAuthorization()) icon->SetActive(false);
    }

    // The request is repeated at every check while isVersion is false, whatever serverUptime says;
    // without a socket, Emit drops it.
    if (!isVersion) {
        const char* version = engine::Application::Version();
        engine::Log::Debug("Application Version : {}", version);
        Emit(P::kClientData, ClientMessages::ClientData(version));
    }
}

// Ip and port are joined as the texts they are, with no check of either, so an empty port leaves
// nothing between the separator and the suffix.
std::string NetworkCommunication::ServerAddress(const Server& server) {
    std::string address(P::kAddressPrefix);
    address += server.ip;
    address += P::kAddressPortSeparator;
    address += server.port;
    address += P::kAddressSuffix;
    return address;
}

void NetworkCommunication::ConnectToNewServer(const Server& server) { SwitchTo(server.ip, server.port); }

void NetworkCommunication::SwitchTo(const std::string& ip, const std::string& port) {
    // Refused before anything is touched: the current connection, its handlers and isVersion stay
    // as they were.
    if (ip.empty()) {
        engine::Log::Debug("no switch: the server has no ip");
        return;
    }
    // A temporary Server lets ServerAddress remain the one place that knows the form of the
    // address.
    Server target;
    target.ip = ip;
    target.port = port;
    const std::string address = ServerAddress(target);
    if (!socket) {
        engine::Log::Debug("no connection to switch to {}:{}", ip, port);
        return;
    }
    engine::Log::Debug("switching to {}:{}", ip, port);
    // The order matters: StartStep copies the socket's address and registers the handlers, so it
    // has to run after the socket has moved to the new server.
    socket->SwitchTo(address);
    StartStep();
}

void NetworkCommunication::Emit(std::string_view event, const Json& message) {
    if (!socket) {
        engine::Log::Debug("no connection: {} not sent", event);
        return;
    }
    socket->Emit(event, message);
}

// Called for refusals as well as successes, since either one ends the wait. The screens or the
// waiting module may be absent, and then nothing happens.
void NetworkCommunication::SignInAnswered() {
    if (SessionScreens* screens = SessionScreens::instance.get())
        if (engine::GameObject* waiting = screens->ModuleWaiting()) waiting->SetActive(false);
}

// The messages below are accepted and carry nothing the client uses.

void NetworkCommunication::sockAutorizationStep1(const Json& message) {
    const std::string id = MessageRead::Text(message, P::kKeyId);
    (void)MessageRead::Int(message, P::kKeyPin);
    // The object is replaced as a whole, so nothing from an earlier step remains. A message
    // without an id leaves "" under the key.
    data = Json::object();
    data[std::string(P::kKeyId)] = id;
}

// Replies to a sign-in or registration: they carry nothing more, but the request is answered.
void NetworkCommunication::sockAutorizeError(const Json&) { SignInAnswered(); }
void NetworkCommunication::sockRegistrationDone(const Json&) { SignInAnswered(); }
// The empty handlers have to stay as long as kRegistrations names them, because the table takes
// their addresses.
void NetworkCommunication::sockSpawnStep0(const Json&) {}
void NetworkCommunication::sockSpawnStep1(const Json&) {}
void NetworkCommunication::sockRegistrationError(const Json&) { SignInAnswered(); }
void NetworkCommunication::sockTransformUpd(const Json&) {}
void NetworkCommunication::sockSpawnOnlinePlayer(const Json&) {}
void NetworkCommunication::sockChatUpd(const Json&) {}
// Serves two events, "ping" and "closeconnection". Both only raise the counter: no reply is sent,
// and the connection is not closed from here.
void NetworkCommunication::sockPing(const Json&) { ++packetCount; }
void NetworkCommunication::sockDeleteClone(const Json&) {}
void NetworkCommunication::SockTEST123(const Json&) {}
// The Cyrillic letter in this name has to match the header and the table; typed with a Latin C it
// would be a different, undeclared function.
void NetworkCommunication::sockСonfigEquipment(const Json&) {}
void NetworkCommunication::sockСonfigEquipmentError(const Json&) {}
void NetworkCommunication::sockСonfigInventory(const Json&) {}
void NetworkCommunication::sockСonfigInventoryError(const Json&) {}
void NetworkCommunication::sockConfigKeybind(const Json&) {}
void NetworkCommunication::sockConfigKeybindError(const Json&) {}
void NetworkCommunication::sockConfigSkinSaved(const Json&) {}
void NetworkCommunication::sockConfigSkinSavedError(const Json&) {}
void NetworkCommunication::sockConfigSkins(const Json&) {}
void NetworkCommunication::sockConfigSkinsError(const Json&) {}
void NetworkCommunication::sockConfigSoсial(const Json&) {}
void NetworkCommunication::sockConfigSoсialError(const Json&) {}
void NetworkCommunication::sockCollectedResource(const Json&) {}

// Registered for no event.
void NetworkCommunication::EventSpawn(const Json&) {}
void NetworkCommunication::AuthorizationSuccess(const Json&) {}
void NetworkCommunication::sockLoadMenu(const Json&) {}
void NetworkCommunication::sockLoadGame(const Json&) {}
void NetworkCommunication::sockUpdateGame(const Json&) {}
