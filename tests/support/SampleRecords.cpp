/*
 * Builds fixed sample data for tests: a filled character object, a character record in JSON and a
 * bare item definition. The character's stacks and buffs point at the default pack's definitions,
 * while each stack, buff and progress entry is an object of its own. The record is written out by
 * hand and does not follow the character: coins, location and reward time agree, but hair, vault
 * and position differ.
 */
#include "SampleRecords.h"

#include "DefaultContent.h"
#include "state/ItemData.h"

std::shared_ptr<CustomComponents::Character> MakeTravelledCharacter(int n) {
    const ContentPack& content = DefaultContent();
    // The first skin of the pack, or an empty name when the pack has none, as indexing an empty
    // list would be undefined.
    auto c = std::make_shared<CustomComponents::Character>("Traveller", content.skins.empty() ? "" : content.skins[0]);
    c->location = "map_03";
    c->hair = 2;
    c->beard = 1;
    c->hairColor = 3;
    c->buyedVault = 4;
    c->coinRubies = 40;
    c->coinGold = 7;
    c->coinSilver = 99;
    c->coinBronze = 12;
    c->currentPosition = {10, 2, -5};
    c->lastDailyRewardYear = 2026;
    c->lastDailyRewardMonth = 3;
    c->lastDailyRewardDay = 15;
    c->lastDailyRewardHour = 1;
    c->lastDailyRewardMinute = 2;
    c->lastDailyRewardSecond = 3;
    // Definitions repeat when n exceeds the pack's size. The emptiness check keeps the modulo from
    // dividing by zero, and with no items the quests, rewards and progress below stay empty too.
    for (int i = 0; i < n && !content.items.empty(); ++i) {
        const ItemDataRef& def = content.items[static_cast<size_t>(i) % content.items.size()];
        // Runs from 1 to 5 and starts over. The offsets below tell the lists apart: for i = 2 main
        // gets 3, resource 4, consumable 5 and vault 6.
        const int count = 1 + i % 5;
        c->inventoryMain->push_back(std::make_shared<Item>(def, count));
        c->inventoryResource->push_back(std::make_shared<Item>(def, count + 1));
        c->inventoryEquip->push_back(std::make_shared<Item>(def, 1));
        c->inventoryConsumable->push_back(std::make_shared<Item>(def, count + 2));
        c->inventoryVault->push_back(std::make_shared<Item>(def, count + 3));
        auto mail = std::make_shared<Item>(def, count);
        mail->mailType = static_cast<MailType>(i % 4);
        c->inventoryMail->push_back(mail);
        // Completed ids start at 1000 and active ones at 2000, so the two lists share no id up to
        // n = 1000.
        c->completedQuests.push_back(std::to_string(1000 + i));
        c->activeQuests.push_back(std::to_string(2000 + i));
        c->achivementDone.push_back(i);
        c->dailyRewardDone.push_back(i + 1);
        c->purchase.push_back("gold_" + std::to_string(i));
        auto progress = std::make_shared<Progress>();
        progress->achivementType = AchivementType::Kill;
        progress->id = i;
        progress->count = i * 3;
        c->progress.push_back(progress);
    }
    // Guarded apart from the items, so a pack without items still gives buffs.
    for (int i = 0; i < n && !content.allBuffs.empty(); ++i) {
        auto buff = std::make_shared<CustomComponents::Buff>();
        buff->data = content.allBuffs[static_cast<size_t>(i) % content.allBuffs.size()];
        buff->id = buff->data->id;
        // 30.5, 31.5, 32.5 and so on: halves are exact in a float, so they compare equal without a
        // tolerance.
        buff->duratation = 30.5f + static_cast<float>(i);
        c->activeBuffs.push_back(buff);
    }
    return c;
}

nlohmann::ordered_json CharacterRecordJson(const std::string& name) {
    nlohmann::ordered_json r = nlohmann::ordered_json::object();
    r["name"] = name;
    r["skin"] = "skin_02";
    // Two-element lists that start with a string make a JSON object here, not an array of pairs.
    r["equip"] = {{"armor", "2001"}, {"head", "2002"}, {"boots", "2003"},
                  {"gloves", "2004"}, {"pants", "2005"}, {"sword", "2006"}};
    r["inventoryMain"] = "";
    r["buyedVault"] = "2";
    r["hair"] = "3";
    r["beard"] = "1";
    r["hairColor"] = "2";
    r["rubies"] = "40";
    r["gold"] = "7";
    r["silver"] = "99";
    r["bronze"] = "12";
    r["achivementDone"] = "1,2,";
    r["dailyRewardDone"] = "1,";
    r["questsCompleted"] = "100,";
    r["questsActive"] = "101,";
    r["next_reward_year"] = "2026";
    r["next_reward_month"] = "3";
    r["next_reward_day"] = "15";
    r["next_reward_hour"] = "1";
    r["next_reward_minute"] = "2";
    r["next_reward_second"] = "3";
    r["location"] = "map_03";
    r["currentHealth"] = "-40";
    r["posx"] = "10.5";
    r["posy"] = "0";
    r["posz"] = "-3";
    r["rotx"] = "0";
    r["roty"] = "90";
    r["rotz"] = "0";
    // With the reward time above, this leaves 10 h 2 min 3 s to wait, from 15:00:00 on the 14th to
    // 01:02:03 on the 15th.
    r["server_data_last_date_year"] = "2026";
    r["server_data_last_date_month"] = "3";
    r["server_data_last_date_day"] = "14";
    r["server_data_last_date_hour"] = "15";
    r["server_data_last_date_minute"] = "0";
    r["server_data_last_date_second"] = "0";
    return r;
}

// Fields other than the durability and the sale price keep the defaults of ItemData.
ItemDataRef PricedItem(int maxDurability, std::vector<Price> sale) {
    auto d = std::make_shared<ItemData>();
    d->durability = maxDurability;
    d->salePrice = std::move(sale);
    return d;
}
