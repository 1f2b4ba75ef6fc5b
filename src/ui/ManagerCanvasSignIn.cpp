/*
 * Handles signing in, registering and entering as a guest from the typed login and password.
 * SendAuthorization and SendRegistration run the same path: check the text, take a turn from the
 * shared cool-down, send the request, then show the waiting screen with a watch on it. Without a
 * connection, signing in works only with the pair stored on the device, while registration is
 * refused. The watch ends when the screen is hidden, the link is lost or the time runs out.
 */
#include <string>
#include <string_view>

#include "engine/core/Transform.h"
#include "engine/services/Clock.h"
#include "engine/services/Log.h"
#include "engine/time/Time.h"
#include "engine/time/WaitForNextFrame.h"
#include "engine/storage/Credentials.h"
#include "engine/storage/Prefs.h"
#include "net/ClientMessages.h"
#include "net/NetworkCommunication.h"
#include "net/ProtocolTexts.h"
#include "shell/ManagerSettings.h"
#include "shell/ManagerSound.h"
#include "shell/SoundChannel.h"
#include "state/GameStateTexts.h"
#include "state/NumberText.h"
#include "ui/ManagerCanvas.h"
#include "ui/PlayerSnapshotOf.h"
#include "ui/MenuState.h"
#include "ui/ModuleVisibility.h"
#include "ui/SignInTexts.h"
#include "world/player/LocalPlayerMovement.h"

namespace {

using S = SignInTexts;

// A missing field reads as empty text, which the callers then treat like a field left blank.
std::string TextOf(const engine::Ref<engine::InputField>& input) {
    const engine::InputField* field = input.get();
    return field ? field->text() : std::string();
}

void SetTextOf(const engine::Ref<engine::InputField>& input, const std::string& text) {
    if (engine::InputField* field = input.get()) field->SetText(text);
}

void Send(std::string_view event, const nlohmann::ordered_json& message) {
    if (NetworkCommunication* connection = NetworkCommunication::instance.get())
        connection->Emit(event, message);
    else
        engine::Log::Debug("no connection component: {} not sent", event);
}

void PlayButtonSound() {
    if (ManagerSound* sound = ManagerSound::instance.get()) sound->PlayEffect(sound->buttonSound, SoundChannel::kInterface);
}

// Both bounds are inclusive. The size counts bytes, not letters, so a text with multi-byte
// characters reaches the maximum sooner.
bool Within(const std::string& text, size_t min, size_t max) { return text.size() >= min && text.size() <= max; }

// The checks shared by sign-in and registration: allowed characters first, then the lengths.
bool CredentialsPass(ManagerCanvas& canvas, const MenuState& data, const std::string& login,
                     const std::string& password) {
    // Stops at the first failed check, so one attempt shows a single error. The login's length is
    // tested before the password's.
    if (!data.CheckValidationStringData(login) || !data.CheckValidationStringData(password)) {
        canvas.ServerErrorInLanguage(S::kCharactersEn, S::kCharactersRu);
        return false;
    }
    if (!Within(login, S::kLoginMin, S::kLoginMax)) {
        canvas.ServerErrorInLanguage(S::kLoginLengthEn, S::kLoginLengthRu);
        return false;
    }
    if (!Within(password, S::kPasswordMin, S::kPasswordMax)) {
        canvas.ServerErrorInLanguage(S::kPasswordLengthEn, S::kPasswordLengthRu);
        return false;
    }
    return true;
}

// Takes a request when the cool-down has (nearly) run out, and starts it again.
bool TakeRequest(MenuState& data) {
    // A refused request leaves the counter alone, so repeated presses do not lengthen the wait.
    // The accessor returns a reference, which is how the next line restarts it.
    if (data.ColdownServerIteration() >= S::kCooldownAccept) return false;
    data.ColdownServerIteration() = S::kCooldown;
    return true;
}

bool IsStoredPair(const MenuState& data, const std::string& login, const std::string& password) {
    return login == data.LocalDataLogin() && password == data.LocalDataPassword();
}

}  // namespace

