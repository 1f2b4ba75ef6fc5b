#pragma once

// The game scene with a character in the world and the combat parts the scene builds, scripted
// random draws, and creatures that record what they are dealt. Header-only, so that benchmarks can
// use it too.

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "ScriptedDraws.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/services/Analytics.h"
#include "engine/time/Time.h"
#include "state/UnitData.h"
#include "world/combat/BattleManager.h"
#include "world/creatures/CreatureBehaviour.h"
#include "world/creatures/Options.h"

// A creature that keeps the blows and stuns it is dealt.
class RecordingCreature : public CreatureBehaviour {
public:
    struct Blow {
        float damage;
        engine::GameObject* who;
    };
    std::vector<Blow> blows;
    int stuns = 0;

    void TakeDamage(float damage, engine::GameObject* who) override { blows.push_back({damage, who}); }
    void TakeStun() override { ++stuns; }
};

class CombatTest : public TickTest {
protected:
    void SetUp() override {
        EnterWorld();
        engine::AudioLog::Clear();
        engine::Analytics::Clear();
    }
    void TearDown() override { engine::Random::Seed(7); }

    // Queues `values` as the random draws; returns the source to see how many were left.
    engine::ScriptedRandomSource* Script(std::initializer_list<double> values) { return ScriptDraws(values); }

    BattleManager& battle() const { return *BattleManager::instance; }

    // A live creature tagged "Enemy" at `at`, of `family`, with a marker under it.
    Options& Creature(const std::string& name, engine::Vector3 at, UnitFamily family = UnitFamily::Wolf, int id = 3) {
        engine::GameObject* body = scene->CreateObject(name);
        body->tag = "Enemy";
        body->transform()->SetPosition(at);
        auto* options = body->AddComponent<Options>();
        auto* species = body->AddComponent<RecordingCreature>();
        options->ai = species;
        options->family = family;
        auto unit = std::make_shared<UnitData>();
        unit->id = id;
        unit->attack = 12;
        options->config = unit;
        options->selectSprite = scene->CreateObject(name + " marker", body->transform());
        options->selectSprite->SetActive(false);
        return *options;
    }
    static RecordingCreature& Species(Options& options) { return *options.GetComponent<RecordingCreature>(); }

    // The player's frame and after-frame as one frame of `dt` runs them.
    void Step(float dt = 1.0f / 60.0f) { Frame(dt); }

    // The effects played on `channel` so far, by clip name.
    static std::vector<std::string> Played(int channel) {
        std::vector<std::string> names;
        const std::string object = "channel" + std::to_string(channel);
        for (const auto& play : engine::AudioLog::plays())
            if (play.objectName == object && play.clip) names.push_back(play.clip->name);
        return names;
    }
};

// The animator parameters a sword fighter's model declares.
inline engine::AnimatorController FighterController() {
    engine::AnimatorController controller;
    controller.name = "fighter";
    using T = engine::AnimatorParameterType;
    for (const char* name : {"attack", "aim_move", "base_move", "takedamage", "death", "block", "stun", "attack_fail"})
        controller.parameters.push_back({name, T::Bool, 0});
    for (const char* name : {"base_speed", "other_state_num", "Horizontal", "Vertical"})
        controller.parameters.push_back({name, T::Float, 0});
    controller.parameters.push_back({"inaim", T::Trigger, 0});
    return controller;
}
