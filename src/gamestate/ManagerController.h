#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Registers itself when it first runs; its operations do nothing and nothing calls them.
class ManagerController : public engine::Component {
public:
    static inline engine::Ref<ManagerController> instance;

    void Start() override;
    void UpdateCharacters() {}
    void UpdateEnemies() {}
    void UpdateResource() {}
};
