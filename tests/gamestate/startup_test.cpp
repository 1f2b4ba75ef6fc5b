/*
 * Covers what the managers do as they start from stored preferences, credentials and the clock,
 * and the countdowns that follow. Tests write the stored values first, because Start() reads them,
 * then inspect data(), the shown screens and link->switches, which collects the addresses of the
 * connects made. A stored server does not connect at once: isConnection marks it as pending for
 * about a second of menu time. Entering the world through isGame halts both that wait and the
 * sign-in cool-down.
 */
#include <string>

#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "engine/storage/Credentials.h"
#include "engine/storage/Prefs.h"
#include "shell/ManagerSettings.h"
#include "gamestate/ManagerController.h"

using engine::Prefs;

namespace {

constexpr const char* kMenuLanguage = "UI/canvasMenu/moduleSystemLanguage";
// Contains the ip and port that the connect test stores, so they must change together.
constexpr const char* kAddress = "ws://127.0.10.7:3000/socket.io/?EIO=4&transport=websocket";

// Has to come before Start(); without it start-up shows the language screen and ignores the stored
// language.
void AcceptTerms() { Prefs::SetString("local_data_license", "true"); }

}  // namespace

TEST_F(GameSceneTest, FirstStartWithNoPreferencesOpensTheLanguageScreenAndSchedulesNothing) {
    Prefs::SetString("settings_language", "en");  // stored without the terms accepted: not applied
    Start();

    EXPECT_EQ(ManagerData::instance.get(), &data());
    EXPECT_EQ(data().currentDay, DefaultNow().DayOfYear());
    EXPECT_EQ(data().currentDayPlayTime, 0);
    EXPECT_EQ(data().currentDayRewardTake, 0);
    EXPECT_FALSE(data().isConnection);
    EXPECT_FALSE(data().flagLicenseAgreement);
    EXPECT_TRUE(Shown(kMenuLanguage));
    EXPECT_FALSE(Shown("UI/canvasMenu/moduleAuthorization/panelGameName"));
    EXPECT_FALSE(Shown("UI/canvasMenu/moduleAuthorization/panelAuthorization"));
    EXPECT_EQ(ManagerSettings::instance->language, Language::ru);
    EXPECT_EQ(data().local_data_login, "");
    EXPECT_EQ(data().local_data_password, "");
    EXPECT_EQ(data().currentServer->status, "online");

    // Three seconds is well past the one-second connect delay, so an empty list means that nothing
    // was scheduled.
    RunFor(3);
    EXPECT_TRUE(link->switches.empty());
}

TEST_F(GameSceneTest, StartUpRestoresTheStoredSignInAndSaveTime) {
    AcceptTerms();
    Prefs::SetString("login", "walker@mail.ru");
    ASSERT_TRUE(engine::Credentials::Set("password", "s3cret"));
    // The six numbers all differ, so a value restored into the wrong field fails. The stamp, keys
    // and restored arrays share one order, which the loops rely on.
    const int stamp[6] = {2025, 12, 31, 23, 59, 58};
    const char* keys[6] = {"local_data_last_date_year",  "local_data_last_date_month", "local_data_last_date_day",
                           "local_data_last_date_hour",  "local_data_last_date_minute",
                           "local_data_last_date_second"};
    for (int i = 0; i < 6; ++i) Prefs::SetInt(keys[i], stamp[i]);
    Start();

    EXPECT_EQ(data().local_data_login, "walker@mail.ru");
    EXPECT_EQ(data().local_data_password, "s3cret");
    EXPECT_EQ(data().local_data_token, std::nullopt);
    const int restored[6] = {data().local_data_last_year,   data().local_data_last_month,
                             data().local_data_last_day,    data().local_data_last_hour,
                             data().local_data_last_minute, data().local_data_last_second};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(restored[i], stamp[i]) << keys[i];
    EXPECT_FALSE(Shown(kMenuLanguage));
    EXPECT_TRUE(data().flagLicenseAgreement);
}

struct DayCase {
    const char* name;
    int today;  // day of the year of the clock
    int storedDay;
    bool restored;
};

class DayCounters : public GameSceneTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(DayCounters, RestoreOnlyTodaysCounters) {
    const DayCase& c = GetParam();
    // Day numbers start at 1 for 1 January, so day 73 is 72 days later, 14 March. The clock must
    // be set before Start(), which compares it with the stored day.
    clock->Set(engine::DateTime::FromParts(2026, 1, 1)->AddDays(c.today - 1));
    Prefs::SetInt("local_data_current_day", c.storedDay);
    Prefs::SetFloat("local_data_current_day_play_time", 1234.5f);
    Prefs::SetInt("local_data_current_day_reward_take", 3);
    Start();

    EXPECT_EQ(data().currentDay, c.today);
    EXPECT_EQ(data().currentDayPlayTime, c.restored ? 1234.5f : 0.0f);
    EXPECT_EQ(data().currentDayRewardTake, c.restored ? 3 : 0);
}

