#pragma once

#include <string_view>

// Texts and timings of the interaction detector, its containers, bars and world buttons.
struct InteractionTexts {
    // The tag of the vault keeper (the other interaction tags are WorldTexts').
    static constexpr std::string_view kTagVaultNpc = "VaultNPC";

    // The interact button's prompts, Russian and English; other languages keep the button's text.
    static constexpr std::string_view kPickUpRu = "Подобрать";
    static constexpr std::string_view kPickUpEn = "Pick up";
    static constexpr std::string_view kGatherRu = "Добыть";
    static constexpr std::string_view kGatherEn = "Get";
    static constexpr std::string_view kOpenRu = "Открыть";
    static constexpr std::string_view kOpenEn = "Open";
    static constexpr std::string_view kTalkRu = "Поговорить";
    static constexpr std::string_view kTalkEn = "Talk";
    static constexpr std::string_view kTradeRu = "Торговать";
    static constexpr std::string_view kTradeEn = "Trade";
    static constexpr std::string_view kPickUpOrderRu = "Забрать заказ";
    static constexpr std::string_view kPickUpOrderEn = "Pick up order";
    static constexpr std::string_view kVaultRu = "Хранилище";
    static constexpr std::string_view kVaultEn = "Vault";

    // The activity the state report sends while the loot window or a gathering bar is open.
    static constexpr std::string_view kStatusTakeLoot = "takeloot";
    static constexpr std::string_view kStatusTakeResource = "takeresource";

    // Seconds of the gathering bar for a resource node and for a chest.
    static constexpr float kGatherSeconds = 4;
    static constexpr float kChestSeconds = 5;
    // Heights above its target at which a bar is shown: a node or chest, a craft master.
    static constexpr float kBarHeight = 1.5f;
    static constexpr float kCraftBarHeight = 2.4f;

    // Real seconds after which an emptied node or chest goes.
    static constexpr float kDepletedRemoval = 3.5f;
    // The opening animation of a depleted node.
    static constexpr std::string_view kAnimIdle = "Idle";
    static constexpr std::string_view kAnimOpen = "Open";

    // The world buttons work only this near the player's model; the NPC button sits this high.
    static constexpr float kLootZoneReach = 1.8f;
    static constexpr float kNpcZoneReach = 2.5f;
    static constexpr float kNpcZoneHeight = 1;
    // Seconds of game time a loot bag's button may live.
    static constexpr float kZoneLifetime = 600;

    // Talking to NPCs: analytics events, followed by the NPC object's name and by the collected
    // item's English name; the status of a craft order record once its item was collected.
    static constexpr std::string_view kShowModuleEvent = "show_module_";
    static constexpr std::string_view kCraftOrderEvent = "craft_order_";
    static constexpr std::string_view kWorkerFree = "free";
};
