/*
 * Signs in, creates a character and enters as a guest from local data, using the preferences, the
 * credential store and the account in memory. LocalAuthorization relies on the sign-in fields that
 * Start restored, so it has to run after it. LocalGuestEntrace wipes the stored data and writes a
 * guest sign-in that the next start-up reads back. These two and LocalCreateCharacter end by
 * opening the account screen, while LocalCharacterLoad only adds the saved character.
 */
#include <string>

#include "engine/core/Transform.h"
#include "engine/services/Clock.h"
#include "engine/services/Log.h"
#include "engine/storage/Credentials.h"
#include "engine/storage/Prefs.h"
#include "shell/ManagerSettings.h"
#include "shell/SettingsTexts.h"
#include "state/DailyRewardClock.h"
#include "state/LocalSave.h"
#include "gamestate/ManagerData.h"
#include "ui/ManagerCanvas.h"

namespace {

using T = GameStateTexts;
using engine::Prefs;

std::string Key(std::string_view key) { return std::string(key); }

void OpenAccountScreen() {
    if (ManagerCanvas* canvas = ManagerCanvas::instance.get())
        canvas->SelectModuleMenuAccount();
    else
        engine::Log::Debug("no screen controller for the account screen");
}

}  // namespace

void ManagerData::LocalAuthorization() {
    auto signedIn = std::make_shared<CustomComponents::Account>();
    signedIn->Authorization(local_data_login, local_data_password, local_data_token);
    account = signedIn;
    account->ClearAllCharacters();

    // The stored name decides whether a local character exists; without one the account screen
    // still opens, with nothing added to the account.
    const std::string name = Prefs::GetString(Key(T::kLocalName));
    if (name.empty()) {
        engine::Log::Debug("offline sign-in: no local character");
    } else if (Prefs::GetString(Key(T::kLocalLogin)) != local_data_login) {
        // The local save belongs to another account than the stored sign-in.
        engine::Log::Debug("offline sign-in: the local character belongs to another login; not loaded");
    } else {
        account->AddCharacter(LoadLocalCharacter());
    }
    OpenAccountScreen();
}

// Adds the saved character to the account already present, without clearing its characters first
// and without the login comparison that LocalAuthorization makes.
void ManagerData::LocalCharacterLoad() {
    if (!account) account = std::make_shared<CustomComponents::Account>();
    account->AddCharacter(LoadLocalCharacter());
}

void ManagerData::LocalCreateCharacter() {
    std::string name;
    AssetName skin;
    if (ManagerCanvas* canvas = ManagerCanvas::instance.get()) {
        // If the screen or one of its parts is absent, the name or skin keeps its default and the
        // character is still created.
        if (engine::InputField* input = canvas->createCharacterInputName.get()) name = input->text();
        if (DemoCharacter* preview = canvas->createCharacterDemoCharacter.get())
            if (FleshDrop* look = preview->characterDetail.get()) skin = look->textureBody;
    }
    auto created = std::make_shared<CustomComponents::Character>(name, skin);
    created->location = std::string(T::kOfflineLocation);
    if (createdCharacter) {
        created->hair = createdCharacter->hair;
        created->beard = createdCharacter->beard;
        created->hairColor = createdCharacter->hairColor;
    }

    // One reading of the clock serves both the character and the preferences, so the two records
    // agree; separate readings could fall on either side of midnight.
    const engine::DateTime now = engine::Clock::UtcNow();
    SetDailyRewardClock(*created, now);
    StoreDailyRewardClock(now);
    Prefs::Save();

    created->SetHp(100);
    if (engine::GameObject* start = startPoint.get()) created->currentPosition = start->transform()->position();

    if (!account) account = std::make_shared<CustomComponents::Account>();
    account->AddCharacter(created);
    OpenAccountScreen();
}

void ManagerData::LocalGuestEntrace() {
    // Has to come before the writes below, which it would otherwise erase.
    Prefs::DeleteAll();
    // The secrets have their own store and are removed there one by one; a failed removal is
    // logged and the guest entry goes on.
    for (std::string_view secret : {T::kCredentialPassword, T::kCredentialLocalPassword, T::kCredentialLocalToken})
        if (!engine::Credentials::Delete(Key(secret)))
            engine::Log::Warn("guest entry: the credential {} could not be removed", secret);

    auto guest = std::make_shared<CustomComponents::Account>();
    guest->Authorization(std::string(T::kGuestLogin), guestSecret, guestSecret);
    guest->ClearAllCharacters();
    account = guest;

    // Taken from the live settings because the stored language has just been deleted; ru is used
    // when there are no settings.
    const Language language = ManagerSettings::instance ? ManagerSettings::instance->language : Language::ru;
    Prefs::SetString(Key(T::kLicense), std::string(T::kTrue));
    Prefs::SetString(Key(SettingsTexts::kSettingsLanguage), EnumText(language));
    Prefs::SetString(Key(T::kLogin), std::string(T::kGuestLogin));
    if (!engine::Credentials::Set(Key(T::kCredentialPassword), guestSecret))
        engine::Log::Warn("guest entry: the guest password could not be stored");
    // The server held in memory outlives the wipe and is stored again, so the next start-up can
    // find its address. Without one, the values of a default Server are written.
    const Server server = currentServer ? *currentServer : Server();
    Prefs::SetString(Key(T::kServerIp), server.ip);
    Prefs::SetString(Key(T::kServerPort), server.port);
    Prefs::SetString(Key(T::kServerCity), server.city);
    Prefs::Save();

    OpenAccountScreen();
    flagGuestEntrace = true;
}

void ManagerData::LocalRegistration() {}
