#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

// Marks the chosen one of a group of buttons (a language, a character slot): every frame its
// object's image takes `chosenColor` while `chosen` answers true and `otherColor` otherwise.
class ChosenLook : public engine::Component {
public:
    std::function<bool()> chosen;
    engine::Color chosenColor = engine::Color::white();
    engine::Color otherColor = engine::Color::white();

    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }
    void Refresh();
    bool isChosen() const { return chosen && chosen(); }
};
