#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "state/Buff.h"
#include "state/DefinitionLists.h"
#include "state/FormatStatus.h"
#include "state/Item.h"
#include "state/Progress.h"
#include "state/Statistics.h"
#include "state/Worker.h"

class ChatBox;

namespace CustomComponents {

// Hands a built message to the game-server connection: event name and flat object.
using MessageEmitter = std::function<void(std::string_view event, const nlohmann::ordered_json& message)>;

// The whole persistent state of one character. Other components read and write the fields directly;
// the operations below are the only logic the record carries. No list is ever absent.
struct Character {
    std::string name;
    std::optional<std::string> id;
    float minDmg = 0;
    float maxDmg = 0;
    float currentHp = 100;  // may fall below 0
    float maxHp = 100;
    float regenerationHp = 0;
    float currentArmor = 0;
    float maxArmor = 0;
    float currentEnergy = 100;  // may fall below 0
    float maxEnergy = 100;
    float regenerationEnergy = 0;
    float weight = 0;
    engine::Vector3 currentPosition;
    engine::Vector3 currentRotation;  // Euler angles in degrees
    std::string live;
    std::string status;
    std::string target;
    std::string location;  // the map tile the character is on
    std::optional<std::string> skin;
    int hair = 0;
    int beard = 0;
    int hairColor = 0;
    float criticalChance = 0;
    float criticalMultipleer = 0;
    float regenerationHealthMultiplier = 0;
    float regenerationEnergyMultiplier = 0;
    float moveMultiplier = 0;
    int inventoryMainCount = 0;
    int inventoryResourceCount = 0;
    int vaultCount = 0;
    int buyedVault = 0;
    std::vector<std::string> completedQuests;
    std::vector<std::string> activeQuests;
    std::vector<std::shared_ptr<Buff>> activeBuffs;
    std::shared_ptr<ItemList> inventoryMain = std::make_shared<ItemList>();
    std::shared_ptr<ItemList> inventoryResource = std::make_shared<ItemList>();
    std::shared_ptr<ItemList> inventoryEquip = std::make_shared<ItemList>();
    std::shared_ptr<ItemList> inventoryConsumable = std::make_shared<ItemList>();
    std::shared_ptr<ItemList> inventoryVault = std::make_shared<ItemList>();
    std::shared_ptr<ItemList> inventoryMail = std::make_shared<ItemList>();
    std::vector<std::shared_ptr<Progress>> progress;
    std::vector<int> achivementDone;
    std::vector<int> dailyRewardDone;
    std::vector<std::string> purchase;
    int coinRubies = 0;
    int coinGold = 0;
    int coinSilver = 0;
    int coinBronze = 0;
    // Daily-reward clock: the UTC moment from which the next daily reward may be claimed.
    int lastDailyRewardYear = 0;
    int lastDailyRewardMonth = 0;
    int lastDailyRewardDay = 0;
    int lastDailyRewardHour = 0;
    int lastDailyRewardMinute = 0;
    int lastDailyRewardSecond = 0;
    std::vector<std::shared_ptr<Worker>> workers;
    std::vector<std::string> workersString;
    std::string map;
    // Ids of the equipped items' definitions as decimal text (from the sign-in reply).
    std::optional<std::string> equipHead;
    std::optional<std::string> equipArmor;
    std::optional<std::string> equipBoots;
    std::optional<std::string> equipPants;
    std::optional<std::string> equipGloves;
    std::optional<std::string> equipSword;
    engine::Ref<ChatBox> chatBox;  // its chat bubble in the world; none once the bubble is gone
    Statistics statistics;
    std::shared_ptr<ItemList> inventory = std::make_shared<ItemList>();

    explicit Character(std::string name);
    Character(std::string name, std::string skin);

    const std::string& GetName() const { return name; }
    float GetCurrentHp() const { return currentHp; }
    float GetCurrentEnergy() const { return currentEnergy; }
    float GetCurrentMaxEnergy() const { return maxEnergy; }
    float GetCurrentMaxHp() const { return maxHp; }
    const std::string& GetLocation() const { return location; }
    const std::optional<std::string>& GetSkin() const { return skin; }
    const std::optional<std::string>& GetEquipHead() const { return equipHead; }
    const std::optional<std::string>& GetEquipArmor() const { return equipArmor; }
    const std::optional<std::string>& GetEquipBoots() const { return equipBoots; }
    const std::optional<std::string>& GetEquipPants() const { return equipPants; }
    const std::optional<std::string>& GetEquipGloves() const { return equipGloves; }
    const std::optional<std::string>& GetEquipSword() const { return equipSword; }
    const std::shared_ptr<ItemList>& GetInventory() const { return inventory; }
    engine::Vector3 GetPosition() const { return currentPosition; }
    const std::string& GetStatus() const { return status; }
    void SetSkin(std::optional<std::string> value) { skin = std::move(value); }
    void SetLocation(std::string value) { location = std::move(value); }
    void SetEquipHead(std::optional<std::string> value) { equipHead = std::move(value); }
    void SetEquipArmor(std::optional<std::string> value) { equipArmor = std::move(value); }
    void SetEquipBoots(std::optional<std::string> value) { equipBoots = std::move(value); }
    void SetEquipPants(std::optional<std::string> value) { equipPants = std::move(value); }
    void SetEquipGloves(std::optional<std::string> value) { equipGloves = std::move(value); }
    void SetEquipSword(std::optional<std::string> value) { equipSword = std::move(value); }
    void SetRegenerationHealth(float value) { regenerationHp = value; }
    void SetRegenerationEnergy(float value) { regenerationEnergy = value; }
    void SetNewPosition(engine::Vector3 pos) { currentPosition = pos; }
    void SetNewRotation(engine::Vector3 rot) { currentRotation = rot; }
    // Does nothing: `status` keeps its value.
    void SetStatus(std::string_view value);

