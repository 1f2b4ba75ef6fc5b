/*
 * Handles the server's replies to sign-in, guest registration and character creation, and brings
 * the SessionState account, the stored login and the screens into line with them.
 * EventAuthorization decides between the server's character records and the local save. Two flags
 * tie separate messages together: EmitGuestRegistration sets guestRegistrationPending, which lets
 * EventMessageError take a message with a code as acceptance. That in turn sets
 * autoAuthorizationPending, without which EventAutoConnect refuses to switch servers.
 */
#include <array>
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
#include "net/SessionScreens.h"
#include "net/SessionState.h"
#include "state/DailyRewardClock.h"
#include "state/GameStateTexts.h"

namespace {

using P = ProtocolTexts;
using G = GameStateTexts;
using Json = NetworkCommunication::Json;
using CustomComponents::Account;
using engine::Prefs;

std::string Key(std::string_view key) { return std::string(key); }

// Builds a new account object; a caller that assigns it drops the old account along with the
// characters held there.
std::shared_ptr<Account> AccountFrom(const Json& reply) {
    auto account = std::make_shared<Account>();
    account->Authorization(MessageRead::Text(reply, P::kKeyLogin), MessageRead::Text(reply, P::kKeyPassword),
                           MessageRead::Text(reply, P::kKeyToken));
    return account;
}

// Does nothing when the object is absent, so callers can pass a screen's pointer untested.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

void OpenAccountScreen() {
    if (SessionScreens* screens = SessionScreens::instance.get()) {
        // The request it waited for is answered.
        if (engine::GameObject* waiting = screens->ModuleWaiting()) waiting->SetActive(false);
        screens->SelectModuleMenuAccount();
    } else {
        engine::Log::Debug("no screen controller for the account screen");
    }
}

// A missing field reads as empty text, which for the login means that nothing was typed.
std::string InputText(const engine::InputField* field) {
    return field ? field->text() : std::string();
}

}  // namespace

// The login goes to Prefs and the password to the credential store. A failed password write only
// logs a warning, and the login is saved all the same.
void NetworkCommunication::StoreTypedCredentials() {
    const SessionScreens* screens = SessionScreens::instance.get();
    if (!screens) return;
    const std::string login = InputText(screens->MenuInputLogin());
    if (login.empty()) return;  // nothing was typed: what is stored stays
    Prefs::SetString(Key(G::kLogin), login);
    if (!engine::Credentials::Set(Key(G::kCredentialPassword), InputText(screens->MenuInputPassword())))
        engine::Log::Warn("sign-in: the password could not be stored");
    Prefs::Save();
}

// Sends the account's first character to the server as a new one. It does so only when connected,
// outside a guest session and with an account present. The caller must have checked that
// SessionState exists, as it is used here without a test.
void NetworkCommunication::UploadLocalCharacter() {
    SessionState* manager = SessionState::instance.get();
    if (!manager->ServerConnected() || manager->FlagGuestEntrace() || !manager->Account()) return;
    const auto& characters = *manager->Account()->GetAllCharacters();
    if (characters.empty() || !characters.front()) return;
    engine::Vector3 position;
    engine::Quaternion rotation = engine::Quaternion::identity();
    // Without a start point the character is sent with the default position and the identity
    // rotation.
    if (engine::GameObject* start = manager->StartPoint()) {
        position = start->transform()->position();
        rotation = start->transform()->rotation();
    }
    Emit(P::kCreateCharacter,
         ClientMessages::CreateCharacter(*manager->Account(), *characters.front(), position, rotation));
}

// A reply with the "auto" key belongs to the re-sign-in and goes to EventAutoConnect. Otherwise
// the reply's character count decides: with none, the local character may be uploaded; with some,
// the account is rebuilt from the records and the local save.
void NetworkCommunication::EventAuthorization(const Json& message) {
    if (MessageRead::Has(message, P::kKeyAuto)) {
        EventAutoConnect(message);
        return;
    }
    SessionState* manager = SessionState::instance.get();
    if (!manager) {
        engine::Log::Debug("sign-in reply without a game state: ignored");
        return;
    }
    // ConnectToNewServer is given the dereferenced record below, so one must exist even if no
    // server was chosen.
    if (!manager->CurrentServer()) manager->CurrentServer() = std::make_shared<Server>();
    manager->FlagAuthorization() = true;

    const std::string login = MessageRead::Text(message, P::kKeyLogin);
    const std::size_t records = MessageRead::Count(message, P::kKeyCharacters);
    if (records == 0) {
        ConnectToNewServer(*manager->CurrentServer());
        const std::string storedLogin = Prefs::GetString(Key(G::kLogin));
        const std::string storedPassword =
            engine::Credentials::Get(Key(G::kCredentialPassword)).value_or(std::string());
        // Compares the reply with the last stored sign-in. If either login or password differs,
        // the local character is not uploaded to this account.
        const bool otherCredentials =
            login != storedLogin || MessageRead::Text(message, P::kKeyPassword) != storedPassword;
        // An empty local name counts as having no local character, so the account is then built
        // from the reply alone.
        if (otherCredentials || Prefs::GetString(Key(G::kLocalName)).empty()) {
            manager->Account() = AccountFrom(message);
        } else {
            engine::Log::Debug("localcharacter win");
            // The kept account signs in as the reply says, so what it sends carries the token.
            if (!manager->Account()) manager->Account() = std::make_shared<Account>();
            manager->Account()->Authorization(login, MessageRead::Text(message, P::kKeyPassword),
                                            MessageRead::Text(message, P::kKeyToken));
            UploadLocalCharacter();
        }
    } else {
        manager->Account() = AccountFrom(message);
        ConnectToNewServer(*manager->CurrentServer());
        const std::string localName = Prefs::GetString(Key(G::kLocalName));
        // The local save has its own login key, apart from the last sign-in, so a save made under
        // another login is not taken for this account's.
        const bool localSaveIsOurs = Prefs::GetString(Key(G::kLocalLogin)) == login;
        const std::array<int, 6> localMoment = manager->LocalDataLastDate();
        for (std::size_t i = 0; i < records; ++i) {
            const Json& record = MessageRead::At(message, P::kKeyCharacters, i);
            // The local save wins only if its login and name match and its moment is later than
            // the record's. The empty-name test keeps a record without a name from matching an
            // absent save.
            if (localSaveIsOurs && !localName.empty() && MessageRead::Text(record, P::kKeyName) == localName &&
                CharacterRecord::LocalSaveIsLater(localMoment, record)) {
                manager->LocalCharacterLoad();
            } else {
                manager->Account()->AddCharacter(CharacterRecord::FromSignIn(record));
            }
        }
    }
    // Has to come after the comparison with the stored login and password above; stored earlier,
    // the typed values would be compared instead of the previous ones.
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
    // Cleared before the switch, so one pending re-sign-in accepts one reply and a repeat is
    // ignored.
    autoAuthorizationPending = false;
    engine::Log::Debug("Сработал авто коннект {}:{}", ip, port);
    // The switch comes first so that the hello goes out on the new connection rather than the old
    // one.
    SwitchTo(ip, port);
    engine::Log::Debug("NetworkCommunication переключился на другой сервер");
    Emit(P::kHello, ClientMessages::Hello());
    if (SessionScreens* screens = SessionScreens::instance.get()) {
        screens->StartCharacterJoinOnline();
        SetShown(screens->ModuleWaiting(), false);
    }
}

