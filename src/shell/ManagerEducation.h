#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

// One step of a guided tour: where to tap and where its text goes. Nothing reads these yet.
struct StepByStep {
    int num = 0;
    engine::Vector2 posClick;
    engine::Vector2 posText;
};

class ManagerEducation : public engine::Component {
public:
    static inline engine::Ref<ManagerEducation> instance;

    std::vector<StepByStep> steps;

    void Start() override { instance = this; }
};
