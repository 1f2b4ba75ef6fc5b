#pragma once

#include <string_view>

// Texts, sizes and times of the craft masters' window and orders.
struct CraftTexts {
    // The recipe rows' holder grows by this per recipe.
    static constexpr float kRecipeRowHeight = 180;

    // The count label of an item that does not stack, and of an order the held items cannot make
    // (in every language).
    static constexpr std::string_view kOneMax = "1 MAX";
    static constexpr std::string_view kNotEnoughResources = "Недостаточно ресурсов";

    // The worker entry's status while an order is made.
    static constexpr std::string_view kWorkerCraft = "craft";

    // Seconds of a premium order's bar; an order restored past its end (or with less than a whole
    // second left) finishes after kRestoredDoneSeconds.
    static constexpr float kPremiumSeconds = 0.5f;
    static constexpr float kRestoredDoneSeconds = 0.3f;
    // The ad order takes this share of the whole time.
    static constexpr float kAdsDivisor = 3;

    // The order option panel, Russian and English; other languages keep the panel's texts.
    static constexpr std::string_view kFreeRu = "Бесплатно";
    static constexpr std::string_view kFreeEn = "Free";
    static constexpr std::string_view kTimeRu = "Время изготовления заказа ";
    static constexpr std::string_view kTimeEn = "Crafting time ";
    static constexpr std::string_view kMinutesRu = " мин.";
    static constexpr std::string_view kMinutesEn = " min";
    static constexpr std::string_view kRewardRu = "30 сек";
    static constexpr std::string_view kRewardEn = "30 sec";
    static constexpr std::string_view kInstantRu = "Заказ будет выполнен мгновенно";
    static constexpr std::string_view kInstantEn = "The order will be executed instantly";
    static constexpr std::string_view kCreateRu = "Вы создаете ";
    static constexpr std::string_view kCreateEn = "You create ";
    static constexpr std::string_view kTimes = " x";

    // The debug line of a refused order.
    static constexpr std::string_view kRefused = "craft: the order is refused ({})";
    // The debug lines of a placed order.
    static constexpr std::string_view kRubiesPaid = "Вы заплатили {} рубинов";
    static constexpr std::string_view kDefaultNeeds = "Дефолтный крафт нужны ресурсы ={} ={} ={}";
    static constexpr std::string_view kDefaultItem = "Дефолтный предмет который создаем ={}";
};
