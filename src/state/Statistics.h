/*
 * Plain per-character totals that start at zero, with a feedback text that starts absent, which is
 * distinct from an empty one.
 */
#pragma once

#include <optional>
#include <string>

namespace CustomComponents {

// Created with every character; nothing reads it.
struct Statistics {
    int buyItems = 0, sellItems = 0, dropItems = 0, eatFood = 0, rewardFoodStart = 0, rewardFoodCompleted = 0,
        kills = 0, deaths = 0, takeBronzeCoin = 0, takeSilverCoin = 0, giveBronzeCoin = 0, giveSilverCoin = 0,
        sessions = 0;
    float timePlay = 0, fps = 0;
    std::optional<std::string> feedback;
    int ping = 0;
};

}  // namespace CustomComponents
