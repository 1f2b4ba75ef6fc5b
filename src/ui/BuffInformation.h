#pragma once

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
};
