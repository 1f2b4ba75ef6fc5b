// The local player's frame and after-frame in a fight: 50 creatures in the targeting list (the
// nearest-target rule measures each one every frame), the player in the combat stance swinging fast
// blows one after the other, so that the attack timeline, the lunge and the clocks run, and the
// state report with its local save every 0.2 s as in play. Target: under 50 us.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "state/UnitData.h"
#include "support/BenchScene.h"
#include "support/TickWorld.h"
#include "world/combat/ATargetDetector.h"
#include "world/combat/BattleManager.h"
#include "world/creatures/Options.h"
#include "world/creatures/Wolf.h"

namespace {

constexpr int kEnemies = 50;
constexpr float kFrame = BenchScene::kFrame;

struct Fight {
    BenchScene bench;
    engine::Scene* scene = bench.scene.get();
    LocalPlayerMovement* player = nullptr;
    BattleManager* battle = nullptr;
    ATargetDetector* sphere = nullptr;

    Fight() {
        if (!bench.ok()) return;
        auto c = std::make_shared<CustomComponents::Character>("Traveller", bench.pack().skins.at(0));
        c->maxEnergy = c->currentEnergy = 1e9f;
        tickworld::EnterWorld(c);
        player = LocalPlayerMovement::instance.get();
        battle = BattleManager::instance.get();
        sphere = player->skin->GetComponentInChildren<ATargetDetector>(true);

        auto unit = std::make_shared<UnitData>();
        unit->nameUnit = "Wolf";
        for (int i = 0; i < kEnemies; ++i) {
            engine::GameObject* body = scene->CreateObject("wolf");
            body->tag = "Enemy";
            const float angle = static_cast<float>(i) * 0.61f;
            const float radius = 2.0f + static_cast<float>(i % 7);
            body->transform()->SetPosition({radius * std::cos(angle), 0, radius * std::sin(angle)});
            auto* options = body->AddComponent<Options>();
            options->ai = body->AddComponent<Wolf>();
            options->config = unit;
            options->selectSprite = scene->CreateObject("marker", body->transform());
            battle->aiList.emplace_back(body);
            sphere->targets.emplace_back(body);
        }
        player->atarget = true;
        scene->RunFrame(kFrame);  // sets the frame time the player's routines read
    }

    void PlayerFrame() {
        if (!player->lockAttack) {
            player->attackCooldown = 0;
            player->Attack();
        }
        player->Update();
        battle->Update();
        sphere->Update();
        player->LateUpdate();
    }
};

void BM_PlayerCombatFrame(benchmark::State& state) {
    Fight fight;
    if (!fight.bench.ok()) {
        state.SkipWithError(fight.bench.error().c_str());
        return;
    }
    if (!fight.sphere || fight.battle->aiList.size() != kEnemies) {
        state.SkipWithError("the fight is not set up");
        return;
    }
    for (auto _ : state) fight.PlayerFrame();
    state.counters["enemies"] = static_cast<double>(fight.battle->aiList.size());
}
BENCHMARK(BM_PlayerCombatFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
