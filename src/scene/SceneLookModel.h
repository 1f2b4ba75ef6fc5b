#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "world/appearance/FleshDrop.h"

// How many hair and beard variants each humanoid model of the scene carries (the first of each bare).
inline constexpr int kHairVariants = 4;
inline constexpr int kBeardVariants = 3;

// Makes `model` a humanoid body: a body renderer, holders of `hairs` hair and `beards` beard
// variants ("hair_00", "hair_01", ...), and the appearance that dresses them.
FleshDrop* AddLookModel(engine::Scene& scene, engine::GameObject* model, int hairs, int beards);

class DemoCharacter;

// The creation preview's step buttons on `screen`, a "-" and a "+" for each of skin, beard, hair and
// hair colour ("buttonSkinPrevious", "buttonSkinNext", ...), beside the preview.
void AddLookSteps(engine::Scene& scene, engine::GameObject* screen, DemoCharacter& preview);
