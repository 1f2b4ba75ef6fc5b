#include <string>

#include "DefaultContent.h"
#include "GameSceneFixture.h"
#include "engine/core/Destroy.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "state/UnitData.h"
#include "world/creatures/Bear.h"
#include "world/creatures/Deer.h"
#include "world/creatures/Options.h"
#include "world/creatures/Rabbit.h"
#include "world/creatures/Wolf.h"
#include "world/map/UnitTemplates.h"

// The creatures of the default content as their templates build them, on the world's navmesh: each
// gait at the speed of its unit record, the body turned to face the way it goes.
class CreatureMotionTest : public GameSceneTest {
protected:
    void SetUp() override {
        Start();
        EnterWorld();
    }

    // The player's proxy and model at `at`.
    void StandAt(engine::Vector3 at) {
        player().ghost->transform()->SetPosition(at);
        tickworld::PlacePlayer(at);
    }

    // A creature of unit `id` from its template at `at`, started.
    Options& Spawn(int id, engine::Vector3 at) {
        const UnitDataRef unit = DefaultContent().FindUnit(id);
        EXPECT_TRUE(unit);
        const engine::Template* tmpl = unit ? UnitTemplates::Find(unit->prefab) : nullptr;
        EXPECT_NE(tmpl, nullptr);
        engine::GameObject* body = engine::Instantiate(*tmpl);
        body->transform()->SetPosition(at);
        auto* options = body->GetComponent<Options>();
        options->config = unit;
        Frame();
        return *options;
    }

    // Frames of 1/60 s until the agent moves with the creature's flag set, at most `seconds`.
    bool MovesWith(const Options& options, const bool Options::*flag, float seconds = 5) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            Frame();
            if (options.*flag && options.agent->velocity().magnitude() > 0) return true;
        }
        return false;
    }
};

TEST_F(CreatureMotionTest, EachSpeciesRunsAndWalksAtItsUnitsSpeedsFacingItsWay) {
    enum class Provoked { Near, Hit, Due };
    struct Case {
        const char* what;
        int unit;
        Provoked how;
        float speed;  // the unit record's run or walk speed
        bool chases = false;  // runs at the player (prey flee to a random point)
    };
    const Case cases[] = {
        {"wolf chasing the player", 10, Provoked::Near, 6, true},
        {"wolf wandering", 10, Provoked::Due, 2},
        {"bear chasing who hit it", 11, Provoked::Hit, 5, true},
        {"bear wandering", 11, Provoked::Due, 1.5f},
        {"deer fleeing the player", 13, Provoked::Near, 7},
        {"deer wandering", 13, Provoked::Due, 2},
        {"rabbit fleeing the player", 14, Provoked::Near, 6},
        {"rabbit wandering", 14, Provoked::Due, 1.5f},
    };
    const engine::Vector3 home{50, 0, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Within every aggro radius but out of reach of a bite; or out of every aggro radius but
        // within every activity range.
        StandAt(home + engine::Vector3{0, 0, c.how == Provoked::Due ? 25.0f : 6.0f});
        Options& creature = Spawn(c.unit, home);
        if (c.how == Provoked::Hit) creature.ai->TakeDamage(1, tickworld::PlayerModel());
        if (c.how == Provoked::Due) {
            if (auto* wolf = creature.GetComponent<Wolf>()) wolf->statMoveTimeCurrent = 100;
            if (auto* bear = creature.GetComponent<Bear>()) bear->statMoveTimeCurrent = 100;
            if (auto* deer = creature.GetComponent<Deer>()) deer->statMoveTimeCurrent = 100;
            if (auto* rabbit = creature.GetComponent<Rabbit>()) rabbit->statMoveTimeCurrent = 100;
        }
        ASSERT_TRUE(MovesWith(creature, c.how == Provoked::Due ? &Options::isWalk : &Options::isRun));
        const engine::Vector3 velocity = creature.agent->velocity();
        EXPECT_NEAR(velocity.magnitude(), c.speed, c.speed * 0.01f);
        const engine::Vector3 facing = creature.transform()->forward();
        EXPECT_NEAR(engine::Vector3::Dot(facing, velocity.normalized()), 1.0f, 1e-3f) << "faces its motion";
        EXPECT_NEAR(facing.y, 0.0f, 1e-4f) << "stays upright";
        if (c.chases) {
            const engine::Vector3 toPlayer = tickworld::PlayerModel()->transform()->position() - home;
            EXPECT_GT(engine::Vector3::Dot(velocity.normalized(), toPlayer.normalized()), 0.99f) << "heads for the player";
        }
        engine::Destroy(creature.gameObject());
        Frame();
    }
}

TEST_F(CreatureMotionTest, ABearsSwipeDealsItsUnitsAttack) {
    character().currentHp = 100;
    character().currentArmor = 0;
    StandAt({50, 0, 1});
    Options& bear = Spawn(11, {50, 0, 0});
    bear.ai->TakeDamage(1, tickworld::PlayerModel());
    Tick();
    EXPECT_TRUE(bear.isAttack);
    EXPECT_FLOAT_EQ(character().currentHp, 80) << "the bear unit's attack of 20";
}
