/*
 * Looks up the creature's Options on waking unless a handle is set.
 */
#include "world/creatures/CreatureBehaviour.h"

#include "world/creatures/Options.h"

void CreatureBehaviour::Awake() {
    if (!options) options = GetComponent<Options>();
}

Options* CreatureBehaviour::GetOptions() { return options.get(); }
