#pragma once

#include <array>
#include <string_view>

// Texts of the mail rows and the daily-reward tiles, in English and Russian.
struct MailTexts {
    // A row's description by its entry's mail type, in the type's order (purchase, administration,
    // service, daily).
    static constexpr std::array<std::string_view, 4> kDescriptionEn{"Purchase", "Gift", "Update", "Daily time"};
    static constexpr std::array<std::string_view, 4> kDescriptionRu{"Покупка в магазине", "Подарок от нас",
                                                                    "Бонус за обновление", "Время в игре"};
    // The row's take button.
    static constexpr std::string_view kTakeEn = "Get";
    static constexpr std::string_view kTakeRu = "Забрать";
    // Before a count: "x3".
    static constexpr std::string_view kCountPrefix = "x";
    // Debug lines of a take: coins into the wallet, an item into the inventories.
    static constexpr std::string_view kCoinsTaken = "Взяли деньги из почты";
    static constexpr std::string_view kItemTaken = "Добавили предмет и закрыли";
};
