#pragma once

#include <array>
#include <string_view>

#include "state/GameStateTexts.h"

// Texts of the game-server protocol: addresses, event names, message keys and fixed values. They are
// the servers' own and must be kept letter for letter.
// Keys the state report shares with the other messages are the report's own.
struct ProtocolTexts {
    // A server's address: prefix + ip + separator + port + suffix.
    static constexpr std::string_view kAddressPrefix = "ws://";
    static constexpr std::string_view kAddressPortSeparator = ":";
    static constexpr std::string_view kAddressSuffix = "/socket.io/?EIO=4&transport=websocket";

    // Events from the server, in the order their handlers are registered (rows 13 and 14, and 17
    // and 18, share a handler).
    static constexpr std::string_view kAutorizationStep1 = "autorization.step(1)";
    static constexpr std::string_view kAutorizationError = "autorizationerror";
    static constexpr std::string_view kRegistrationDone = "registrationdone";
    static constexpr std::string_view kSpawnStep0 = "spawn.step(0)";
    static constexpr std::string_view kSpawnStep1 = "spawn.step(1)";
    static constexpr std::string_view kRegistrationError = "registrationerror";
    static constexpr std::string_view kMessageError = "messageError";
    static constexpr std::string_view kAuthorization = "authorization";
    static constexpr std::string_view kDisconnectCharacter = "disconnectCharacter";
    // The server's answer to "createCharacter" is spelled with a lower-case c.
    static constexpr std::string_view kCreatecharacter = "createcharacter";
    static constexpr std::string_view kJoinedCluster = "joinedCluster";
    static constexpr std::string_view kUpdateCharacters = "updateCharacters";
    static constexpr std::string_view kUpdTransform = "updtransform";
    static constexpr std::string_view kConfigTransform = "configTransform";
    static constexpr std::string_view kSpawnOnlinePlayer = "spawnOnlinePlayer";
    static constexpr std::string_view kUpdChat = "updchat";
    static constexpr std::string_view kPing = "ping";
    static constexpr std::string_view kCloseConnection = "closeconnection";
    static constexpr std::string_view kPlayerReconnect = "playerrecconect";
    static constexpr std::string_view kTest123 = "test123";
    static constexpr std::string_view kConfigEquipment = "configEquipment";
    static constexpr std::string_view kConfigEquipmentError = "configEquipmentError";
    static constexpr std::string_view kConfigInventory = "configInventory";
    static constexpr std::string_view kConfigInventoryError = "configInventoryError";
    static constexpr std::string_view kConfigKeybind = "configKeybind";
    static constexpr std::string_view kConfigKeybindError = "configKeybindError";
    static constexpr std::string_view kConfigSkinSaved = "configSkinSaved";
    static constexpr std::string_view kConfigSkinSavedError = "configSkinSavedError";
    static constexpr std::string_view kConfigSkins = "configSkins";
    static constexpr std::string_view kConfigSkinsError = "configSkinsError";
    // The servers spell this one with a Cyrillic es (U+0441) as its ninth letter; the error event
    // after it is all Latin.
    static constexpr std::string_view kConfigSocial = "configSo\xD1\x81ial";
    static constexpr std::string_view kConfigSocialError = "configSocialError";
    static constexpr std::string_view kCollectedResource = "collectedresource";
    static constexpr std::string_view kChatMessage = "chatMessage";
    static constexpr std::string_view kClientData = "clientData";

    // Events to the server (besides "clientData" and "chatMessage" above and the state report).
    static constexpr std::string_view kHello = "hello";
    static constexpr std::string_view kRegistration = "registration";
    static constexpr std::string_view kCreateCharacter = "createCharacter";
    static constexpr std::string_view kJoinCluster = "joinCluster";

