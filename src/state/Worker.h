#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "state/Item.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace CustomComponents {

// The craft order of one craft NPC.
struct Worker {
    // The craft NPC; absent for an order read from text until the NPC claims it by `workerId`, and
    // again once the NPC is destroyed.
    engine::Ref<engine::GameObject> worker;
    std::optional<std::string> status;  // "craft" while an order runs, "free" after pick-up
    std::shared_ptr<Item> item;
    std::optional<std::string> timerStart;
    std::optional<std::string> timerAdd;
    std::optional<std::string> workerId;  // the NPC's object identifier as read from text
};

}  // namespace CustomComponents
