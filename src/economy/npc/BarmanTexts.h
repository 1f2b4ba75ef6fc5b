#pragma once

#include <string_view>

// The barman's log lines and fixed values.
struct BarmanTexts {
    static constexpr std::string_view kRowReady = "Инициализация данных прошла ";
    static constexpr std::string_view kNoMoney = "НЕХВАТАЕТ ДЕНЕГ НА ЕДУ!!";
    static constexpr std::string_view kOpenReward = "открыть модуль  ревард!!";
    static constexpr std::string_view kBoughtDefault = "Мы купили дефолтный бафф";
    static constexpr std::string_view kBoughtAds = "Мы купили бафф с рекламой";
    static constexpr std::string_view kBoughtRubies = "Мы купили бафф за рубины";

    // Rubies the ruby option takes on top of the coins.
    static constexpr int kRubiesPrice = 15;
};
