#pragma once

#include <array>
#include <string_view>

// Texts of the game state: preference keys, credential names, the keys of the state report and the
// manager's fixed values. Keys are the system's own and must be kept letter for letter.
struct GameStateTexts {
    // Preferences read at start-up.
    static constexpr std::string_view kLogin = "login";
    static constexpr std::string_view kServerIp = "server_ip";
    static constexpr std::string_view kServerPort = "server_port";
    static constexpr std::string_view kServerCity = "server_city";
    static constexpr std::string_view kLicense = "local_data_license";
    static constexpr std::string_view kCurrentDay = "local_data_current_day";
    static constexpr std::string_view kCurrentDayPlayTime = "local_data_current_day_play_time";
    static constexpr std::string_view kCurrentDayRewardTake = "local_data_current_day_reward_take";
    static constexpr std::string_view kResourceSpawnPoints = "resource_spawn_points";
    static constexpr std::string_view kTutorial1 = "tutorial_1";

    // The local save.
    static constexpr std::string_view kLocalLogin = "local_data_login";
    static constexpr std::string_view kLocalName = "local_data_name";
    static constexpr std::string_view kLocalLocation = "local_data_location";
    static constexpr std::string_view kLocalStatus = "local_data_status";
    static constexpr std::string_view kLocalSkin = "local_data_skin";
    static constexpr std::string_view kLocalHair = "local_data_hair";
    static constexpr std::string_view kLocalBeard = "local_data_beard";
    static constexpr std::string_view kLocalHairColor = "local_data_hair_color";
    static constexpr std::string_view kLocalPosX = "local_data_posx";
    static constexpr std::string_view kLocalPosY = "local_data_posy";
    static constexpr std::string_view kLocalPosZ = "local_data_posz";
    // The report stores the proxy's world position under these (a position, not a rotation).
    static constexpr std::string_view kLocalRotX = "local_data_rotx";
    static constexpr std::string_view kLocalRotY = "local_data_roty";
    static constexpr std::string_view kLocalRotZ = "local_data_rotz";
    static constexpr std::string_view kLocalPurchase = "local_data_purchase";
    static constexpr std::string_view kLocalBuyedVault = "local_data_buyedVault";
    static constexpr std::string_view kLocalRubies = "local_data_rubies";
    static constexpr std::string_view kLocalGold = "local_data_gold";
    static constexpr std::string_view kLocalSilver = "local_data_silver";
    static constexpr std::string_view kLocalBronze = "local_data_bronze";
    static constexpr std::string_view kLocalBuffsActive = "local_data_buffsActive";
    static constexpr std::string_view kLocalQuestsActive = "local_data_questsActive";
    static constexpr std::string_view kLocalQuestsCompleted = "local_data_questsCompleted";
    static constexpr std::string_view kLocalCurrentHealth = "local_data_currentHealth";
    static constexpr std::string_view kLocalInventoryMain = "local_data_inventoryMain";
    static constexpr std::string_view kLocalInventoryMail = "local_data_inventoryMail";
    static constexpr std::string_view kLocalInventoryVault = "local_data_inventoryVault";
    static constexpr std::string_view kLocalInventoryResource = "local_data_inventoryResource";
    static constexpr std::string_view kLocalInventoryEquip = "local_data_inventoryEquip";
    static constexpr std::string_view kLocalInventoryConsumable = "local_data_inventoryConsumable";
    static constexpr std::string_view kLocalProgress = "local_data_progress";
    static constexpr std::string_view kLocalAchivementDone = "local_data_achivementDone";
    static constexpr std::string_view kLocalWorkers = "local_data_workers";
    static constexpr std::string_view kLocalDailyRewardDone = "local_data_dailyRewardDone";
    // UTC time of the last local save: year, month, day, hour, minute, second.
    static constexpr std::array<std::string_view, 6> kLocalLastDate = {
        "local_data_last_date_year",   "local_data_last_date_month",  "local_data_last_date_day",
        "local_data_last_date_hour",   "local_data_last_date_minute", "local_data_last_date_second"};
    // The daily-reward clock (also keys of the report).
    static constexpr std::array<std::string_view, 6> kNextReward = {
        "next_reward_year", "next_reward_month", "next_reward_day",
        "next_reward_hour", "next_reward_minute", "next_reward_second"};

    // Entries of the protected credential store (never preferences).
    static constexpr std::string_view kCredentialPassword = "password";
    static constexpr std::string_view kCredentialLocalPassword = "local_data_password";
    static constexpr std::string_view kCredentialLocalToken = "local_data_token";