void ManagerCanvas::Start() {
    // The login comes from the preferences and the password from the credential store. With no
    // stored password the field is set to empty text.
    SetTextOf(menuInputLogin, engine::Prefs::GetString(std::string(GameStateTexts::kLogin)));
    SetTextOf(menuInputPassword,
              engine::Credentials::Get(std::string(GameStateTexts::kCredentialPassword)).value_or(std::string()));
}

void ManagerCanvas::SendAuthorization() {
    MenuState* data = MenuState::instance.get();
    if (!data) return;
    const std::string login = TextOf(menuInputLogin);
    const std::string password = TextOf(menuInputPassword);
    // The checks come before the cool-down is taken, so a mistyped login costs no waiting time.
    if (!CredentialsPass(*this, *data, login, password)) return;

    // The turn is used up whether or not there is a connection, so offline attempts are limited by
    // the same cool-down.
    if (TakeRequest(*data)) {
        if (data->ServerConnected()) {
            // The typed pair is stored by the reply, once the server has taken it.
            const Server server = data->CurrentServer() ? *data->CurrentServer() : Server();
            Send(ProtocolTexts::kAuthorization, ClientMessages::Authorization(login, password, server.ip, server.port));
            // The waiting screen goes up only in this branch, since the other two send nothing
            // that could be answered.
            WaitForSignInReply();
        } else if (IsStoredPair(*data, login, password)) {
            data->LocalAuthorization();
        } else {
            ServerErrorInLanguage(S::kNoConnectionEn, S::kNoConnectionRu);
        }
    } else {
        // TakeRequest has refused and changed nothing, so the value shown is what remains of the
        // running cool-down.
        ServerError(std::string(S::kSignInCooldown) + NumberText::FormatFloat(data->ColdownServerIteration()));
    }
    PlayButtonSound();
}

void ManagerCanvas::ShowModuleWarningAuthorization() {
    MenuState* data = MenuState::instance.get();
    if (!data) return;
    const std::string login = TextOf(menuInputLogin);
    const std::string password = TextOf(menuInputPassword);
    if (data->ServerConnected()) {
        // When the stored login is the guest one, the warning is shown and nothing is sent.
        if (data->LocalDataLogin() == GameStateTexts::kGuestLogin) {
            SetModuleShown(moduleWarningEntrace, true);
            return;
        }
        // Connected, the server decides: no offline sign-in besides the request.
        Send(ProtocolTexts::kAuthorization, ClientMessages::AuthorizationWarning(login, password));
        WaitForSignInReply();
        return;
    }
    // Offline, both texts must be longer than the limit; a length equal to it is refused too.
    if (login.size() <= S::kWarningMinLength || password.size() <= S::kWarningMinLength) {
        ServerErrorInLanguage(S::kCredentialsEn, S::kCredentialsRu);
        return;
    }
    if (IsStoredPair(*data, login, password)) data->LocalAuthorization();
}

void ManagerCanvas::SendRegistration() {
    MenuState* data = MenuState::instance.get();
    if (!data) return;
    const std::string login = TextOf(menuInputLogin);
    const std::string password = TextOf(menuInputPassword);
    if (!CredentialsPass(*this, *data, login, password)) return;

    if (TakeRequest(*data)) {
        // Registration has no offline path: unlike sign-in, there is no stored pair to fall back
        // on.
        if (data->ServerConnected()) {
            Send(ProtocolTexts::kRegistration, ClientMessages::Registration(login, password));
            WaitForSignInReply();
        } else
            ServerErrorInLanguage(S::kServerUnavailableEn, S::kServerUnavailableRu);
    } else {
        ServerError(std::string(S::kRegistrationCooldown) + NumberText::FormatFixed(data->ColdownServerIteration(), 1));
    }
    PlayButtonSound();
}

void ManagerCanvas::GuestModule() {
    MenuState* data = MenuState::instance.get();
    if (!data) return;
    // A stored login that is neither empty nor the guest one belongs to another account, so the
    // guest module is shown and local sign-in is not run. With an empty or guest login, entry goes
    // ahead at once.
    if (data->LocalDataLogin() != GameStateTexts::kGuestLogin && !data->LocalDataLogin().empty()) {
        SetModuleShown(moduleGuestEntrace, true);
        return;
    }
    data->LocalAuthorization();
    data->FlagGuestEntrace() = true;
}

