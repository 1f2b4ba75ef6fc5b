#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

// A developer tool: while the key is held, one copy of the test object a frame under the location;
// a press on its collider with the primary mouse button down makes one copy.
class ToolEditorSpawner : public engine::Component {
public:
    engine::Template testObj;
    engine::Ref<engine::GameObject> locationParent;

    void Update() override;
    void OnMouseDown() override;

    static constexpr std::string_view kSpawnKey = "1";

private:
    void SpawnCopy();
};