    // The event of the state report and its keys, in the order they are sent.
    static constexpr std::string_view kEventSetUserData = "setUserData";
    static constexpr std::string_view kKeyLogin = "login";
    static constexpr std::string_view kKeyPassword = "password";
    static constexpr std::string_view kKeyToken = "token";
    static constexpr std::string_view kKeyName = "name";
    static constexpr std::string_view kKeyLocation = "location";
    static constexpr std::string_view kKeyStatus = "status";
    static constexpr std::string_view kKeySkin = "skin";
    static constexpr std::string_view kKeyHair = "hair";
    static constexpr std::string_view kKeyBeard = "beard";
    static constexpr std::string_view kKeyHairColor = "hairColor";
    static constexpr std::string_view kKeyPosX = "posx";
    static constexpr std::string_view kKeyPosY = "posy";
    static constexpr std::string_view kKeyPosZ = "posz";
    static constexpr std::string_view kKeyRotX = "rotx";
    static constexpr std::string_view kKeyRotY = "roty";
    static constexpr std::string_view kKeyRotZ = "rotz";
    static constexpr std::string_view kKeyPurchase = "purchase";
    static constexpr std::string_view kKeyRubies = "rubies";
    static constexpr std::string_view kKeyGold = "gold";
    static constexpr std::string_view kKeySilver = "silver";
    static constexpr std::string_view kKeyBronze = "bronze";
    static constexpr std::string_view kKeyBuyedVault = "buyedVault";
    static constexpr std::string_view kKeyBuffsActive = "buffsActive";
    static constexpr std::string_view kKeyQuestsActive = "questsActive";
    static constexpr std::string_view kKeyQuestsCompleted = "questsCompleted";
    static constexpr std::string_view kKeyCurrentHealth = "currentHealth";
    static constexpr std::string_view kKeyInventoryMain = "inventoryMain";
    static constexpr std::string_view kKeyInventoryMail = "inventoryMail";
    static constexpr std::string_view kKeyInventoryVault = "inventoryVault";
    static constexpr std::string_view kKeyInventoryResource = "inventoryResource";
    static constexpr std::string_view kKeyInventoryEquip = "inventoryEquip";
    static constexpr std::string_view kKeyInventoryConsumable = "inventoryConsumable";
    static constexpr std::string_view kKeyProgress = "progress";
    static constexpr std::string_view kKeyAchivementDone = "achivementDone";
    static constexpr std::string_view kKeyDailyRewardDone = "dailyRewardDone";
    static constexpr std::string_view kKeyWorkers = "workers";
    static constexpr std::array<std::string_view, 6> kKeyServerDate = {
        "server_data_last_date_year",   "server_data_last_date_month",  "server_data_last_date_day",
        "server_data_last_date_hour",   "server_data_last_date_minute", "server_data_last_date_second"};
    // The manager's own small report.
    static constexpr std::string_view kKeyTransform = "transform";

    // Values.
    static constexpr std::string_view kTrue = "true";
    static constexpr std::string_view kServerOnline = "online";
    static constexpr std::string_view kLanguageRu = "ru";
    static constexpr std::string_view kLanguageEn = "en";
    static constexpr std::string_view kGuestLogin = "guest";
    // Default of the guest password and token setting (the server may expect this value).
    static constexpr std::string_view kGuestSecretDefault = "plume";
    static constexpr std::string_view kOfflineLocation = "map_06";
    // The characters allowed in logins, passwords and character names.
    static constexpr std::string_view kCheckedSymbolsDefault =
        "0123456789@qwertyuiopasdfghjklzxcvbnmQWERTYUIOPASDFGHJKLZXCVBNM.";

    // Stored resource spawn points.
    static constexpr std::string_view kSpawnActive = "True";
    static constexpr std::string_view kSpawnInactive = "False";
    static constexpr int kSpawnPointsMinimumText = 100;  // a shorter stored text restores nothing

    // Tutorial.
    static constexpr int kTutorialFinished = 999;
    static constexpr int kTutorialHints = 7;

    // Buff icon labels: the no-ads buff, and the suffix after whole days left.
    static constexpr std::string_view kBuffVip = "VIP";
    static constexpr std::string_view kBuffDays = " Days";

    // Object names of the durability indicators, by the equipment slot they show: the sword, the armour,
    // the gloves, the trousers, the boots and the crossbow.
    static constexpr std::array<std::string_view, 6> kDurabilityIndicators = {
        "sword_durability", "armor_durability", "gloves_durability",
        "pants_durability", "boots_durability", "crossbow_durability"};
};
