#pragma once

#include "state/Enumerations.h"

// One achievement counter, identified by (achivementType, id).
struct Progress {
    AchivementType achivementType = AchivementType::Item;
    int id = 0;
    int count = 0;
};
