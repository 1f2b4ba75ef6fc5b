#include <string>
#include <string_view>

#include "engine/core/Transform.h"
#include "engine/services/Clock.h"
#include "engine/services/Log.h"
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
#include "ui/MenuState.h"
#include "ui/ModuleVisibility.h"
#include "ui/SignInTexts.h"
#include "world/player/LocalPlayerMovement.h"

namespace {

using S = SignInTexts;

// The message box in the player's language: English for en, Russian for ru, nothing otherwise.
void Message(ManagerCanvas& canvas, std::string_view en, std::string_view ru) {
    const ManagerSettings* settings = ManagerSettings::instance.get();
    const Language language = settings ? settings->language : Language::ru;
    if (language == Language::en)
        canvas.ServerError(std::string(en));
    else if (language == Language::ru)
        canvas.ServerError(std::string(ru));
}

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

bool Within(const std::string& text, size_t min, size_t max) { return text.size() >= min && text.size() <= max; }

// The checks shared by sign-in and registration: allowed characters first, then the lengths.
bool CredentialsPass(ManagerCanvas& canvas, const MenuState& data, const std::string& login,
                     const std::string& password) {
    if (!data.CheckValidationStringData(login) || !data.CheckValidationStringData(password)) {
        Message(canvas, S::kCharactersEn, S::kCharactersRu);
        return false;
    }
    if (!Within(login, S::kLoginMin, S::kLoginMax)) {
        Message(canvas, S::kLoginLengthEn, S::kLoginLengthRu);
        return false;
    }
    if (!Within(password, S::kPasswordMin, S::kPasswordMax)) {
        Message(canvas, S::kPasswordLengthEn, S::kPasswordLengthRu);
        return false;
    }
    return true;
}

// Takes a request when the cool-down has (nearly) run out, and starts it again.
bool TakeRequest(MenuState& data) {
    if (data.ColdownServerIteration() >= S::kCooldownAccept) return false;
    data.ColdownServerIteration() = S::kCooldown;
    return true;
}

bool IsStoredPair(const MenuState& data, const std::string& login, const std::string& password) {
    return login == data.LocalDataLogin() && password == data.LocalDataPassword();
}

}  // namespace

void ManagerCanvas::Start() {
    SetTextOf(menuInputLogin, engine::Prefs::GetString(std::string(GameStateTexts::kLogin)));
    SetTextOf(menuInputPassword,
              engine::Credentials::Get(std::string(GameStateTexts::kCredentialPassword)).value_or(std::string()));
}

void ManagerCanvas::SendAuthorization() {
    MenuState* data = MenuState::instance.get();
    if (!data) return;
    const std::string login = TextOf(menuInputLogin);
    const std::string password = TextOf(menuInputPassword);
    if (!CredentialsPass(*this, *data, login, password)) return;

    if (TakeRequest(*data)) {
        if (data->ServerConnected()) {
            // The typed pair is stored by the reply, once the server has taken it.
            const Server server = data->CurrentServer() ? *data->CurrentServer() : Server();
            Send(ProtocolTexts::kAuthorization, ClientMessages::Authorization(login, password, server.ip, server.port));
        } else if (IsStoredPair(*data, login, password)) {
            data->LocalAuthorization();
        }
    } else {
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
        if (data->LocalDataLogin() == GameStateTexts::kGuestLogin) {
            SetModuleShown(moduleWarningEntrace, true);
            return;
        }
        // Connected, the server decides: no offline sign-in besides the request.
        Send(ProtocolTexts::kAuthorization, ClientMessages::AuthorizationWarning(login, password));
        return;
    }
    if (login.size() <= S::kWarningMinLength || password.size() <= S::kWarningMinLength) {
        Message(*this, S::kCredentialsEn, S::kCredentialsRu);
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
        if (data->ServerConnected())
            Send(ProtocolTexts::kRegistration, ClientMessages::Registration(login, password));
        else
            Message(*this, S::kServerUnavailableEn, S::kServerUnavailableRu);
    } else {
        ServerError(std::string(S::kRegistrationCooldown) + NumberText::FormatFixed(data->ColdownServerIteration(), 1));
    }
    PlayButtonSound();
}

void ManagerCanvas::GuestModule() {
    MenuState* data = MenuState::instance.get();
    if (!data) return;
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
        Message(*this, S::kCharactersEn, S::kCharactersRu);
        return;
    }
    // Without a connection no reply would ever close the waiting screen.
    if (!data->ServerConnected()) {
        Message(*this, S::kServerUnavailableEn, S::kServerUnavailableRu);
        return;
    }
    const LocalPlayerMovement* player = LocalPlayerMovement::instance.get();
    NetworkCommunication* connection = NetworkCommunication::instance.get();
    if (!player || !player->character || !data->SelectedCharacter() || !connection) {
        engine::Log::Debug("guest registration: no character in the world or no connection component");
        return;
    }
    ClientMessages::PlayerSnapshot snapshot;
    snapshot.played = player->character.get();
    snapshot.selected = data->SelectedCharacter().get();
    snapshot.status = player->status.value_or(std::string());
    snapshot.ghostSync = player->ghostSync;
    if (engine::GameObject* proxy = player->ghost.get()) snapshot.proxyWorldPosition = proxy->transform()->position();

    data->SendLogin() = login;
    data->SendPassword() = password;
    connection->EmitGuestRegistration(
        ClientMessages::GuestRegistration(login, password, snapshot, engine::Clock::UtcNow()));
    SetModuleShown(moduleWaiting, true);
}
