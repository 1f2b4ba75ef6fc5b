#pragma once

// A price in the three coins that change hands at the vendor.
struct CoinPrice {
    int gold = 0;
    int silver = 0;
    int bronze = 0;
};
