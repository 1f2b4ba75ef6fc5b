#include <gtest/gtest.h>

#include "FileText.h"
#include "TempDir.h"
#include "engine/services/Log.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/Preferences.h"

#include <filesystem>

using namespace engine;

// The password and the token live in the credential file alone (and in the copy of it kept when it
// was found damaged, as private as the file): not in the preferences file (or its journal) and not
// in the log, even at debug level and across a damaged-file recovery.
TEST(SecretsKeptOut, NoSecretReachesThePreferencesOrTheLog) {
    TempDir dir;
    const std::string password = "Pa55-unique-d8f1c2";
    const std::string token = "tok-unique-93be77a1";
    Log::Init(dir.path(), Log::Level::Debug);
    {
        Preferences prefs(dir.path());
        CredentialStore credentials(dir.path());
        prefs.SetString("login", "player one");
        prefs.SetInt("setting_fps", 1);
        ASSERT_TRUE(credentials.Set("password", password));
        ASSERT_TRUE(credentials.Set("token", token));
        prefs.Save();
        ASSERT_TRUE(credentials.Delete("password"));
        ASSERT_TRUE(credentials.Set("password", password));
        prefs.Save();
    }
    WriteWholeFile(dir.file("credentials"), "credentials 1\nnot hex " + token + "\nend 1\n");
    std::filesystem::permissions(dir.file("credentials"), std::filesystem::perms::all);
    { CredentialStore damaged(dir.path()); }
    Log::Init("");

    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        std::string name = entry.path().filename().string();
        if (name == "credentials") continue;
        if (name.rfind("credentials.corrupt-", 0) == 0) {
            EXPECT_EQ(std::filesystem::status(entry.path()).permissions(), std::filesystem::perms::owner_read |
                                                                                std::filesystem::perms::owner_write);
            continue;
        }
        std::string bytes = ReadWholeFile(entry.path().string());
        EXPECT_EQ(bytes.find(password), std::string::npos) << "password found in " << name;
        EXPECT_EQ(bytes.find(token), std::string::npos) << "token found in " << name;
        ++checked;
    }
    EXPECT_GE(checked, 2);  // at least prefs.sqlite and client.log
    std::string log = ReadWholeFile(dir.file("client.log"));
    EXPECT_NE(log.find("\"password\""), std::string::npos) << "names are logged";
    EXPECT_NE(log.find("damaged"), std::string::npos);
}
