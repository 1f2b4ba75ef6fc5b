/*
 * Creates copies of a configured template on key or mouse input, both handlers sharing one helper
 * that does nothing without a template.
 */
#include "world/map/ToolEditorSpawner.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/input/Keys.h"
#include "engine/input/MouseButtons.h"

void ToolEditorSpawner::Update() {
    if (engine::Keys::GetKey(kSpawnKey)) SpawnCopy();
}

void ToolEditorSpawner::OnMouseDown() {
    if (engine::MouseButtons::GetButton(engine::MouseButtons::kPrimary)) SpawnCopy();
}

void ToolEditorSpawner::SpawnCopy() {
    if (!testObj) return;
    engine::GameObject* parent = locationParent.get();
    // Without a location the copy gets no parent.
    engine::Instantiate(testObj, parent ? parent->transform() : nullptr);
}
