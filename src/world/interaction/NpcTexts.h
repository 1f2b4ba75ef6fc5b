#pragma once

#include <string_view>

// Texts of talking to non-player characters, matched exactly by the analytics and the saved orders.
struct NpcTexts {
    // Analytics events, followed by the NPC object's name and by the collected item's English name.
    static constexpr std::string_view kShowModuleEvent = "show_module_";
    static constexpr std::string_view kCraftOrderEvent = "craft_order_";
    // The status of a craft order record once its item was collected.
    static constexpr std::string_view kWorkerFree = "free";
};