// The stored day has to equal today: NewYear shows that a larger one, 365 against 1, is dropped
// too. Missing uses 0, which no real day has.
INSTANTIATE_TEST_SUITE_P(StoredDay, DayCounters,
                         ::testing::Values(DayCase{"SameDay", 73, 73, true}, DayCase{"Yesterday", 73, 72, false},
                                           DayCase{"NewYear", 1, 365, false}, DayCase{"Missing", 73, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameSceneTest, StoredServerOfFiveCharactersIsConnectedAboutOneSecondAfterStartUp) {
    AcceptTerms();
    Prefs::SetString("server_ip", "127.0.10.7");
    Prefs::SetString("server_port", "3000");
    Prefs::SetString("server_city", "Riga");
    Start();
    EXPECT_TRUE(data().isConnection);
    EXPECT_EQ(data().currentServer->city, "Riga");

    // 0.95 s is just short of the delay and 1.05 s just past it. The flag drops once the connect
    // is made, and the two further seconds show that it is not repeated.
    RunFor(0.95f);
    EXPECT_TRUE(link->switches.empty());
    RunFor(0.1f);
    ASSERT_EQ(link->switches.size(), 1u);
    EXPECT_EQ(link->switches[0], kAddress);
    EXPECT_FALSE(data().isConnection);
    RunFor(2);
    EXPECT_EQ(link->switches.size(), 1u);
}

TEST_F(GameSceneTest, StoredServerIpLengthDecidesTheConnect) {
    struct Case {
        const char* ip;
        bool connects;
    };
    // Five characters are enough and four are not. The terms are not accepted here, so the connect
    // does not depend on them. The list is emptied for each case, or the counts of earlier starts
    // would add up.
    for (const Case& c : {Case{"1.2.3", true}, Case{"1234", false}, Case{"", false}}) {
        SCOPED_TRACE(c.ip);
        link->switches.clear();
        Prefs::SetString("server_ip", c.ip);
        Prefs::SetString("server_port", "80");
        Start();
        RunFor(1.5f);
        EXPECT_EQ(link->switches.size(), c.connects ? 1u : 0u);
    }
}

struct LanguageCase {
    const char* stored;
    Language expected;  // the settings start at `de` so that an applied choice shows
};

class StoredLanguage : public GameSceneTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(StoredLanguage, OnlyRussianAndEnglishAreAppliedAtStartUp) {
    AcceptTerms();
    Prefs::SetString("settings_language", GetParam().stored);
    Start(false);
    // Set between the build and the first frame: the settings object exists by now, but the stored
    // choice has yet to be applied.
    ManagerSettings::instance->language = Language::de;
    Frame();
    EXPECT_EQ(ManagerSettings::instance->language, GetParam().expected);
    // A choice that is not applied, such as pt, still stays stored.
    EXPECT_EQ(Prefs::GetString("settings_language"), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Languages, StoredLanguage,
                         ::testing::Values(LanguageCase{"ru", Language::ru}, LanguageCase{"en", Language::en},
                                           LanguageCase{"pt", Language::de}, LanguageCase{"", Language::de}),
                         [](const auto& info) {
                             // A test name cannot be empty, so the case with no language needs a
                             // word of its own.
                             const std::string stored = info.param.stored;
                             return stored.empty() ? std::string("none") : stored;
                         });

TEST_F(GameSceneTest, SignInCoolDownCountsDownInTheMenuAndFreezesInTheWorld) {
    Start();
    data().coldown_server_iteration = 2;
    RunFor(0.5f);
    EXPECT_NEAR(data().coldown_server_iteration, 1.5f, 1e-3f);

    // Two seconds would use up the remaining 1.5, so an unchanged value proves the freeze.
    data().isGame = true;
    RunFor(2);
    EXPECT_NEAR(data().coldown_server_iteration, 1.5f, 1e-3f);
}

TEST_F(GameSceneTest, PendingConnectStaysFrozenInTheWorld) {
    Prefs::SetString("server_ip", "127.0.10.7");
    Prefs::SetString("server_port", "3000");
    Start();
    // Set before the delay runs out, so the connect is held as pending and not dropped.
    data().isGame = true;
    RunFor(3);
    EXPECT_TRUE(link->switches.empty());
    EXPECT_TRUE(data().isConnection);
}

TEST_F(GameSceneTest, ConstructionDefaultsAndTheController) {
    Start();
    EXPECT_EQ(data().delayConnection, 1);
    EXPECT_EQ(data().checkedSymbols, "0123456789@qwertyuiopasdfghjklzxcvbnmQWERTYUIOPASDFGHJKLZXCVBNM.");
    EXPECT_TRUE(data().allServers && data().allServers->empty());
    EXPECT_TRUE(data().account && data().account->GetAllCharacters()->empty());
    EXPECT_TRUE(data().selectPoint);
    EXPECT_EQ(ManagerData::questColorSilver, engine::Color(0.78f, 0.78f, 0.78f, 1));
    EXPECT_EQ(ManagerData::questColorOrange, engine::Color(1, 0.78f, 0.04f, 1));
    EXPECT_TRUE(ManagerController::instance);

    // Both instances become empty once the scene is destroyed.
    scene.reset();
    EXPECT_FALSE(ManagerData::instance);
    EXPECT_FALSE(ManagerController::instance);
}
