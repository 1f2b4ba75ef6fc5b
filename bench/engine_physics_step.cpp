// One physics step with 2,000 colliders spread over a 200 x 200 area as on a busy map: small
// creatures and props (spheres, boxes, capsules), a quarter of them triggers, turned at random,
// and a few large trigger zones like map tiles. Every step re-tests all shapes and sends the
// stays of the contacts that hold.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/services/Log.h"
#include "engine/time/Time.h"

#include <random>

namespace {

class Counter : public engine::Component {
public:
    void OnTriggerStay(engine::Collider&) override { ++stays; }
    long stays = 0;
};

void PhysicsStep2000Colliders(benchmark::State& state) {
    engine::Log::SetLevel(engine::Log::Level::Warn);
    engine::Time::Reset();
    engine::Scene scene;
    std::mt19937 rng(42);
    std::uniform_real_distribution<float> pos(-100, 100), turn(0, 360), unit(0, 1);
    constexpr int kColliders = 2000;
    constexpr int kZones = 16;
    for (int i = 0; i < kColliders - kZones; ++i) {
        engine::GameObject* o = scene.CreateObject("thing");
        o->transform()->SetPosition({pos(rng), unit(rng), pos(rng)});
        o->transform()->SetEulerAngles({0, turn(rng), 0});
        engine::Collider* c = nullptr;
        switch (i % 3) {
            case 0: c = o->AddComponent<engine::SphereCollider>(); break;
            case 1: {
                auto* b = o->AddComponent<engine::BoxCollider>();
                b->size = {1 + unit(rng), 1 + unit(rng), 1 + unit(rng)};
                c = b;
                break;
            }
            default: {
                auto* k = o->AddComponent<engine::CapsuleCollider>();
                k->direction = engine::CapsuleCollider::Direction::Z;
                c = k;
            }
        }
        c->isTrigger = i % 4 == 0;
        o->AddComponent<Counter>();
    }
    for (int z = 0; z < kZones; ++z) {
        engine::GameObject* o = scene.CreateObject("tile");
        o->transform()->SetPosition({-75.0f + 50.0f * static_cast<float>(z % 4), 0, -75.0f + 50.0f * static_cast<float>(z / 4)});
        auto* b = o->AddComponent<engine::BoxCollider>();
        b->size = {50, 10, 50};
        b->isTrigger = true;
    }
    auto& world = *scene.GetSystem<engine::PhysicsWorld>();
    world.gravity = engine::Vector3::zero();
    world.PhysicsStep(scene, 0.02f);  // the first enters
    for (auto _ : state) world.PhysicsStep(scene, 0.02f);
    state.counters["colliders"] = static_cast<double>(world.colliderCount());
    state.counters["contacts"] = static_cast<double>(world.contactCount());
    state.counters["cell"] = world.broadphaseCellSize();
}
BENCHMARK(PhysicsStep2000Colliders)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
