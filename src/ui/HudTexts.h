#pragma once

#include <string_view>

// Texts and tags of the in-game HUD and the death screen.
struct HudTexts {
    // The combat-stance button: leaving the stance, and entering it.
    static constexpr std::string_view kStanceOutEn = "Out";
    static constexpr std::string_view kStanceOutRu = "Бег";
    static constexpr std::string_view kStanceInEn = "Battle";
    static constexpr std::string_view kStanceInRu = "В бой";

    // The interaction button's labels, Russian in every language.
    static constexpr std::string_view kInteractTake = "Подобрать";
    static constexpr std::string_view kInteractGather = "Добыть";
    static constexpr std::string_view kInteractOpen = "Открыть";
    static constexpr std::string_view kInteractTalk = "Поговорить";
    static constexpr std::string_view kInteractTrade = "Торговать";
    static constexpr std::string_view kInteractCollectOrder = "Забрать заказ";

    // The first tutorial's steps that the fast panel and the return to the HUD advance.
    static constexpr int kTutorialStepGameModule = 6;
    static constexpr int kTutorialStepFastPanel = 7;

    // The death screen.
    static constexpr int kRessurectionRubies = 40;
    static constexpr float kNoPointDistance = 1000000;  // no point this far or farther is chosen
    static constexpr int kWearChancePercent = 80;        // free resurrection: a worn item's chance
    static constexpr int kWearLoss = 10;
    static constexpr float kKillDamage = 1000000;  // the stuck character's kill
};
