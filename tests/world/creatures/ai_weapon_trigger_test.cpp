/*
 * Checks what an enemy's weapon does when a collider enters it: the tag of the touched object
 * decides. A player's body costs the character the unit's attack, marks the owner's swing as ended
 * and turns the weapon off; the other tags tried change nothing.
 */
#include "CombatFixture.h"
#include "engine/physics/SphereCollider.h"
#include "world/creatures/AIWeaponTrigger.h"

namespace {

class AIWeaponTriggerTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        Options& owner = Creature("bandit", {0, 0, 1}, UnitFamily::Bandit);
        options = &owner;
        weapon = scene->CreateObject("weapon", owner.transform());
        trigger = weapon->AddComponent<AIWeaponTrigger>();
        auto unit = std::make_shared<UnitData>();
        unit->attack = 7;
        trigger->data = unit;
        trigger->options = &owner;
        // With no armor the unit's attack of 7 comes off in full, 100 to 93.
        character().currentHp = 100;
        character().currentArmor = 0;
    }

    engine::Collider& Body(const std::string& tag) {
        engine::GameObject* object = scene->CreateObject(tag);
        object->tag = tag;
        return *object->AddComponent<engine::SphereCollider>();
    }

    Options* options = nullptr;
    engine::GameObject* weapon = nullptr;
    AIWeaponTrigger* trigger = nullptr;
};

TEST_F(AIWeaponTriggerTest, TouchingThePlayerDealsTheUnitsAttackOnceAndSwitchesTheWeaponOff) {
    engine::Collider& playerBody = Body("PlayerOnline");
    trigger->OnTriggerEnter(playerBody);
    EXPECT_FLOAT_EQ(character().currentHp, 93);
    EXPECT_TRUE(options->attackPermanentEnd);
    EXPECT_FALSE(weapon->activeSelf());
}

TEST_F(AIWeaponTriggerTest, TouchingAnythingElseDoesNothingAndStaysOn) {
    // The lower-case tag shows that the match is case-sensitive. The three touches share one
    // weapon and are checked against the same starting values.
    for (const char* tag : {"Enemy", "Untagged", "playeronline"}) {
        trigger->OnTriggerEnter(Body(tag));
        EXPECT_FLOAT_EQ(character().currentHp, 100) << tag;
        EXPECT_FALSE(options->attackPermanentEnd) << tag;
        EXPECT_TRUE(weapon->activeSelf()) << tag;
    }
}

}  // namespace
