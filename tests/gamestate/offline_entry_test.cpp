/*
 * Exercises sign-in, character creation, guest entry and registration done locally, without a
 * server. A test seeds the preference and credential stores, calls Start(), then one of the Local
 * methods, and reads data().account, the stores and the visible screen. The stores are the shared
 * state: sign-in reads a save from them, creation writes the reward clock to them, and guest entry
 * clears and rewrites them. The expected outcome of a sign-in is a new account object and the
 * account screen, even when the save is damaged or belongs to someone else.
 */
#include <algorithm>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "engine/core/Transform.h"
#include "engine/storage/Credentials.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/ManagerSettings.h"

using engine::Prefs;

namespace {

constexpr const char* kAccountScreen = "UI/canvasMenu/moduleMenuAccount";

// A local save of one character for the stored login "walker".
void SeedLocalSave(const std::string& owner = "walker") {
    Prefs::SetString("local_data_license", "true");
    Prefs::SetString("login", "walker");
    // The owner of the save is stored apart from the login above, so passing another owner gives a
    // save that the sign-in has to pass over.
    Prefs::SetString("local_data_login", owner);
    Prefs::SetString("local_data_name", "Hunter");
    Prefs::SetString("local_data_skin", "texture_skin_02");
    Prefs::SetString("local_data_location", "map_04");
    Prefs::SetInt("local_data_hair", 3);
    Prefs::SetInt("local_data_beard", 2);
    Prefs::SetInt("local_data_hair_color", 1);
    Prefs::SetInt("local_data_rubies", 9);
    Prefs::SetInt("local_data_gold", 8);
    Prefs::SetInt("local_data_silver", 7);
    Prefs::SetInt("local_data_bronze", 6);
    Prefs::SetInt("local_data_buyedVault", 2);
    Prefs::SetInt("next_reward_year", 2026);
    Prefs::SetInt("next_reward_second", 44);
    // Health and coordinates are stored as text and parsed on loading, which lets tests put in
    // fractions, signs and unparsable values.
    Prefs::SetString("local_data_currentHealth", "40");
    Prefs::SetString("local_data_posx", "10");
    Prefs::SetString("local_data_posy", "2");
    Prefs::SetString("local_data_posz", "-5");
    // Same numbers as the position, so a loader that took them for angles would show up as a
    // rotation other than zero.
    Prefs::SetString("local_data_rotx", "10");
    Prefs::SetString("local_data_roty", "2");
    Prefs::SetString("local_data_rotz", "-5");
    // The lists carry a comma after their last entry too: "4,17," has to load as two numbers,
    // without an empty third.
    Prefs::SetString("local_data_questsActive", "100,");
    Prefs::SetString("local_data_achivementDone", "4,17,");
    Prefs::SetString("local_data_purchase", "gold_1,");
}

// Collects the key names without their values. Being a set, two snapshots compare equal whatever
// order the store lists them in.
std::set<std::string> PreferenceKeys() {
    std::set<std::string> keys;
    for (const engine::PrefEntry& e : Prefs::Store().List()) keys.insert(e.key);
    return keys;
}

}  // namespace

TEST_F(GameSceneTest, OfflineSignInWithoutLocalSaveOpensAnEmptyAccount) {
    Prefs::SetString("local_data_license", "true");
    Prefs::SetString("login", "walker");
    // The password is kept in the credential store, not in the preferences, and the sign-in has to
    // bring both sources together in one account.
    ASSERT_TRUE(engine::Credentials::Set("password", "s3cret"));
    Start();
    // Kept for comparison: the sign-in must put a new account in place rather than refill the one
    // made at start.
    const auto before = data().account;

    data().LocalAuthorization();
    EXPECT_NE(data().account, before);
    EXPECT_EQ(data().account->login, "walker");
    EXPECT_EQ(data().account->password, "s3cret");
    // The token is expected to be absent, which differs from being an empty string.
    EXPECT_EQ(data().account->token, std::nullopt);
    EXPECT_TRUE(data().account->GetAllCharacters()->empty());
    EXPECT_TRUE(Shown(kAccountScreen));
    EXPECT_FALSE(Shown("UI/canvasMenu/moduleAuthorization"));
}

