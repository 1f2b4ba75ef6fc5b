#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "state/Character.h"

// The chat bubbles over the players, as the network's messages drive them. The screen controller,
// which holds the bubbles' template and their parent, implements it and sets `instance` when it
// wakes; none without one.
class ChatBubbles {
public:
    static inline engine::Ref<ChatBubbles> instance;

    virtual ~ChatBubbles() = default;

    // Gives `character` a new, hidden bubble that follows `model`; nothing without the bubbles' parent.
    virtual void AddChatBubble(CustomComponents::Character& character,
                               const engine::Ref<engine::GameObject>& model) = 0;
    // Shows the line with the sender's name on the character's bubble, when it has one.
    virtual void ShowChatLine(const CustomComponents::Character& character, std::string msg, std::string name) = 0;
    // Destroys the character's bubble, when it has one.
    virtual void RemoveChatBubble(const CustomComponents::Character& character) = 0;
};
