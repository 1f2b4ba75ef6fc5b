#include <functional>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "engine/core/Transform.h"
#include "engine/storage/Credentials.h"
#include "engine/storage/Prefs.h"
#include "world/player/LocalPlayerMovement.h"

namespace {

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

// Runs `body` in a forked process of its own and returns its exit status: 0 when it ended
// without a failed assertion.
int RunInChild(const std::function<void()>& body) {
    const pid_t pid = fork();
    if (pid == 0) {
        body();
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST_F(GameSceneTest, CharacterSurvivesTheProcessThroughTheLocalSave) {
    // The writing side, in a process of its own: a signed-in player in the world whose report
    // writes the local save; the process then ends. The store of this process is closed first:
    // its writer thread would not exist in the child.
    engine::Prefs::Close();
    ASSERT_EQ(RunInChild([&] {
                  engine::Prefs::Open(dir.str());
                  engine::Credentials::Open(dir.str());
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
              }),
              0);

    OpenStores();
    Start();
    EXPECT_EQ(data().local_data_login, "walker");
    data().LocalAuthorization();
    ASSERT_EQ(data().account->GetAllCharacters()->size(), 1u);
    auto expected = TravelledWithHealth();
    EXPECT_EQ(Summary(*data().account->GetAllCharacters()->front()), Summary(*expected));
    EXPECT_EQ(data().account->password, "s3cret");
}