TEST_F(GameSceneTest, OfflineSignInLoadsTheLocalCharacter) {
    SeedLocalSave();
    Start();
    data().LocalAuthorization();

    ASSERT_EQ(data().account->GetAllCharacters()->size(), 1u);
    const auto& c = *data().account->GetAllCharacters()->front();
    EXPECT_EQ(c.name, "Hunter");
    EXPECT_EQ(c.skin, "texture_skin_02");
    EXPECT_EQ(c.location, "map_04");
    EXPECT_EQ(c.hair, 3);
    EXPECT_EQ(c.beard, 2);
    EXPECT_EQ(c.hairColor, 1);
    EXPECT_EQ(c.coinRubies, 9);
    EXPECT_EQ(c.coinBronze, 6);
    EXPECT_EQ(c.buyedVault, 2);
    EXPECT_EQ(c.lastDailyRewardYear, 2026);
    EXPECT_EQ(c.lastDailyRewardSecond, 44);
    EXPECT_EQ(c.activeQuests, std::vector<std::string>{"100"});
    EXPECT_EQ(c.achivementDone, (std::vector<int>{4, 17}));
    EXPECT_TRUE(c.purchase.empty()) << "an offline character has no purchases";
    // The save says 40, which is added to a full 100 and cut back to 100.
    EXPECT_EQ(c.currentHp, 100);
    EXPECT_TRUE(Shown(kAccountScreen));
    EXPECT_EQ(Object("UI/canvasMenu/moduleMenuAccount/panelSelectCharacter/slot0/label")
                  ->GetComponent<engine::Text>()
                  ->text,
              "Hunter");
}

// The report stores the proxy's world position under the rotation keys; the loaders keep the
// character's rotation at (0, 0, 0) instead of taking a position for Euler angles.
TEST_F(GameSceneTest, LocalCharacterKeepsItsPositionAndANeutralRotation) {
    SeedLocalSave();
    Start();
    data().LocalAuthorization();
    const auto& c = *data().account->GetAllCharacters()->front();
    EXPECT_EQ(c.currentPosition, engine::Vector3(10, 2, -5));
    EXPECT_EQ(c.currentRotation, engine::Vector3(0, 0, 0));

    // The second loader reads the same save but appends to the current account, so there are now
    // two characters and back() is the one it made.
    data().LocalCharacterLoad();
    ASSERT_EQ(data().account->GetAllCharacters()->size(), 2u);
    EXPECT_EQ(data().account->GetAllCharacters()->back()->currentRotation, engine::Vector3(0, 0, 0));
}

TEST_F(GameSceneTest, StoredHealthIsAddedToFullHealth) {
    struct Case {
        const char* stored;
        float expected;
    };
    SeedLocalSave();
    Start();
    // The result is 100 plus the stored number, cut at 100: -30 gives 70, -0.5 gives 99.5, and 40
    // would give 140 but ends at 100. Text that does not parse, the empty string included, counts
    // as zero.
    for (const Case& c : {Case{"40", 100}, Case{"0", 100}, Case{"-30", 70}, Case{"57.5", 100}, Case{"-0.5", 99.5f},
                          Case{"not a number", 100}, Case{"", 100}}) {
        SCOPED_TRACE(c.stored);
        Prefs::SetString("local_data_currentHealth", c.stored);
        // Signing in again on each pass must replace the character of the pass before, hence the
        // size of one below.
        data().LocalAuthorization();
        ASSERT_EQ(data().account->GetAllCharacters()->size(), 1u);
        EXPECT_FLOAT_EQ(data().account->GetAllCharacters()->front()->currentHp, c.expected);
    }
}

