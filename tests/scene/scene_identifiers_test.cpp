#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "engine/core/Transform.h"
#include "engine/storage/Credentials.h"
#include "engine/storage/Prefs.h"
#include "state/LocalSave.h"
#include "state/SceneObjectId.h"
#include "state/Worker.h"
#include "world/player/LocalPlayerMovement.h"

using engine::Prefs;

namespace {

// Every object of the scene with its path, depth first from the roots in order.
void Collect(const engine::Transform& t, const std::string& above, std::vector<std::pair<std::string, int>>& out) {
    const std::string path = above.empty() ? t.gameObject()->name : above + "/" + t.gameObject()->name;
    out.emplace_back(path, t.gameObject()->stableId());
    for (int i = 0; i < t.childCount(); ++i) Collect(*t.GetChild(i), path, out);
}

std::vector<std::pair<std::string, int>> AllIdentifiers(const engine::Scene& scene) {
    std::vector<std::pair<std::string, int>> out;
    for (const engine::Transform* root : scene.roots()) Collect(*root, "", out);
    return out;
}

}  // namespace

TEST_F(GameSceneTest, EveryObjectOfTheGameSceneHasAUniqueIdentifierThatTheNextBuildRepeats) {
    Start();
    const auto first = AllIdentifiers(*scene);
    Start();
    const auto second = AllIdentifiers(*scene);

    ASSERT_GT(first.size(), 100u) << "the game scene should hold its managers, world and interface";
    EXPECT_EQ(first, second);
    std::set<int> distinct;
    for (const auto& [path, id] : first) {
        EXPECT_NE(id, 0) << path;
        distinct.insert(id);
    }
    EXPECT_EQ(distinct.size(), first.size());
}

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
