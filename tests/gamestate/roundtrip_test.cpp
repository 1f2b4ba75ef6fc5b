#include <cstdlib>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "GameStateFixture.h"
#include "engine/core/Transform.h"
#include "engine/storage/Credentials.h"
#include "engine/storage/Prefs.h"
#include "world/player/LocalPlayerMovement.h"

namespace {

constexpr const char* kDirVariable = "GAMESTATE_ROUNDTRIP_DIR";

// Runs this test binary again with one test, in a process of its own; returns its exit status.
int RunChild(const std::string& test, const std::string& dataDir) {
    const pid_t pid = fork();
    if (pid == 0) {
        setenv(kDirVariable, dataDir.c_str(), 1);
        const std::string filter = "--gtest_filter=" + test;
        execl("/proc/self/exe", "/proc/self/exe", filter.c_str(), "--gtest_also_run_disabled_tests",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The lists in their text forms, the wallet, the look and the position: what must survive. (The
// daily-reward clock is not part of the local save.)
std::vector<std::string> Summary(CustomComponents::Character& c) {
    auto num = [](float v) { return std::to_string(v); };
    return {c.name, c.skin.value_or("-"), c.location, std::to_string(c.hair), std::to_string(c.beard),
            std::to_string(c.hairColor), std::to_string(c.coinRubies), std::to_string(c.coinGold),
            std::to_string(c.coinSilver), std::to_string(c.coinBronze), std::to_string(c.buyedVault),
            num(c.currentPosition.x), num(c.currentPosition.y), num(c.currentPosition.z), num(c.currentHp),
            c.GetReadyInventoryMainFromSend(), c.GetReadyInventoryResounrceFromSend(),
            c.GetReadyInventoryEquipFromSend(), c.GetReadyInventoryConsumableFromSend(),
            c.GetReadyInventoryVaultFromSend(), c.GetReadyInventoryMailFromSend(), c.GetReadyActiveBuffsFromSend(),
            c.GetReadyActiveQuestFromSend(), c.GetReadyCompletedQuestFromSend(), c.GetReadyProgressFromSend(),
            c.GetReadyAchivementDoneToSend(), c.GetReadyDailyRewardDoneToSend(), c.GetReadyWorkersFromSend()};
}

// The character as the writing process has it in the world.
std::shared_ptr<CustomComponents::Character> TravelledWithHealth() {
    auto c = MakeTravelledCharacter(6);
    c->currentHp = 100;
    return c;
}

}  // namespace

// The writing side, run only as a child of the round trip below: a signed-in player in the world
// whose report writes the local save; the process then ends.
class RoundTripWriter : public GameStateTest {};

TEST_F(RoundTripWriter, DISABLED_WritesTheLocalSave) {
    const char* target = std::getenv(kDirVariable);
    if (!target) GTEST_SKIP() << "run by the round trip only";
    engine::Prefs::Open(target);
    engine::Credentials::Open(target);
    Start();
    engine::Prefs::SetString("login", "walker");
    ASSERT_TRUE(engine::Credentials::Set("password", "s3cret"));
    auto character = TravelledWithHealth();
    data().account->Authorization("walker", "s3cret", "token-1");
    data().selectedCharacter = character;
    LocalPlayerMovement& player = *LocalPlayerMovement::instance;
    player.character = character;
    player.ghost->transform()->SetPosition(character->currentPosition);
    player.ghostSync = character->currentPosition;
    player.SendUserData();
    scene.reset();
    engine::Prefs::Close();
}

TEST_F(GameStateTest, CharacterSurvivesTheProcessThroughTheLocalSave) {
    ASSERT_EQ(RunChild("RoundTripWriter.DISABLED_WritesTheLocalSave", dir.str()), 0);

    OpenStores();
    Start();
    EXPECT_EQ(data().local_data_login, "walker");
    data().LocalAuthorization();
    ASSERT_EQ(data().account->GetAllCharacters()->size(), 1u);
    auto expected = TravelledWithHealth();
    EXPECT_EQ(Summary(*data().account->GetAllCharacters()->front()), Summary(*expected));
    EXPECT_EQ(data().account->password, "s3cret");
}