TEST_F(GameSceneTest, BadNumbersInTheLocalSaveStillOpenTheAccountScreen) {
    SeedLocalSave();
    // A decimal comma makes the whole number invalid: x becomes 0, not 1, while y and z are still
    // read.
    Prefs::SetString("local_data_posx", "1,5");
    // Reading stops at "x": the 4 before it is kept and the 5 after it is lost.
    Prefs::SetString("local_data_achivementDone", "4,x,5,");
    Prefs::SetString("local_data_dailyRewardDone", "2,3,");
    Start();
    data().LocalAuthorization();
    ASSERT_EQ(data().account->GetAllCharacters()->size(), 1u);
    const auto& c = *data().account->GetAllCharacters()->front();
    EXPECT_EQ(c.currentPosition, engine::Vector3(0, 2, -5));
    EXPECT_EQ(c.achivementDone, std::vector<int>{4}) << "the failing list keeps what it read";
    EXPECT_EQ(c.dailyRewardDone, (std::vector<int>{2, 3})) << "the lists after it are still read";
    EXPECT_TRUE(Shown(kAccountScreen));
}

TEST_F(GameSceneTest, OfflineSignInIgnoresALocalSaveOfAnotherLogin) {
    SeedLocalSave("somebody_else");
    Start();
    data().LocalAuthorization();
    EXPECT_EQ(data().account->login, "walker");
    EXPECT_TRUE(data().account->GetAllCharacters()->empty());
    EXPECT_TRUE(Shown(kAccountScreen));
}

TEST_F(GameSceneTest, OfflineCreationMakesAFreshCharacterAtTheStartPoint) {
    Start();
    // Both values differ from zero, so the test shows that the position is taken over from the
    // start point and its 90 degree turn is not.
    data().startPoint->transform()->SetPosition({3, 1, 7});
    data().startPoint->transform()->SetEulerAngles({0, 90, 0});
    // The new character is put together from three places: hair, beard and hair colour from
    // createdCharacter, the name from the input field, and the skin from the demo character's body
    // texture. They have to be filled before the call.
    data().createdCharacter->hair = 4;
    data().createdCharacter->beard = 1;
    data().createdCharacter->hairColor = 2;
    canvas().createCharacterInputName->SetText("Newcomer");
    canvas().createCharacterDemoCharacter->characterDetail->textureBody = "texture_skin_03";

    data().LocalCreateCharacter();
    ASSERT_EQ(data().account->GetAllCharacters()->size(), 1u);
    const auto& c = *data().account->GetAllCharacters()->front();
    EXPECT_EQ(c.name, "Newcomer");
    EXPECT_EQ(c.skin, "texture_skin_03");
    EXPECT_EQ(c.location, "map_06");
    EXPECT_EQ(c.hair, 4);
    EXPECT_EQ(c.beard, 1);
    EXPECT_EQ(c.hairColor, 2);
    EXPECT_EQ(c.currentHp, 100);
    EXPECT_EQ(c.maxHp, 100);
    EXPECT_EQ(c.currentPosition, engine::Vector3(3, 1, 7));
    EXPECT_EQ(c.currentRotation, engine::Vector3(0, 0, 0));
    EXPECT_TRUE(c.inventoryMain->empty());
    EXPECT_TRUE(c.inventoryMail->empty());
    EXPECT_TRUE(c.activeQuests.empty());
    // This test does not set the time itself, so these numbers have to agree with the clock its
    // fixture provides.
    const int now[6] = {2026, 3, 14, 15, 9, 26};
    const int clock[6] = {c.lastDailyRewardYear, c.lastDailyRewardMonth,  c.lastDailyRewardDay,
                          c.lastDailyRewardHour, c.lastDailyRewardMinute, c.lastDailyRewardSecond};
    const char* keys[6] = {"next_reward_year", "next_reward_month",  "next_reward_day",
                           "next_reward_hour", "next_reward_minute", "next_reward_second"};
    // Each part of the time must be both in the character and under its preference key; the key
    // name in the message tells which part failed.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(clock[i], now[i]) << keys[i];
        EXPECT_EQ(Prefs::GetInt(keys[i]), now[i]) << keys[i];
    }
    // Creation is purely local, so no message may have gone out over the link.
    EXPECT_TRUE(link->sent.empty());
    EXPECT_TRUE(Shown(kAccountScreen));
}

