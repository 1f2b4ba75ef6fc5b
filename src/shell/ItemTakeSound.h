#pragma once

struct ItemData;

// An item's own take sound on the interface channel; without one, the plain pick-up sound when
// `orPlain`, else nothing.
void PlayItemTakeSound(const ItemData* definition, bool orPlain);
