/*
 * Checks the per-species creature lists: joining them, the once-a-second update that also prunes
 * them, the search for prey, and the decay of a corpse. Most tests put creatures straight into the
 * lists with Add, whose Recorded wrapper logs names in place of the real update. The joining test
 * instead adds plain creatures and runs a frame, since registration happens in their first update.
 */
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "engine/core/Destroy.h"
#include "world/creatures/Bandit.h"
#include "world/creatures/Bear.h"
#include "world/creatures/Boar.h"
#include "world/creatures/Deer.h"
#include "world/creatures/Rabbit.h"
#include "world/creatures/Wolf.h"

namespace {

// Shared by the Recorded types of all species, so one list shows the order across them; SetUp
// clears it because it outlives a test.
std::vector<std::string> updates;

// A species whose once-a-second update writes its object's name down.
template <typename Species>
class Recorded : public Species {
public:
    // Replaces the species' own update, so no creature moves or acts while the order is checked.
    // `this->` is needed because the base class depends on the template parameter.
    void UpdateData() override { updates.push_back(this->gameObject()->name); }
};

}  // namespace

class CreatureRegistryTest : public TickTest {
protected:
    void SetUp() override {
        updates.clear();
        EnterWorld();
    }

    // A creature already registered, as its first update leaves it.
    template <typename Species>
    Recorded<Species>* Add(std::vector<engine::Ref<Species>>& list, const std::string& name,
                           engine::Vector3 position = {}) {
        engine::GameObject* body = scene->CreateObject(name);
        body->transform()->SetPosition(position);
        // The tests later reach this component through the creature's `options`, which is not
        // assigned here: the creature finds it by itself.
        auto* options = body->AddComponent<Options>();
        options->skin = body;
        auto* creature = body->AddComponent<Recorded<Species>>();
        list.emplace_back(creature);
        return creature;
    }
};

TEST_F(CreatureRegistryTest, LiveCreaturesAreUpdatedInSpeciesOrderAndTheRestDropped) {
    // The lists are filled in another order than the expected one, so the result shows the order
    // of UpdateAnimals and not that of joining.
    Add(data().allBandits, "bandit");
    Add(data().allDeers, "deer");
    Add(data().allBoars, "boar");
    Add(data().allRabbits, "rabbit");
    Add(data().allBears, "bear");
    Add(data().allWolves, "wolf 1");
    auto* dead = Add(data().allWolves, "wolf 2");
    Add(data().allWolves, "wolf 3");
    auto* gone = Add(data().allDeers, "deer 2");
    dead->options->isDead = true;  // killed during the second
    engine::Destroy(gone->gameObject());

    data().UpdateAnimals();
    // Nine creatures were added; the dead wolf and the destroyed deer are dropped without being
    // updated, which leaves seven.
    EXPECT_EQ(updates, (std::vector<std::string>{"wolf 1", "wolf 3", "bear", "rabbit", "boar", "deer", "bandit"}));
    EXPECT_EQ(data().allWolves.size(), 2u);
    EXPECT_EQ(data().allDeers.size(), 1u);
    EXPECT_EQ(data().allBandits.size(), 1u);

    updates.clear();
    data().UpdateAnimals();
    EXPECT_EQ(updates.size(), 7u) << "the survivors stay registered";
}

TEST_F(CreatureRegistryTest, TheNearestPreyWinsAndTheFirstOfEquals) {
    Add(data().allDeers, "far", {10, 0, 0});
    // "first" and "second" are both 3 away from the origin, so the earlier list entry has to win
    // the tie.
    auto* first = Add(data().allDeers, "first", {0, 0, 3});
    Add(data().allDeers, "second", {3, 0, 0});
    auto* rabbit = Add(data().allRabbits, "rabbit", {0, 0, 50});
    // Nearer than any deer or rabbit, yet it is not returned for either family, nor when bears are
    // asked for.
    auto* bear = Add(data().allBears, "bear", {0, 0, 1});

    EXPECT_EQ(data().FindTarget(UnitFamily::Deer, {}).get(), static_cast<IEnemyBehaviour*>(first));
    EXPECT_EQ(data().FindTarget(UnitFamily::Rabbit, {}).get(), static_cast<IEnemyBehaviour*>(rabbit));
    for (UnitFamily family : {UnitFamily::Wolf, UnitFamily::Bear, UnitFamily::Boar, UnitFamily::Bandit})
        EXPECT_FALSE(data().FindTarget(family, {})) << "only deer and rabbits are prey";
    (void)bear;

    first->options->isDead = true;
    EXPECT_EQ(data().FindTarget(UnitFamily::Deer, {}).get(), static_cast<IEnemyBehaviour*>(first))
        << "a creature killed this second is still a candidate";
    // The rabbit stands at z = 50, so from z = 100050 the distance is exactly 100000, the first
    // value that is out of range.
    EXPECT_FALSE(data().FindTarget(UnitFamily::Rabbit, {0, 0, 100050})) << "100000 away or more is none";
}

TEST_F(CreatureRegistryTest, ACreatureJoinsItsListOnItsFirstUpdate) {
    const UnitDataRef unit = tickworld::CreatureUnit("Rabbit", "unit_rabbit");
    Rabbit* rabbit = tickworld::AddCreature<Rabbit>(*scene, unit, {1, 0, 0});
    // A Bear by class but with a unit name that no list knows, which shows that the name and not
    // the class decides.
    Bear* stranger = tickworld::AddCreature<Bear>(*scene, tickworld::CreatureUnit("Zombie", "unit_zombie"), {});
    EXPECT_TRUE(data().allRabbits.empty());
    Frame();
    ASSERT_EQ(data().allRabbits.size(), 1u);
    EXPECT_EQ(data().allRabbits[0].get(), rabbit);
    EXPECT_EQ(rabbit->options->family, UnitFamily::Rabbit);
    EXPECT_EQ(rabbit->options->decay, unit->decay);
    EXPECT_EQ(rabbit->options->ai.get(), static_cast<IEnemyBehaviour*>(rabbit));
    EXPECT_TRUE(data().allBears.empty()) << "an unknown unit name joins no list";
    (void)stranger;
}

TEST_F(CreatureRegistryTest, ACorpseSinksAndGoesOnceItsTimeIsUsedUp) {
    auto* wolf = Add(data().allWolves, "corpse", {0, 2, 0});
    Options& options = *wolf->options;
    options.decay = 10;
    // Each call takes 0.5 off, so 20 calls bring 10 down to exactly 0, and the corpse still stays;
    // it goes when the value drops below 0.
    for (int i = 0; i < 20; ++i) options.Decay();
    EXPECT_FALSE(wolf->gameObject()->destroyed());
    options.Decay();
    EXPECT_TRUE(wolf->gameObject()->destroyed()) << "10 - 21 x 0.5 is below 0";
    // The corpse sinks 0.01 per call, 0.21 over 21 calls. Its position can still be read because
    // the destroyed object is marked first and not freed at once.
    EXPECT_NEAR(wolf->transform()->position().y, 2 - 0.21f, 1e-4f);
}