TEST_F(GameSceneTest, GuestEntryLeavesExactlyTheNamedKeys) {
    SeedLocalSave();
    // Settings, tutorial and spawn keys are seeded next to the save to show that guest entry
    // clears more than the keys beginning with local_data_.
    Prefs::SetInt("setting_graphic", 3);
    Prefs::SetInt("tutorial_1", 999);
    Prefs::SetString("resource_spawn_points", "True:0,");
    ASSERT_TRUE(engine::Credentials::Set("password", "old"));
    ASSERT_TRUE(engine::Credentials::Set("local_data_password", "old"));
    ASSERT_TRUE(engine::Credentials::Set("local_data_token", "old-token"));
    Start();
    // The seeded preferences hold no language or server keys, so the ones found afterwards must
    // have been written from these values in memory.
    ManagerSettings::instance->language = Language::en;
    data().currentServer->ip = "127.1.2.3";
    data().currentServer->port = "4000";
    data().currentServer->city = "Oslo";

    data().LocalGuestEntrace();
    // Comparing the exact set catches a key left behind as well as one that was not written back.
    EXPECT_EQ(PreferenceKeys(), (std::set<std::string>{"local_data_license", "settings_language", "login",
                                                       "server_ip", "server_port", "server_city"}));
    EXPECT_EQ(Prefs::GetString("local_data_license"), "true");
    EXPECT_EQ(Prefs::GetString("settings_language"), "en");
    EXPECT_EQ(Prefs::GetString("login"), "guest");
    EXPECT_EQ(Prefs::GetString("server_ip"), "127.1.2.3");
    EXPECT_EQ(Prefs::GetString("server_port"), "4000");
    EXPECT_EQ(Prefs::GetString("server_city"), "Oslo");
    // A removed key reads as 0, so the old 3 and 999 must no longer be visible.
    EXPECT_EQ(Prefs::GetInt("setting_graphic"), 0);
    EXPECT_EQ(Prefs::GetInt("tutorial_1"), 0);
    // The old password is overwritten with the guest one, while the two local_data_ credentials
    // have to be gone altogether.
    EXPECT_EQ(engine::Credentials::Get("password"), "plume");
    EXPECT_EQ(engine::Credentials::Get("local_data_password"), std::nullopt);
    EXPECT_EQ(engine::Credentials::Get("local_data_token"), std::nullopt);

    EXPECT_EQ(data().account->login, "guest");
    EXPECT_EQ(data().account->password, "plume");
    EXPECT_EQ(data().account->token, "plume");
    EXPECT_TRUE(data().account->GetAllCharacters()->empty());
    EXPECT_TRUE(data().flagGuestEntrace);
    EXPECT_TRUE(Shown(kAccountScreen));
}

TEST_F(GameSceneTest, GuestSecretComesFromItsSetting) {
    Start();
    // Changing the field must reach the account's password, its token and the credential store; a
    // literal used in one of these places would fail here.
    data().guestSecret = "configured-guest-secret";
    data().LocalGuestEntrace();
    EXPECT_EQ(data().account->password, "configured-guest-secret");
    EXPECT_EQ(data().account->token, "configured-guest-secret");
    EXPECT_EQ(engine::Credentials::Get("password"), "configured-guest-secret");
}

TEST_F(GameSceneTest, GuestConfirmButtonEntersAsGuest) {
    Start();
    auto* confirm = Object("UI/canvasMenu/moduleGuestEntrace/buttonConfirm")->GetComponent<engine::Button>();
    // The panel is shown first, as it is when a player can press its button. The assertion ends
    // the test if Click() does not report success.
    Object("UI/canvasMenu/moduleGuestEntrace")->SetActive(true);
    ASSERT_TRUE(confirm->Click());
    EXPECT_TRUE(data().flagGuestEntrace);
    EXPECT_EQ(data().account->login, "guest");
}

TEST_F(GameSceneTest, LocalRegistrationChangesNothing) {
    SeedLocalSave();
    Start();
    // The account is compared by identity and the preferences by their key names, both taken just
    // before the call.
    const auto account = data().account;
    const auto keys = PreferenceKeys();
    data().LocalRegistration();
    EXPECT_EQ(data().account, account);
    EXPECT_EQ(PreferenceKeys(), keys);
}
