#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "engine/services/Clock.h"
#include "engine/services/Log.h"
#include "engine/storage/Credentials.h"
#include "engine/storage/Prefs.h"
#include "net/CharacterRecord.h"
#include "net/ClientMessages.h"
#include "net/MessageRead.h"
#include "net/NetworkCommunication.h"
#include "net/ProtocolTexts.h"
#include "state/GameStateTexts.h"
#include "gamestate/ManagerData.h"
#include "ui/ManagerCanvas.h"

namespace {

using P = ProtocolTexts;
using G = GameStateTexts;
using Json = NetworkCommunication::Json;
using CustomComponents::Account;
using engine::Prefs;

std::string Key(std::string_view key) { return std::string(key); }

std::shared_ptr<Account> AccountFrom(const Json& reply) {
    auto account = std::make_shared<Account>();
    account->Authorization(MessageRead::Text(reply, P::kKeyLogin), MessageRead::Text(reply, P::kKeyPassword),
                           MessageRead::Text(reply, P::kKeyToken));
    return account;
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

void OpenAccountScreen() {
    if (ManagerCanvas* canvas = ManagerCanvas::instance.get()) {
        SetShown(canvas->moduleWaiting, false);  // the request it waited for is answered
        canvas->SelectModuleMenuAccount();
    } else {
        engine::Log::Debug("no screen controller for the account screen");
    }
}

std::string InputText(const engine::Ref<engine::InputField>& input) {
    const engine::InputField* field = input.get();
    return field ? field->text() : std::string();
}

}  // namespace

void NetworkCommunication::StoreTypedCredentials() {
    const ManagerCanvas* canvas = ManagerCanvas::instance.get();
    if (!canvas) return;
    const std::string login = InputText(canvas->menuInputLogin);
    if (login.empty()) return;  // nothing was typed: what is stored stays
    Prefs::SetString(Key(G::kLogin), login);
    if (!engine::Credentials::Set(Key(G::kCredentialPassword), InputText(canvas->menuInputPassword)))
        engine::Log::Warn("sign-in: the password could not be stored");
    Prefs::Save();
}

void NetworkCommunication::UploadLocalCharacter() {
    ManagerData* manager = ManagerData::instance.get();
    if (!manager->server_connected || manager->flagGuestEntrace || !manager->account) return;
    const auto& characters = *manager->account->GetAllCharacters();
    if (characters.empty() || !characters.front()) return;
    engine::Vector3 position;
    engine::Quaternion rotation = engine::Quaternion::identity();
    if (engine::GameObject* start = manager->startPoint.get()) {
        position = start->transform()->position();
        rotation = start->transform()->rotation();
    }
    Emit(P::kCreateCharacter,
         ClientMessages::CreateCharacter(*manager->account, *characters.front(), position, rotation));
}

void NetworkCommunication::EventAuthorization(const Json& message) {
    if (MessageRead::Has(message, P::kKeyAuto)) {
        EventAutoConnect(message);
        return;
    }
    ManagerData* manager = ManagerData::instance.get();
    if (!manager) {
        engine::Log::Debug("sign-in reply without a game state: ignored");
        return;
    }
    if (!manager->currentServer) manager->currentServer = std::make_shared<Server>();
    manager->flagAuthorization = true;

    const std::string login = MessageRead::Text(message, P::kKeyLogin);
    const std::size_t records = MessageRead::Count(message, P::kKeyCharacters);
    if (records == 0) {
        ConnectToNewServer(*manager->currentServer);
        const std::string storedLogin = Prefs::GetString(Key(G::kLogin));
        const std::string storedPassword =
            engine::Credentials::Get(Key(G::kCredentialPassword)).value_or(std::string());
        const bool otherCredentials =
            login != storedLogin || MessageRead::Text(message, P::kKeyPassword) != storedPassword;
        if (otherCredentials || Prefs::GetString(Key(G::kLocalName)).empty()) {
            manager->account = AccountFrom(message);
        } else {
            engine::Log::Debug("localcharacter win");
            // The kept account signs in as the reply says, so what it sends carries the token.
            if (!manager->account) manager->account = std::make_shared<Account>();
            manager->account->Authorization(login, MessageRead::Text(message, P::kKeyPassword),
                                            MessageRead::Text(message, P::kKeyToken));
            UploadLocalCharacter();
        }
    } else {
        manager->account = AccountFrom(message);
        ConnectToNewServer(*manager->currentServer);
        const std::string localName = Prefs::GetString(Key(G::kLocalName));
        const bool localSaveIsOurs = Prefs::GetString(Key(G::kLocalLogin)) == login;
        const int localMoment[6] = {manager->local_data_last_year,   manager->local_data_last_month,
                                    manager->local_data_last_day,    manager->local_data_last_hour,
                                    manager->local_data_last_minute, manager->local_data_last_second};
        for (std::size_t i = 0; i < records; ++i) {
            const Json& record = MessageRead::At(message, P::kKeyCharacters, i);
            if (localSaveIsOurs && !localName.empty() && MessageRead::Text(record, P::kKeyName) == localName &&
                CharacterRecord::LocalSaveIsLater(localMoment, record)) {
                manager->LocalCharacterLoad();
            } else {
                manager->account->AddCharacter(CharacterRecord::FromSignIn(record));
            }
        }
    }
    StoreTypedCredentials();
    OpenAccountScreen();
}

void NetworkCommunication::EventAutoConnect(const Json& message) {
    const std::string ip = MessageRead::Text(message, P::kKeyIp);
    const std::string port = MessageRead::Text(message, P::kKeyPort);
    if (!autoAuthorizationPending) {
        engine::Log::Debug("automatic sign-in reply for {}:{} without a pending re-sign-in: ignored", ip, port);
        return;
    }
    autoAuthorizationPending = false;
    engine::Log::Debug("Сработал авто коннект {}:{}", ip, port);
    SwitchTo(ip, port);
    engine::Log::Debug("NetworkCommunication переключился на другой сервер");
    Emit(P::kHello, ClientMessages::Hello());
    if (ManagerCanvas* canvas = ManagerCanvas::instance.get()) {
        canvas->StartRoutine(canvas->CharacterJoinOnline());
        SetShown(canvas->moduleWaiting, false);
    }
}

void NetworkCommunication::EventMessageError(const Json& message) {
    ManagerData* manager = ManagerData::instance.get();
    ManagerCanvas* canvas = ManagerCanvas::instance.get();
    if (MessageRead::Has(message, P::kKeyCode) && guestRegistrationPending && manager) {
        guestRegistrationPending = false;
        Prefs::SetString(Key(G::kLogin), manager->sendLogin);
        Prefs::SetString(Key(G::kLocalLogin), manager->sendLogin);
        if (!engine::Credentials::Set(Key(G::kCredentialPassword), manager->sendPassword) ||
            !engine::Credentials::Set(Key(G::kCredentialLocalPassword), manager->sendPassword))
            engine::Log::Warn("guest registration: the password could not be stored");
        Prefs::Save();
        if (!manager->account) manager->account = std::make_shared<Account>();
        manager->account->Authorization(manager->sendLogin, manager->sendPassword, manager->account->token);
        manager->flagGuestEntrace = false;
        manager->flagAuthorization = true;
        autoAuthorizationPending = true;
        if (canvas) {
            SetShown(canvas->moduleGuestRegistration, false);
            SetShown(canvas->iconGuestRegistration, false);
            canvas->StartRoutine(canvas->SendAutoAuthorization());
        }
        return;
    }

    guestRegistrationPending = false;
    if (!canvas) {
        engine::Log::Debug("no screen controller to show the server's message");
        return;
    }
    canvas->ServerError(MessageRead::Text(message, P::kKeyMsg));
    SetShown(canvas->moduleWaiting, false);
}

void NetworkCommunication::EventCreateCharacter(const Json& message) {
    ManagerData* manager = ManagerData::instance.get();
    Account* account = manager ? manager->account.get() : nullptr;
    const std::string login = MessageRead::Text(message, P::kKeyLogin);
    if (account && account->login && *account->login == login) {
        // Characters the account holds already keep their lists, wallet and clock.
        const auto kept = account->GetAllCharacters();
        account->ClearAllCharacters();
        const engine::DateTime now = engine::Clock::UtcNow();
        const std::size_t records = MessageRead::Count(message, P::kKeyCharacters);
        for (std::size_t i = 0; i < records; ++i) {
            const Json& record = MessageRead::At(message, P::kKeyCharacters, i);
            const std::string name = MessageRead::Text(record, P::kKeyName);
            std::shared_ptr<CustomComponents::Character> existing;
            for (const auto& character : *kept)
                if (character && character->name == name) {
                    existing = character;
                    break;
                }
            if (existing) {
                CharacterRecord::ApplyCreated(*existing, record);
                account->AddCharacter(existing);
                continue;
            }
            account->AddCharacter(CharacterRecord::FromCreated(record, now));
            const int moment[6] = {now.Year(), now.Month(), now.Day(), now.Hour(), now.Minute(), now.Second()};
            for (std::size_t k = 0; k < G::kNextReward.size(); ++k) Prefs::SetInt(Key(G::kNextReward[k]), moment[k]);
            Prefs::Save();
        }
    }
    OpenAccountScreen();
}

void NetworkCommunication::EmitGuestRegistration(const Json& message) {
    guestRegistrationPending = true;
    Emit(P::kRegistration, message);
}
