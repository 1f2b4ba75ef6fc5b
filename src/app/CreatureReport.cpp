/*
 * Reads creature components off one object and copies out what they hold: death from the shared
 * Options component, health from the first species component found. An object without Options
 * gives an empty report, and its species is not looked at.
 */
#include "app/CreatureReport.h"

#include "engine/core/GameObject.h"
#include "world/creatures/Bandit.h"
#include "world/creatures/Bear.h"
#include "world/creatures/Deer.h"
#include "world/creatures/Options.h"
#include "world/creatures/Rabbit.h"
#include "world/creatures/Wolf.h"

namespace {

// Answers whether the component exists, not whether health is above zero, so a creature at health
// 0 still ends the || chain below.
template <typename Species>
bool TakeHealth(const engine::GameObject& object, std::optional<float>& health) {
    const Species* species = object.GetComponent<Species>();
    if (species) health = species->health;
    return species != nullptr;
}

}  // namespace

CreatureReport DescribeCreature(const engine::GameObject& object) {
    CreatureReport report;
    const Options* options = object.GetComponent<Options>();
    if (!options) return report;
    report.dead = options->isDead;
    // Boars and zombies keep no health of their own.
    TakeHealth<Wolf>(object, report.health) || TakeHealth<Bear>(object, report.health) ||
        TakeHealth<Deer>(object, report.health) || TakeHealth<Rabbit>(object, report.health) ||
        TakeHealth<Bandit>(object, report.health);
    return report;
}
