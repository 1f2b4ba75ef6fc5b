#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "economy/npc/NpcStart.h"

// The vault keeper: talking to him opens the vault. His model keeps the look it has in the world.
class VaultManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> track;  // the overhead marker

    void Start() override { StartNpc(*gameObject(), nullptr, nullptr); }
};
