#include "world/map/ToolEditorSpawner.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/input/Keys.h"

void ToolEditorSpawner::Update() {
    if (!engine::Keys::GetKey(kSpawnKey) || !testObj) return;
    engine::GameObject* parent = locationParent.get();
    engine::Instantiate(testObj, parent ? parent->transform() : nullptr);
}
