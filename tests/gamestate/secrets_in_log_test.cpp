/*
 * Runs sign-in, state reports and guest entry with debug logging on, then searches the written
 * files for the password, the token and the guest secret. The log and the stores share one
 * directory, so a single walk over it covers them. Everything is shut down before the files are
 * read.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "engine/services/Log.h"
#include "engine/storage/Credentials.h"
#include "engine/storage/Prefs.h"
#include "world/player/LocalPlayerMovement.h"

// Every path of this unit that handles the password or the token, with the log at debug level:
// the secrets reach the credential file alone.
TEST_F(GameSceneTest, NoPasswordOrTokenReachesTheLogOrThePreferences) {
    // Distinctive values, so a match in the raw bytes cannot be a coincidence.
    const std::string password = "Pw-unique-51c9e0";
    const std::string token = "Tk-unique-7a2b44";
    engine::Log::Init(dir.str(), engine::Log::Level::Debug);

    engine::Prefs::SetString("local_data_license", "true");
    engine::Prefs::SetString("login", "walker");
    ASSERT_TRUE(engine::Credentials::Set("password", password));
    Start();
    data().LocalAuthorization();
    auto character = MakeTravelledCharacter();
    data().account->Authorization("walker", password, token);
    data().selectedCharacter = character;
    LocalPlayerMovement::instance->character = character;
    // The report is sent once as connected and once as not, so that both states are covered by the
    // search.
    for (bool connected : {true, false}) {
        data().server_connected = connected;
        LocalPlayerMovement::instance->SendUserData();
    }
    data().SendUserData();
    // A save owned by another login makes the sign-in log the line that the last check looks for.
    engine::Prefs::SetString("local_data_login", "someone_else");
    data().LocalAuthorization();
    data().guestSecret = "Guest-unique-0d3f";
    data().LocalGuestEntrace();
    // The scene goes first because it still works with the stores and the log; reading before this
    // shutdown could miss output not yet written.
    scene.reset();
    engine::Prefs::Close();
    engine::Log::Init("");

    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        const std::string name = entry.path().filename().string();
        // The one file that is meant to hold these values.
        if (name == "credentials") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes.find(password), std::string::npos) << name;
        EXPECT_EQ(bytes.find(token), std::string::npos) << name;
        EXPECT_EQ(bytes.find("Guest-unique-0d3f"), std::string::npos) << name;
        ++checked;
    }
    // Guards against an empty pass: with no files found, the searches above would succeed without
    // having looked at anything.
    EXPECT_GE(checked, 2) << "the preferences file and the log";
    std::ifstream log(dir.path() / "client.log");
    const std::string lines((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(lines.find("belongs to another login"), std::string::npos) << "debug lines were written";
}
