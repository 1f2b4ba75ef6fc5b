#pragma once

#include <string>
#include <vector>

#include "state/ConfigEntries.h"
#include "state/ConfigRefs.h"

// The definition of a buff or of a food's effect.
struct BuffData {
    int id = 0;
    std::string nameBuff;  // active buffs are matched to a consumable's or food's buff by this name
    std::string descriptionRu, descriptionEn, descriptionFr, descriptionEs, descriptionDe, descriptionCn,
        descriptionPt;
    float minDuratation = 0;  // seconds of a buff newly started by a consumable
    float maxDuratation = 0;  // seconds of a renewed or bought buff; the no-ads buff is held at it
    float premiumDuratation = 0;
    float addHealth = 0, addArmor = 0, addAttack = 0, addEnergy = 0, addWeight = 0, addRegeneration = 0,
          addRegenerationEnergy = 0;
    float restoreHealth = 0, restoreEnergy = 0;  // added at once when a consumable is used
    float addCriticalChance = 0, addCriticalMultipleer = 0, regenerationEnergyMultiplier = 0,
          regenerationHealthMultiplier = 0, moveMultiplier = 0;
    int stack = 1;
    int count = 0;  // given to a new buff of this kind (shown on permanent buffs)
    AssetName icon;
    std::vector<Price> price;
    std::string description;
};
