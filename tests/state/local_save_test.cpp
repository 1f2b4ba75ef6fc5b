#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "engine/core/Transform.h"
#include "engine/storage/Credentials.h"
#include "engine/storage/Prefs.h"
#include "state/LocalSave.h"
#include "state/SceneObjectId.h"
#include "state/Worker.h"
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

using engine::Prefs;

// A craft order at an NPC of the world, saved by one run of the client and read by the next, in two
// processes over one data directory.
class WorkersAcrossRuns : public GameSceneTest {
protected:
    static constexpr const char* kRunDir = "WORKERS_ACROSS_RUNS_DIR";

    // The craft NPC stands in the world where the scene would place it.
    engine::GameObject* PlaceCraftNpc() {
        engine::GameObject* npc = scene->CreateObject("CraftMaster", Object("World")->transform());
        npc->tag = "CraftNPC";
        return npc;
    }

    // The first run: a character in the world with an order at the NPC; its state report writes the
    // local save in the data directory named by kRunDir. Runs in the child process, a fresh start of
    // this test program, and ends it (0 when the save was written).
    [[noreturn]] void FirstRun() {
        const char* runDir = std::getenv(kRunDir);
        if (runDir == nullptr) std::_Exit(2);
        engine::Prefs::Open(runDir);
        engine::Credentials::Open(runDir);
        Start();
        auto character = MakeTravelledCharacter();
        data().account->Authorization("walker@mail.ru", "Pa55-word-7f3e", "tok-4d1c-9ab0");
        data().account->AddCharacter(character);
        data().selectedCharacter = character;
        auto order = std::make_shared<CustomComponents::Worker>();
        order->worker = PlaceCraftNpc();
        order->status = "craft";
        order->item = std::make_shared<Item>(DefaultContent().items.front(), 2);
        order->timerStart = "14:5:9";
        order->timerAdd = "30.0";
        character->workers.push_back(order);
        LocalPlayerMovement::instance->character = character;
        LocalPlayerMovement::instance->SendUserData();
        const bool saved = !Prefs::GetString("local_data_workers").empty();
        scene.reset();
        Prefs::Close();
        std::filesystem::remove_all(dir.str());  // this process's own directory, unused
        std::fprintf(stderr, "first run saved workers: %s\n", saved ? "yes" : "no");
        std::_Exit(saved ? 0 : 1);
    }
};

TEST_F(WorkersAcrossRuns, TheOrderSavedByOneRunNamesTheSameNpcInTheNext) {
    ASSERT_FALSE(DefaultContent().items.empty());
    const int definition = DefaultContent().items.front()->id;
    // The first run is a new process of this program ("threadsafe" starts it afresh rather than
    // forking), told the data directory through its environment; its stores are its own.
    Prefs::Close();
    // Not overwritten: the child runs this body again up to here and must keep the parent's directory.
    ASSERT_EQ(::setenv(kRunDir, dir.str().c_str(), 0), 0);
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(FirstRun(), ::testing::ExitedWithCode(0), "first run saved workers: yes");
    GTEST_FLAG_SET(death_test_style, style);
    ::unsetenv(kRunDir);

    OpenStores();
    Start();
    engine::GameObject* npc = PlaceCraftNpc();
    const int npcId = SceneObjectId::Of(npc);
    ASSERT_NE(npcId, 0);
    EXPECT_EQ(Prefs::GetString("local_data_workers"),
              std::to_string(definition) + "~2~" + std::to_string(npcId) + "~14:5:9~30.0!");

    // Read back, the order waits for its NPC under that NPC's identifier.
    auto loaded = LoadLocalCharacter();
    ASSERT_EQ(loaded->workers.size(), 1u);
    EXPECT_EQ(loaded->workers[0]->workerId, std::to_string(npcId));
    EXPECT_EQ(loaded->workers[0]->worker, nullptr);
    ASSERT_NE(loaded->workers[0]->item, nullptr);
    EXPECT_EQ(loaded->workers[0]->item->count, 2);
}
