#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The speech bubble over one character: it shows the latest chat line for 8 seconds of game time,
// following the character on screen.
class ChatBox : public engine::Component {
public:
    static constexpr float kShowSeconds = 8;
    // Height above the character's model where the bubble sits.
    static constexpr float kHeadHeight = 2.5f;

    engine::Ref<engine::Text> message;   // configured with the template
    engine::Ref<engine::Text> nickname;  // configured with the template
    engine::Ref<engine::GameObject> player;  // the character the bubble follows; set by its creator
    float timer = 9;  // seconds the bubble stays shown; 0 means hidden

    // Shows the line with the sender's name and restarts the 8 seconds.
    void ShowMessage(std::string _msg, std::string _name);
    // Hides the bubble when `timer` is exactly 0; otherwise does nothing.
    void DecreaceTimer();
    // While shown: follows the character and counts the time down.
    void LateUpdate() override;
};
