#pragma once

#include <memory>
#include <string>

// Configuration records are shared, read-only definitions owned by the content pack; records refer to
// them through these handles (empty: absent). Two stacks hold the same item when their definition
// handles point to the same object.
struct ItemData;
struct BuffData;
struct UnitData;
struct QuestData;
struct RecipeData;
struct AchiveData;
struct DailyRewardData;
struct PurchaseData;

using ItemDataRef = std::shared_ptr<const ItemData>;
using BuffDataRef = std::shared_ptr<const BuffData>;
using UnitDataRef = std::shared_ptr<const UnitData>;
using QuestDataRef = std::shared_ptr<const QuestData>;
using RecipeDataRef = std::shared_ptr<const RecipeData>;
using AchiveDataRef = std::shared_ptr<const AchiveData>;
using DailyRewardDataRef = std::shared_ptr<const DailyRewardData>;
using PurchaseDataRef = std::shared_ptr<const PurchaseData>;

// Assets (templates, icons, textures, sounds, meshes) are named; "" names none.
using AssetName = std::string;
