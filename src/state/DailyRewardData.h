#pragma once

#include <string>

#include "state/ConfigRefs.h"

// One day of the daily-reward strip.
struct DailyRewardData {
    int id = 0;  // the day number
    std::string nameRu, nameEn, nameFr, nameEs, nameDe, nameCn, namePt;
    ItemDataRef item;
    int count = 0;
};
