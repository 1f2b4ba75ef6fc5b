/*
 * Closes the server choice, opens and closes the guest registration form, and sends two delayed
 * messages: an automatic sign-in and a re-join of the world. Both messages are coroutines that
 * wait in real time and only then read the state, giving up if what they need is gone.
 */
#include "engine/core/Transform.h"
#include "engine/services/Log.h"
#include "engine/time/WaitForSecondsRealtime.h"
#include "net/ClientMessages.h"
#include "net/NetworkCommunication.h"
#include "net/ProtocolTexts.h"
#include "ui/ManagerCanvas.h"
#include "ui/PlayerSnapshotOf.h"
#include "ui/MenuState.h"
#include "world/player/LocalPlayerMovement.h"

namespace {

// Both delays are in seconds.
constexpr float kAutoAuthorizationDelay = 15;
constexpr float kRejoinDelay = 5;

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

// Without a connection component the message is logged and dropped; it is not queued for later.
void Send(std::string_view event, const nlohmann::ordered_json& message) {
    if (NetworkCommunication* connection = NetworkCommunication::instance.get())
        connection->Emit(event, message);
    else
        engine::Log::Debug("no connection component: {} not sent", event);
}

}  // namespace

void ManagerCanvas::ClosePanelSelectServer() {
    MenuState* data = MenuState::instance.get();
    if (data && data->CurrentServer()) {
        const Server& server = *data->CurrentServer();
        if (engine::Text* label = buttonSelectedServerText.get()) label->text = server.city;
        // A status that is neither online nor offline leaves both marks as they were.
        if (server.status == ProtocolTexts::kStatusOnline) {
            SetShown(buttonSelectedServerStatusOn, true);
            SetShown(buttonSelectedServerStatusOff, false);
        } else if (server.status == ProtocolTexts::kStatusOffline) {
            SetShown(buttonSelectedServerStatusOn, false);
            SetShown(buttonSelectedServerStatusOff, true);
        }
    }
    // The panels change even when no server is chosen.
    SetShown(panelSelectServer, false);
    SetShown(panelAuthorization, true);
    SetShown(panelGameName, true);
}

void ManagerCanvas::ShowModuleGuestRegistration() {
    if (engine::GameObject* form = moduleGuestRegistration.get()) form->SetActive(!form->activeSelf());
}

engine::Routine ManagerCanvas::SendAutoAuthorization() {
    co_await engine::WaitForSecondsRealtime(kAutoAuthorizationDelay);
    MenuState* data = MenuState::instance.get();
    // Checked after the wait, because the connection or the account may have changed during those
    // 15 seconds.
    if (!data || !data->ServerConnected() || !data->Account()) co_return;
    Send(ProtocolTexts::kAuthorization, ClientMessages::AutoAuthorization(*data->Account()));
}

engine::Routine ManagerCanvas::CharacterJoinOnline() {
    co_await engine::WaitForSecondsRealtime(kRejoinDelay);
    MenuState* data = MenuState::instance.get();
    const LocalPlayerMovement* player = LocalPlayerMovement::instance.get();
    // The snapshot needs both the player in the world and the selected character's record, so
    // either one missing ends the routine.
    if (!data || !data->SelectedCharacter() || !player || !player->character) {
        engine::Log::Debug("re-join skipped: no character in the world");
        co_return;
    }
    const ClientMessages::PlayerSnapshot snapshot = PlayerSnapshotOf(*player, *data->SelectedCharacter());
    const engine::InputField* login = gameGuestInputLogin.get();
    const engine::InputField* password = gameGuestInputPassword.get();
    // The login and password are read from the guest form at this moment; a missing field is sent
    // as an empty string.
    Send(ProtocolTexts::kJoinCluster,
         ClientMessages::JoinClusterRejoin(login ? login->text() : std::string(),
                                           password ? password->text() : std::string(), snapshot));
}