    // Adds the value to the health, capped at the maximum; no lower bound (damage is negative).
    void SetHp(float value);
    void SetEnergy(float value);
    // Lowering the maximum first lowers the current value by the difference; raising leaves it.
    void SetMaxHp(float value);
    void SetMaxEnergy(float value);
    float GetRegeneration() const { return regenerationHp * regenerationHealthMultiplier; }
    float GetRegenerationEnergy() const { return regenerationEnergy * regenerationEnergyMultiplier; }
    // The rotation of `currentRotation`: degrees about z, then x, then y.
    engine::Quaternion GetRotation() const;
    // Every entry of `inventory` with the same definition as the item's and a count above 1 loses the
    // count written in the text; nothing is removed. Fails when that text is not a number and some
    // entry needs it.
    FormatStatus RemoveItemInventory(const Item& item, std::string_view countText);
    // Builds the "createCharacter" message (name, skin, location and the six equip ids; absent texts as
    // "") and hands it to the connection.
    void GetNetworkData(const MessageEmitter& emit) const;
    // "posx", "posy", "posz" from the position and "rotx", "roty", "rotz" from the rotation's
    // quaternion (its w is left out), as decimal texts.
    nlohmann::ordered_json GetTransformFromNetwork() const;

    // Writers of the text forms. Entries without a definition are left out; the mail writer also
    // removes them, putting a new list in `inventoryMail`.
    std::string GetReadyCompletedQuestFromSend() const;
    std::string GetReadyActiveQuestFromSend() const;
    std::string GetReadyPurchasedFromSend() const;
    std::string GetReadyAchivementDoneToSend() const;
    std::string GetReadyDailyRewardDoneToSend() const;
    std::string GetReadyProgressFromSend() const;
    std::string GetReadyActiveBuffsFromSend() const;
    std::string GetReadyInventoryMainFromSend() const;
    std::string GetReadyInventoryVaultFromSend() const;
    std::string GetReadyInventoryResounrceFromSend() const;
    std::string GetReadyInventoryEquipFromSend() const;
    std::string GetReadyInventoryConsumableFromSend() const;
    std::string GetReadyInventoryMailFromSend();
    std::string GetReadyWorkersFromSend() const;

    // Readers of the text forms: each appends what it decodes to its list. A number field that is not
    // a decimal number stops the reader with a failed status; what it appended before stays.
    FormatStatus ParseQuestData(std::string_view text, std::string_view listName);
    FormatStatus ParsePurchaseData(std::string_view text);
    FormatStatus ParseAchivementDone(std::string_view text);
    FormatStatus ParseDailyRewardDone(std::string_view text);
    FormatStatus ParseProgress(std::string_view text);
    FormatStatus ParseBuffData(std::string_view text, const DefinitionLists& lists = DefinitionLists::Current());
    FormatStatus ParseItemData(std::string_view text, std::string_view listName,
                               const DefinitionLists& lists = DefinitionLists::Current());
    FormatStatus ParseMailData(std::string_view text, const DefinitionLists& lists = DefinitionLists::Current());
    FormatStatus ParseWorkersData(std::string_view text, const DefinitionLists& lists = DefinitionLists::Current());

    // Build an item from id, count and durability texts (last definition with the id) and append it,
    // with or without a definition.
    FormatStatus AddItemInventoryMain(std::string_view id, std::string_view count, std::string_view durability,
                                      const DefinitionLists& lists = DefinitionLists::Current());
    FormatStatus AddItemInventoryVault(std::string_view id, std::string_view count, std::string_view durability,
                                       const DefinitionLists& lists = DefinitionLists::Current());
    FormatStatus AddItemInventoryResource(std::string_view id, std::string_view count, std::string_view durability,
                                          const DefinitionLists& lists = DefinitionLists::Current());
    FormatStatus AddItemInventoryEquip(std::string_view id, std::string_view count, std::string_view durability,
                                       const DefinitionLists& lists = DefinitionLists::Current());
    FormatStatus AddItemInventoryConsumable(std::string_view id, std::string_view count, std::string_view durability,
                                            const DefinitionLists& lists = DefinitionLists::Current());
    // The entry gets `mailId` and the mail type named by the text (a decimal text as its value),
    // `purchase` when the text is neither.
    FormatStatus AddItemInventoryMail(std::string_view id, std::string_view count, std::string_view durability,
                                      std::string_view mailType, int mailId,
                                      const DefinitionLists& lists = DefinitionLists::Current());
};

}  // namespace CustomComponents
