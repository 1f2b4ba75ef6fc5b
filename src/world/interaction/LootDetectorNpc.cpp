#include "world/interaction/LootDetector.h"

// Talking to the NPCs. Their windows and lists come with the NPCs' own services; until those are in
// place these branches open nothing.
void LootDetector::InteractionQuestNPC() {}

void LootDetector::InteractionBarmanNPC() {}

void LootDetector::InteractionVendorNPC() {}

void LootDetector::InteractionCraftNPC() {}