    // Keys.
    static constexpr std::string_view kKeyLogin = GameStateTexts::kKeyLogin;
    static constexpr std::string_view kKeyPassword = GameStateTexts::kKeyPassword;
    static constexpr std::string_view kKeyToken = GameStateTexts::kKeyToken;
    static constexpr std::string_view kKeyIp = "ip";
    static constexpr std::string_view kKeyPort = "port";
    static constexpr std::string_view kKeyStatus = GameStateTexts::kKeyStatus;
    static constexpr std::string_view kKeyName = GameStateTexts::kKeyName;
    static constexpr std::string_view kKeyLocation = GameStateTexts::kKeyLocation;
    static constexpr std::string_view kKeySkin = GameStateTexts::kKeySkin;
    static constexpr std::string_view kKeyHair = GameStateTexts::kKeyHair;
    static constexpr std::string_view kKeyBeard = GameStateTexts::kKeyBeard;
    static constexpr std::string_view kKeyHairColor = GameStateTexts::kKeyHairColor;
    static constexpr std::string_view kKeyPosX = GameStateTexts::kKeyPosX;
    static constexpr std::string_view kKeyPosY = GameStateTexts::kKeyPosY;
    static constexpr std::string_view kKeyPosZ = GameStateTexts::kKeyPosZ;
    static constexpr std::string_view kKeyRotX = GameStateTexts::kKeyRotX;
    static constexpr std::string_view kKeyRotY = GameStateTexts::kKeyRotY;
    static constexpr std::string_view kKeyRotZ = GameStateTexts::kKeyRotZ;
    static constexpr std::string_view kKeyRotW = "rotw";
    static constexpr std::string_view kKeyCurrentHealth = GameStateTexts::kKeyCurrentHealth;
    static constexpr std::string_view kKeyClientVersion = "client_version";
    static constexpr std::string_view kKeyCurrentVersion = "current_version";
    static constexpr std::string_view kKeyClusters = "clusters";
    static constexpr std::string_view kKeyCharacters = "characters";
    static constexpr std::string_view kKeyConnection = "connection";
    static constexpr std::string_view kKeyAuto = "auto";
    static constexpr std::string_view kKeyCode = "code";
    static constexpr std::string_view kKeyMsg = "msg";
    static constexpr std::string_view kKeyEquip = "equip";
    static constexpr std::string_view kKeyEquipArmor = "armor";
    static constexpr std::string_view kKeyEquipHead = "head";
    static constexpr std::string_view kKeyEquipBoots = "boots";
    static constexpr std::string_view kKeyEquipGloves = "gloves";
    static constexpr std::string_view kKeyEquipPants = "pants";
    static constexpr std::string_view kKeyEquipSword = "sword";
    static constexpr std::string_view kKeyBuyedVault = GameStateTexts::kKeyBuyedVault;
    static constexpr std::string_view kKeyRubies = GameStateTexts::kKeyRubies;
    static constexpr std::string_view kKeyGold = GameStateTexts::kKeyGold;
    static constexpr std::string_view kKeySilver = GameStateTexts::kKeySilver;
    static constexpr std::string_view kKeyBronze = GameStateTexts::kKeyBronze;
    static constexpr std::string_view kKeyId = "id";
    static constexpr std::string_view kKeyPin = "pin";
    static constexpr std::string_view kKeyObjectId = "_id";
    static constexpr std::string_view kKeyAnimation = "animation";
    static constexpr std::string_view kKeyText = "text";
    static constexpr std::string_view kKeyResName = "resname";
    static constexpr std::string_view kKeyResCount = "rescount";
    // The UTC moment a report was sent: year, month, day, hour, minute, second.
    static constexpr std::array<std::string_view, 6> kKeyServerDate = {
        "server_data_last_date_year",   "server_data_last_date_month",  "server_data_last_date_day",
        "server_data_last_date_hour",   "server_data_last_date_minute", "server_data_last_date_second"};
    // The daily-reward clock of a character record.
    static constexpr const auto& kKeyNextReward = GameStateTexts::kNextReward;

    // Values.
    static constexpr std::string_view kConnectionAuto = "auto";
    static constexpr std::string_view kHelloText = "Я переключился";
    // Where a new or uploaded character starts.
    static constexpr std::string_view kNewCharacterLocation = "map_10";
    static constexpr std::string_view kPingPrefix = "server ping: ";
    // A server's status in the list.
    static constexpr std::string_view kStatusOnline = "online";
    static constexpr std::string_view kStatusOffline = "offline";
    // Health that fills any character up (the record caps it).
    static constexpr float kFullHealth = 999;

    // The alive check: the first one second after start, then every 30 seconds.
    static constexpr float kFirstAliveCheck = 1;
    static constexpr float kAliveCheckInterval = 30;
};