// Has two outcomes. A message with a code during a pending guest registration means acceptance:
// the guest becomes a signed-in account and the re-sign-in starts. In other cases the text is
// shown as an error.
void NetworkCommunication::EventMessageError(const Json& message) {
    SessionState* manager = SessionState::instance.get();
    SessionScreens* screens = SessionScreens::instance.get();
    if (MessageRead::Has(message, P::kKeyCode) && guestRegistrationPending && manager) {
        guestRegistrationPending = false;
        // Stored as both the last login and the local save's login, so that EventAuthorization
        // later recognises the save as this account's.
        Prefs::SetString(Key(G::kLogin), manager->SendLogin());
        Prefs::SetString(Key(G::kLocalLogin), manager->SendLogin());
        if (!engine::Credentials::Set(Key(G::kCredentialPassword), manager->SendPassword()) ||
            !engine::Credentials::Set(Key(G::kCredentialLocalPassword), manager->SendPassword()))
            engine::Log::Warn("guest registration: the password could not be stored");
        Prefs::Save();
        if (!manager->Account()) manager->Account() = std::make_shared<Account>();
        // The account keeps the token it has, as none is read from this message.
        manager->Account()->Authorization(manager->SendLogin(), manager->SendPassword(), manager->Account()->token);
        // Lifts the guest bar in UploadLocalCharacter.
        manager->FlagGuestEntrace() = false;
        manager->FlagAuthorization() = true;
        // Set before the screens start the re-sign-in, so its reply finds the flag up.
        autoAuthorizationPending = true;
        if (screens) {
            SetShown(screens->ModuleGuestRegistration(), false);
            SetShown(screens->IconGuestRegistration(), false);
            screens->StartSendAutoAuthorization();
        }
        return;
    }

    // Ends the pending registration, so that a later message with a code is not mistaken for its
    // acceptance.
    guestRegistrationPending = false;
    if (!screens) {
        engine::Log::Debug("no screen controller to show the server's message");
        return;
    }
    screens->ServerError(MessageRead::Text(message, P::kKeyMsg));
    SetShown(screens->ModuleWaiting(), false);
}

// Rebuilds the account's character list from the reply if the logins match. With another login or
// no account the list stays as it is, but the account screen still opens.
void NetworkCommunication::EventCreateCharacter(const Json& message) {
    SessionState* manager = SessionState::instance.get();
    Account* account = manager ? manager->Account().get() : nullptr;
    const std::string login = MessageRead::Text(message, P::kKeyLogin);
    if (account && account->login && *account->login == login) {
        // Characters the account holds already keep their lists, wallet and clock.
        const auto kept = account->GetAllCharacters();
        account->ClearAllCharacters();
        // Read once, so new characters from the same reply share one moment with the stored reward
        // clock.
        const engine::DateTime now = engine::Clock::UtcNow();
        const std::size_t records = MessageRead::Count(message, P::kKeyCharacters);
        for (std::size_t i = 0; i < records; ++i) {
            const Json& record = MessageRead::At(message, P::kKeyCharacters, i);
            const std::string name = MessageRead::Text(record, P::kKeyName);
            std::shared_ptr<CustomComponents::Character> existing;
            // Matched by name, first hit wins. The same object is updated and added again, so
            // other holders of its pointer see the change.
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
            // Reached only for a name the account did not hold; known characters leave the stored
            // reward clock alone.
            account->AddCharacter(CharacterRecord::FromCreated(record, now));
            StoreDailyRewardClock(now);
            Prefs::Save();
        }
    }
    OpenAccountScreen();
}

void NetworkCommunication::EmitGuestRegistration(const Json& message) {
    // Raised before sending, so the answer cannot arrive ahead of it.
    guestRegistrationPending = true;
    Emit(P::kRegistration, message);
}
