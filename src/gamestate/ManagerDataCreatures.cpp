/*
 * Runs the per-tick update of the six creature lists and finds the deer or rabbit nearest to a
 * point. UpdateAnimals passes the lists through Survivors, which updates the living and leaves out
 * the dead and destroyed; FindTarget searches one list through Nearest. A creature that dies
 * during its own update stays listed until the next pass.
 */
#include <vector>

#include "engine/core/Transform.h"
#include "gamestate/ManagerData.h"
#include "world/creatures/Bandit.h"
#include "world/creatures/Bear.h"
#include "world/creatures/Boar.h"
#include "world/creatures/Deer.h"
#include "world/creatures/Options.h"
#include "world/creatures/Rabbit.h"
#include "world/creatures/Wolf.h"

namespace {

// Also a limit: the search starts from this distance and needs a smaller one, so prey at 100000 or
// beyond is not found.
constexpr float kFarthestPrey = 100000;

// A creature without Options counts as living.
bool Dead(CreatureBehaviour& creature) {
    Options* options = creature.GetOptions();
    return options && options->isDead;
}

// The creatures of one species that still live, each given its update.
template <typename Species>
std::vector<engine::Ref<Species>> Survivors(std::vector<engine::Ref<Species>>& list) {
    std::vector<engine::Ref<Species>> kept;
    kept.reserve(list.size());
    // Fixed before the loop, since an update may lengthen the list. Indexing is used because
    // iterators would not survive the reallocation this can cause.
    const size_t listed = list.size();
    for (size_t i = 0; i < listed; ++i) {
        Species* creature = list[i].get();
        if (!creature || Dead(*creature)) continue;
        creature->UpdateData();
        kept.push_back(list[i]);
    }
    // Creatures that joined during the updates keep their place for the next tick.
    for (size_t i = listed; i < list.size(); ++i) kept.push_back(list[i]);
    return kept;
}

template <typename Species>
IEnemyBehaviour* Nearest(const std::vector<engine::Ref<Species>>& list, engine::Vector3 position) {
    IEnemyBehaviour* found = nullptr;
    float best = kFarthestPrey;
    for (const auto& handle : list) {
        Species* creature = handle.get();
        Options* options = creature ? creature->GetOptions() : nullptr;
        engine::GameObject* body = options ? options->skin.get() : nullptr;
        if (!body) continue;
        const float distance = engine::Vector3::Distance(position, body->transform()->position());
        // With distances 12, 7 and 7 the second is kept, since the third is not smaller.
        if (best > distance) {
            best = distance;
            found = creature;
        }
    }
    return found;
}

}  // namespace

void ManagerData::UpdateAnimals() {
    auto wolves = Survivors(allWolves);
    auto bears = Survivors(allBears);
    auto rabbits = Survivors(allRabbits);
    auto boars = Survivors(allBoars);
    auto deer = Survivors(allDeers);
    auto bandits = Survivors(allBandits);
    // The members are replaced only after the last update, so a FindTarget call made during the
    // updates still reads the former lists.
    allWolves = std::move(wolves);
    allBears = std::move(bears);
    allRabbits = std::move(rabbits);
    allBoars = std::move(boars);
    allDeers = std::move(deer);
    allBandits = std::move(bandits);
}

engine::Ref<IEnemyBehaviour> ManagerData::FindTarget(UnitFamily target, engine::Vector3 position) const {
    switch (target) {
        case UnitFamily::Deer: return Nearest(allDeers, position);
        case UnitFamily::Rabbit: return Nearest(allRabbits, position);
        default: return nullptr;
    }
}
