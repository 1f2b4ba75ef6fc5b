#pragma once

#include <string>

#include "state/ConfigRefs.h"
#include "state/Enumerations.h"

// An achievement: granted when the counter (achivementType, needId) reaches needCount.
struct AchiveData {
    int id = 0;
    AchivementType achivementType = AchivementType::Item;
    int needId = 0;
    int needCount = 0;
    AssetName icon;
    std::string nameRu, nameEn, nameFr, nameEs, nameDe, nameCn, namePt;
    std::string descriptionRu, descriptionEn, descriptionFr, descriptionEs, descriptionDe, descriptionCn,
        descriptionPt;
};
