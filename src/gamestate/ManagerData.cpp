/*
 * Restores the client's state from the preferences and the credential store when the component
 * starts, then runs the clock that counts while no character is in the world. Start publishes the
 * object through its own handle and those of its interfaces, and a stored server address arms
 * isConnection and delayConnection. MenuClock counts that delay down over later frames and then
 * asks for the connection. While the licence is not accepted, Start ends before it applies the
 * stored language.
 */
#include "gamestate/ManagerData.h"

#include "engine/services/Clock.h"
#include "engine/services/Log.h"
#include "engine/storage/Credentials.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "net/NetworkCommunication.h"
#include "shell/ManagerSettings.h"
#include "shell/SettingsTexts.h"
#include "ui/ManagerCanvas.h"

namespace {

using T = GameStateTexts;
using engine::Prefs;

std::string Key(std::string_view key) { return std::string(key); }

}  // namespace

void ManagerData::Start() {
    currentDay = engine::Clock::UtcNow().DayOfYear();
    LoadAllSpawnPoints();

    // A stored day later in the year, such as 365 read on day 1, matches neither branch, so both
    // counters keep the values they had before Start, 0 by default.
    const int storedDay = Prefs::GetInt(Key(T::kCurrentDay));
    if (storedDay < currentDay) {
        currentDayRewardTake = 0;
        currentDayPlayTime = 0;
    } else if (storedDay == currentDay) {
        currentDayPlayTime = Prefs::GetFloat(Key(T::kCurrentDayPlayTime));
        currentDayRewardTake = Prefs::GetInt(Key(T::kCurrentDayRewardTake));
    }

    instance = this;
    SessionState::instance = this;
    MenuState::instance = this;
    PlayerSession::instance = this;
    CreatureLists::instance = this;
    LookTextures::instance = this;
    QuestMarkers::instance = this;
    ProgressBook::instance = this;
    WorldScreensState::instance = this;
    SaleViewState::instance = this;
    QuestJournal::instance = this;

    local_data_login = Prefs::GetString(Key(T::kLogin));
    local_data_password = engine::Credentials::Get(Key(T::kCredentialPassword)).value_or(std::string());

    // The pointers follow the key order of kLocalLastDate, year down to second. That table may
    // hold at most six keys, or the loop runs past this array.
    int* last[6] = {&local_data_last_year, &local_data_last_month,  &local_data_last_day,
                    &local_data_last_hour, &local_data_last_minute, &local_data_last_second};
    for (size_t i = 0; i < T::kLocalLastDate.size(); ++i) *last[i] = Prefs::GetInt(Key(T::kLocalLastDate[i]));

    if (!currentServer) currentServer = std::make_shared<Server>();
    currentServer->ip = Prefs::GetString(Key(T::kServerIp));
    currentServer->port = Prefs::GetString(Key(T::kServerPort));
    currentServer->city = Prefs::GetString(Key(T::kServerCity));
    currentServer->status = std::string(T::kServerOnline);
    // An address of four characters or fewer counts as none stored, and no connection is
    // scheduled.
    if (currentServer->ip.size() > 4) {
        delayConnection = 1;
        isConnection = true;
    }

    if (Prefs::GetString(Key(T::kLicense)) == T::kTrue) {
        flagLicenseAgreement = true;
    } else {
        if (ManagerCanvas* canvas = ManagerCanvas::instance.get())
            canvas->ShowSystemSelectLanguage();
        else
            engine::Log::Debug("start-up: no screen controller for the language screen");
        if (!flagLicenseAgreement) return;
    }

    const std::string language = Prefs::GetString(Key(SettingsTexts::kSettingsLanguage));
    ManagerSettings* settings = ManagerSettings::instance.get();
    if (!settings) return;
    if (language == T::kLanguageRu)
        settings->SelectLanguageRU();
    else if (language == T::kLanguageEn)
        settings->SelectLanguageEN();
}

void ManagerData::Update() {
    if (isGame) {
        GameTick();
        return;
    }
    MenuClock();
}

void ManagerData::MenuClock() {
    const float dt = engine::Time::deltaTime();
    if (isConnection) {
        delayConnection -= dt;
        if (delayConnection < 0) {
            // Cleared before the attempt, so that one arming gives one connect. The test is
            // strict: from 1 with frames of 0.25 s, the fourth frame reaches 0 and the fifth
            // connects.
            isConnection = false;
            if (NetworkCommunication* connection = NetworkCommunication::instance.get())
                connection->ConnectToNewServer(*currentServer);
            else
                engine::Log::Debug("no connection component to reach the stored server");
        }
    }
    if (coldown_server_iteration > 0) coldown_server_iteration -= dt;
}
