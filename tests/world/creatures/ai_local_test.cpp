#include <string>

#include "CombatFixture.h"
#include "TickWorld.h"
#include "engine/core/Ref.h"
#include "engine/navigation/NavMeshAgent.h"
#include "state/Progress.h"
#include "world/creatures/AILocal.h"

namespace {

class AILocalTest : public CombatTest {
protected:
    // A fighter under a home object at the origin, `offset` from it.
    AILocal& AddFighter(engine::Vector3 offset) {
        home = scene->CreateObject("home");
        engine::GameObject* body = scene->CreateObject("local fighter", home->transform());
        body->transform()->SetLocalPosition(offset);
        body->AddComponent<engine::NavMeshAgent>();
        auto* fighter = body->AddComponent<AILocal>();
        fighter->spawnPoint = home;
        fighter->timeEvade = 1.2f;
        fighter->statHp = 10;
        fighter->hips = scene->CreateObject("hips", body->transform());
        Step();
        return *fighter;
    }
    // Exactly one physics step of 0.02 s.
    void PhysicsStep() { Step(0.02f); }
    int Damage() const {
        for (const auto& kept : data().currentProgress)
            if (kept->achivementType == AchivementType::Damage && kept->id == 777) return kept->count;
        return 0;
    }
    engine::GameObject* home = nullptr;
};

TEST_F(AILocalTest, ASwingNeedsMoreThanSeventeenEnergyAndCostsSeventeen) {
    struct Case {
        float energy;
        bool swings;
        float left;
    };
    for (const Case& c : {Case{17, false, 17}, Case{17.5f, true, 0.5f}}) {
        SCOPED_TRACE(c.energy);
        AILocal& fighter = AddFighter({5, 0, 0});
        fighter.statCurrentEnergy = c.energy;
        fighter.Attack();
        EXPECT_EQ(fighter.lockAttack, c.swings);
        EXPECT_EQ(fighter.statCurrentEnergy, c.left);
    }
}

TEST_F(AILocalTest, ABlowLeavingExactlyZeroRecoilsAndTheNextKills) {
    AILocal& fighter = AddFighter({5, 0, 0});
    engine::GameObject* attacker = tickworld::PlayerModel();
    fighter.TakeDamage(10, attacker);
    EXPECT_FALSE(fighter.lockDeath);
    EXPECT_TRUE(fighter.lockDamage);
    EXPECT_FLOAT_EQ(fighter.timeEvadeCurrent, 0.1f);
    EXPECT_EQ(fighter.lastWhoHitMe.get(), attacker);
    EXPECT_EQ(Damage(), 10);

    fighter.decayTime = 100;  // the corpse stays through the tag swap
    fighter.TakeDamage(1, attacker);
    EXPECT_TRUE(fighter.lockDeath);
    EXPECT_EQ(Damage(), 11);
    EXPECT_FALSE(fighter.GetComponent<engine::NavMeshAgent>()->enabled());
    RunFor(1.4f);
    EXPECT_NE(fighter.gameObject()->tag, "DeathEnemy");
    RunFor(0.2f);
    EXPECT_EQ(fighter.gameObject()->tag, "DeathEnemy");
    EXPECT_EQ(fighter.hips->tag, "DeathEnemy");
}

TEST_F(AILocalTest, ABrokenOffSwingCoolsDownLongerAndRecoilsForTheWholeEvadeTime) {
    AILocal& fighter = AddFighter({5, 0, 0});
    fighter.Attack();
    Script({1.25});
    fighter.TakeDamage(3, tickworld::PlayerModel());
    EXPECT_FALSE(fighter.lockAttack);
    EXPECT_EQ(fighter.attackCooldown, 1.25f);
    EXPECT_EQ(fighter.timeEvadeCurrent, 1.2f);
}

TEST_F(AILocalTest, AReturningFighterSnapsHomeWithinOnePointEightFive) {
    AILocal& fighter = AddFighter({1.9f, 0, 0});
    fighter.npcReturn = true;
    PhysicsStep();
    EXPECT_TRUE(fighter.npcReturn);
    EXPECT_FLOAT_EQ(fighter.returnDistance, 1.9f);
    fighter.transform()->SetLocalPosition({1.8f, 0, 0});
    PhysicsStep();
    EXPECT_FALSE(fighter.npcReturn);
    EXPECT_EQ(fighter.transform()->localPosition(), engine::Vector3(0, 0, 0));
}

TEST_F(AILocalTest, TheCorpseSinksBelowFiftyAndGoesBelowZero) {
    AILocal& fighter = AddFighter({5, 0, 0});
    fighter.TakeDamage(20, nullptr);
    fighter.decayTime = 50.03f;
    PhysicsStep();
    EXPECT_EQ(fighter.transform()->position().y, 0) << "50.01 is not below 50";
    PhysicsStep();
    EXPECT_NEAR(fighter.transform()->position().y, -0.001f, 1e-6f);

    AILocal& gone = AddFighter({9, 0, 0});
    gone.TakeDamage(20, nullptr);
    gone.decayTime = 0.01f;
    engine::Ref<engine::GameObject> body = gone.gameObject();
    PhysicsStep();
    Step();
    EXPECT_FALSE(body);
}

}  // namespace
