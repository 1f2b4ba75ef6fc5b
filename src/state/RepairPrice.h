#pragma once

#include "state/ItemData.h"

// Repair prices: an item's sale value in bronze (bronze 1, silver 100, gold 10000; rubies and other
// coins count nothing) in proportion to its lost durability.
struct RepairPrice {
    // A total in bronze cut into coins; each part is a whole number kept as a float, as it is shown.
    struct Coins {
        float gold = 0;
        float silver = 0;
        float bronze = 0;
    };

    static float SaleValue(const ItemData& definition);
    // What repairing one item costs in bronze, not yet rounded. An item without a definition, or whose
    // definition has no positive maximum, costs nothing; durability is held between 0 and the maximum,
    // so an item above its maximum costs nothing and one below 0 costs its whole value.
    static float Share(const ItemData* definition, int durability);
    static Coins Split(float total);
    // A coin part as stored: its whole value, held inside the int range.
    static int Stored(float part);
};