void ManagerCanvas::SelectModuleAuthorization() {
    DisableAllModules();
    SetModuleShown(moduleAuthorization, true);
}

void ManagerCanvas::SendGuestRegistration() {
    MenuState* data = MenuState::instance.get();
    if (!data) return;
    const std::string login = TextOf(gameGuestInputLogin);
    const std::string password = TextOf(gameGuestInputPassword);
    if (!data->CheckValidationStringData(login) || !data->CheckValidationStringData(password)) {
        ServerErrorInLanguage(S::kCharactersEn, S::kCharactersRu);
        return;
    }
    // Without a connection no reply would ever close the waiting screen.
    if (!data->ServerConnected()) {
        ServerErrorInLanguage(S::kServerUnavailableEn, S::kServerUnavailableRu);
        return;
    }
    const LocalPlayerMovement* player = LocalPlayerMovement::instance.get();
    NetworkCommunication* connection = NetworkCommunication::instance.get();
    // Everything the request needs is checked before anything is written or shown, so leaving here
    // changes no state.
    if (!player || !player->character || !data->SelectedCharacter() || !connection) {
        engine::Log::Debug("guest registration: no character in the world or no connection component");
        return;
    }
    // Taken at the moment of the request, so it describes the character as it stands now.
    const ClientMessages::PlayerSnapshot snapshot = PlayerSnapshotOf(*player, *data->SelectedCharacter());

    // Stored before the request goes out, so the pair is already in MenuState whenever an answer
    // arrives.
    data->SendLogin() = login;
    data->SendPassword() = password;
    connection->EmitGuestRegistration(
        ClientMessages::GuestRegistration(login, password, snapshot, engine::Clock::UtcNow()));
    SetModuleShown(moduleWaiting, true);
}

namespace {

// Asks the socket itself; a missing component or a missing socket counts as a lost link.
bool LinkAlive() {
    const NetworkCommunication* connection = NetworkCommunication::instance.get();
    return connection && connection->socket && connection->socket->IsConnected();
}

// Watches the request behind the waiting screen: a reply hides the screen, which ends the watch.
engine::Routine WatchSignInReply(engine::Ref<ManagerCanvas> controller) {
    // Uses unscaled time, so slowing or pausing the game does not put off the deadline. It is set
    // once, when the watch starts.
    const float deadline = engine::Time::unscaledTime() + S::kReplyTimeout;
    for (;;) {
        co_await engine::WaitForNextFrame();
        // Resolved again each frame, because the canvas may be destroyed while the routine is
        // suspended.
        ManagerCanvas* canvas = controller.get();
        if (!canvas) co_return;
        // A hidden screen means that the request was answered, so the watch ends without a
        // message. This test comes before the link test, so a link that drops after the reply
        // raises no error.
        if (!ModuleShown(canvas->moduleWaiting)) co_return;
        const bool lost = !LinkAlive();
        if (lost || engine::Time::unscaledTime() >= deadline) {
            SetModuleShown(canvas->moduleWaiting, false);
            // If the link is lost in the same frame in which the time runs out, the lost
            // connection is the one reported.
            if (lost)
                canvas->ServerErrorInLanguage(S::kNoConnectionEn, S::kNoConnectionRu);
            else
                canvas->ServerErrorInLanguage(S::kNoAnswerEn, S::kNoAnswerRu);
            co_return;
        }
    }
}

}  // namespace

void ManagerCanvas::WaitForSignInReply() {
    // The screen must be shown before the watch starts, since the watch takes a hidden screen as
    // its signal to stop.
    SetModuleShown(moduleWaiting, true);
    if (!signInReplyWatch.finished()) return;  // one watch at a time; it sees the newest request too
    signInReplyWatch = StartRoutine(WatchSignInReply(engine::Ref<ManagerCanvas>(this)));
}
