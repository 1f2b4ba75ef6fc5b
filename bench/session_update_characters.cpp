// What remote players cost the frame thread: `NetworkCommunication::EventUpdateCharacters` handling one
// "updateCharacters" message that moves 100 known avatars (each with a worn item and a look), over a
// navmesh. Target: under 1 ms a message.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshWorld.h"
#include "engine/services/Log.h"
#include "engine/storage/Credentials.h"
#include "engine/storage/Prefs.h"
#include "net/NetworkCommunication.h"
#include "scene/GameScene.h"
#include "state/ContentLoader.h"
#include "state/ItemData.h"
#include "gamestate/ManagerData.h"
#include "support/TempDir.h"

namespace {

// Reports itself connected and drops whatever is emitted, so code that sends through the socket
// takes its connected path with no server behind it.
class DiscardingLink final : public ServerLink {
public:
    void Emit(std::string_view, const nlohmann::ordered_json&) override {}
    bool IsConnected() const override { return true; }
    void SwitchTo(const std::string&) override {}
};

// Builds one message with a record per player. They stand on a grid, ten to a row and 8 apart, and
// `step` shifts the whole grid along x by 0, 1 or 2: player 57 at step 1 gets x = 7 * 8 - 40 + 1 =
// 17 and z = 5 * 8 - 40 = 0.
nlohmann::ordered_json UpdateOf(int players, int step, const ItemData& worn) {
    const std::string equip = std::to_string(worn.id) + ":" + std::to_string(worn.durability) + ":1,";
    nlohmann::ordered_json records = nlohmann::ordered_json::array();
    for (int i = 0; i < players; ++i) {
        const float x = static_cast<float>(i % 10) * 8 - 40 + static_cast<float>(step % 3);
        // The division is done on integers before the cast, so ten consecutive players share one
        // z.
        const float z = static_cast<float>(i / 10) * 8 - 40;
        records.push_back({{"name", "player_" + std::to_string(i)},
                           {"posx", std::to_string(x)},
                           {"posy", "0"},
                           {"posz", std::to_string(z)},
                           {"rotx", "0"},
                           {"roty", "90"},
                           {"rotz", "0"},
                           {"inventoryEquip", equip},
                           {"skin", "texture_skin_02"},
                           {"hair", "1"},
                           {"beard", "2"},
                           {"hairColor", "1"},
                           {"status", "base_move"}});
    }
    return {{"characters", records}};
}

void BM_UpdateCharacters100(benchmark::State& state) {
    engine::Log::SetLevel(engine::Log::Level::Warn);
    TempDir dir;
    engine::Prefs::Open(dir.str());
    engine::Credentials::Open(dir.str());
    const ContentLoadResult loaded = ContentLoader::Load(ContentLoader::DefaultDirectory());
    if (!loaded.ok()) {
        state.SkipWithError("the content pack does not load");
        return;
    }
    {
        // The inner scope destroys the scene before `Prefs::Close` below, so its teardown still
        // runs with the preferences open.
        engine::Scene scene;
        GameScene::Build(scene, *loaded.pack);
        NetworkCommunication::instance->socket = std::make_shared<DiscardingLink>();
        auto& ground = scene.GetOrAddSystem<engine::NavMeshWorld>();
        ground.AddGroundRect({0, 0, 0}, 200, 200);
        ground.Build();
        scene.RunFrame(1.0f / 60.0f);
        // This name matches none of the "player_N" records, so no record stands for the local
        // player.
        ManagerData::instance->selectedCharacter = std::make_shared<CustomComponents::Character>("Me");

        const ItemData& worn = *loaded.pack->items.front();
        // Both messages are built before the loop to keep JSON construction out of the measure.
        // They differ by 1 in every x.
        const nlohmann::ordered_json updates[2] = {UpdateOf(100, 0, worn), UpdateOf(100, 1, worn)};
        NetworkCommunication& network = *NetworkCommunication::instance;
        network.EventUpdateCharacters(updates[0]);  // the avatars exist from here on
        int step = 0;
        for (auto _ : state) {
            // The pre-increment makes the first measured message `updates[1]`, as `updates[0]` was
            // just applied. From then on they alternate, so each message brings new positions for
            // all avatars.
            network.EventUpdateCharacters(updates[++step % 2]);
            benchmark::ClobberMemory();
        }
        state.SetItemsProcessed(state.iterations() * 100);
        state.counters["avatars"] =
            static_cast<double>(ManagerData::instance->transformPlayerParent->transform()->childCount() - 1);
    }
    engine::Prefs::Close();
}
BENCHMARK(BM_UpdateCharacters100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
