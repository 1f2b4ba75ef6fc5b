#pragma once

#include <string>
#include <utility>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The icon of one active buff; whoever creates the copy fills it.
class BuffInformation : public engine::Component {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> description;  // the time left or the label
    int id = -1;  // the buff's id

    void RefreshBuff() {}

    // The label under the icon.
    void SetLabel(const std::string& label) {
        if (engine::Text* text = description.get()) text->text = label;
    }
    // The whole icon: its label, picture and buff id.
    void Fill(const std::string& label, engine::SpriteHandle picture, int buffId) {
        SetLabel(label);
        if (engine::Image* image = icon.get()) image->sprite = std::move(picture);
        id = buffId;
    }
};
