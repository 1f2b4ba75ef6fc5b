#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/time/Routine.h"
#include "economy/npc/QuestMarkers.h"
#include "net/SessionState.h"
#include "state/Account.h"
#include "state/Character.h"
#include "state/ConfigRefs.h"
#include "state/DailyRewardData.h"
#include "state/Enumerations.h"
#include "state/GameStateTexts.h"
#include "state/Item.h"
#include "state/Progress.h"
#include "state/QuestData.h"
#include "state/Server.h"
#include "state/RessurectionPoint.h"
#include "state/Enemy.h"
#include "state/Resource.h"
#include "ui/MenuState.h"
#include "ui/WorldScreensState.h"
#include "ui/SaleViewState.h"
#include "ui/QuestJournal.h"
#include "world/appearance/LookTextures.h"
#include "world/combat/ProgressBook.h"
#include "world/creatures/CreatureLists.h"
#include "world/player/PlayerSession.h"

namespace engine {
class Camera;
class Image;
}  // namespace engine

class SyncCharacter;
class QuestManager;
class QuestInfo;
class SpawnPoint;
class IEnemyBehaviour;

// The one scene component that holds the client's game state: the signed-in account and the played
// character, the configuration lists, the registries of world objects, the session flags and the
// stored sign-in data. Fields stand in their declaration order; those "configured with the scene" are
// filled by the scene builder before the first frame. The folders below reach the fields they use
// through the small interfaces it implements; it hands itself to them when it hands out `instance`.
class ManagerData : public engine::Component,
                    public SessionState,
                    public MenuState,
                    public PlayerSession,
                    public CreatureLists,
                    public LookTextures,
                    public QuestMarkers,
                    public ProgressBook,
                    public WorldScreensState,
                    public SaleViewState,
                    public QuestJournal {
public:
    static inline engine::Ref<ManagerData> instance;

    std::shared_ptr<CustomComponents::Account> account = std::make_shared<CustomComponents::Account>();
    engine::Ref<engine::GameObject> startPoint;
    engine::Ref<engine::Camera> mainCamera;
    std::vector<ItemDataRef> items;
    std::vector<AssetName> skins;
    AssetName nullTexture, defaultArmor, defaultPants;
    int hairsCount = 0, beardsCount = 0;
    std::vector<AssetName> hairColors;
    std::vector<engine::Ref<SyncCharacter>> characters;
    std::vector<CustomComponents::Enemy> enemies;
    std::string checkedSymbols = std::string(GameStateTexts::kCheckedSymbolsDefault);
    std::shared_ptr<CustomComponents::Character> selectedCharacter;
    // The look chosen on the character-creation screen.
    std::shared_ptr<CustomComponents::Character> createdCharacter = std::make_shared<CustomComponents::Character>("");
    engine::Ref<engine::GameObject> playableCharacter;
    QuestDataRef selectedQuest;
    engine::Template prefabPlayer;
    // Child 0 is the local player, children 1 onward remote players.
    engine::Ref<engine::GameObject> transformPlayerParent;
    std::vector<engine::Ref<engine::GameObject>> worldCells;
    engine::Ref<engine::Transform> worldParent;
    static inline float questManagerUpdate = 0;  // accumulator of the one-second tick
    std::vector<engine::Ref<QuestManager>> allQuestManagers;
    // Makes the world's NPCs; run once, at the first world entry (configured with the scene).
    std::function<void(ManagerData&)> createNpcs;
    static inline engine::Color questColorSilver{0.78f, 0.78f, 0.78f, 1};
    static inline engine::Color questColorOrange{1, 0.78f, 0.04f, 1};
    QuestDataRef interactionQuest;
    QuestStatus interactionQuestStatus = QuestStatus::Unlock;
    BuffDataRef noAdsBuff;
    std::vector<BuffDataRef> allBuffs;
    std::vector<engine::Template> allWorld;
    std::vector<std::shared_ptr<CustomComponents::RessurectionPoint>> ressurectionPoints;
    std::shared_ptr<CustomComponents::RessurectionPoint> selectPoint =
        std::make_shared<CustomComponents::RessurectionPoint>();
    std::vector<AchiveDataRef> allAchivements;
    std::vector<engine::Ref<SpawnPoint>> allResourceSpawnPoints;
    int repairPriceAllEquipGoldCoin = 0, repairPriceAllEquipSilverCoin = 0, repairPriceAllEquipBronzeCoin = 0;
    int repairPriceAllInventoryGoldCoin = 0, repairPriceAllInventorySilverCoin = 0,
        repairPriceAllInventoryBronzeCoin = 0;
    bool flagRepairSingle = false;
    bool server_connected = false;
    std::string local_data_login, local_data_password;
    std::optional<std::string> local_data_token;  // nothing sets it: the offline account has no token
    int local_data_last_year = 0, local_data_last_month = 0, local_data_last_day = 0, local_data_last_hour = 0,
        local_data_last_minute = 0, local_data_last_second = 0;
    bool flagGuestEntrace = false;  // a guest session: no state report is sent
    bool flagAuthorization = false;
    bool flagLicenseAgreement = false;
    std::string sendLogin, sendPassword;
    int lastDayDailyRewardDone = 0;
    int currentDay = 0;  // day of the year of the UTC date at start-up
    float currentDayPlayTime = 0;
    int currentDayRewardTake = 0;
    engine::Template lootPrefab;
    engine::Ref<engine::Transform> lootParent;
    engine::Template lootInteractiveZonePrefab;
    engine::Ref<engine::Transform> lootInteractiveZoneParent;
    engine::Template lootInteractiveZoneNPCPrefab;
    bool isGame = false;  // a character is in the world
    bool isMenu = false;
    bool isBuffDuratation = false, isBuffIncreace = false;
    std::vector<engine::Ref<Wolf>> allWolves;
    std::vector<engine::Ref<Bear>> allBears;
    std::vector<engine::Ref<Boar>> allBoars;
    std::vector<engine::Ref<Rabbit>> allRabbits;
    std::vector<engine::Ref<Deer>> allDeers;
    std::vector<engine::Ref<Bandit>> allBandits;
    engine::Ref<engine::GameObject> immortalLayer;
    std::vector<engine::Ref<engine::GameObject>> allRocks;
    std::vector<engine::Ref<QuestInfo>> questInfos;
    engine::Ref<engine::Transform> questInfosParent;
    engine::Template questInfosPrefab;
    std::vector<QuestDataRef> allQuests;
    std::vector<engine::Ref<SpawnPoint>> allUnits;
    float coldown_server_iteration = 0;  // seconds left of the sign-in request cool-down
    bool isConnection = false;  // a delayed connect to `currentServer` is pending
    float delayConnection = 1;
    std::vector<std::shared_ptr<Progress>> currentProgress;
    ItemList microRewards;
    std::vector<DailyRewardDataRef> dailyRewards30Days;
    std::vector<engine::Ref<engine::GameObject>> allPrefabsDayReward;
    float streamingInterval = 0;
    std::shared_ptr<std::vector<std::shared_ptr<Server>>> allServers =
        std::make_shared<std::vector<std::shared_ptr<Server>>>();
    std::shared_ptr<Server> currentServer = std::make_shared<Server>();
    int last_open_mail_count = 0;
    engine::Ref<engine::GameObject> indicator_mail;
    engine::Ref<engine::GameObject> button_mail;
    engine::Ref<engine::GameObject> button_daily_reward;
    engine::Template button_server_data_prefab;
    engine::Ref<engine::Transform> button_server_data_parent;
    engine::Ref<engine::GameObject> tutorial1;  // children 0 to 6 are the first tutorial's hints
    std::vector<engine::Ref<engine::Image>> indicators_durabilities;
    // The guest account's password and token (configured; the server may rely on its default).
    std::string guestSecret = std::string(GameStateTexts::kGuestSecretDefault);

    // Start-up: restores the state from the preferences when the component first runs.
    void Start() override;
    // In the world the one-second game tick; otherwise the menu clock.
    void Update() override;

    // Offline entry.
    void LocalAuthorization() override;
    void LocalCharacterLoad() override;
    void LocalCreateCharacter() override;
    void LocalGuestEntrace();
    void LocalRegistration();

    // The one-second tick's services (each step also callable on its own).
    // Counts the active buffs down and labels their icons, keeps the food bonus in step with the market's
    // duration buff, counts the quick-use cool-downs down and clears emptied quick slots.
    void UpdateBuffs();
    // The character's equipment and consumable lists rebuilt from the live slots, its main and resource
    // lists made the live ones again, and the quick-use buttons refilled.
    void RefreshMyInventory() override;
    // Adds to a counter of this session (merged into the character every second).
    void AddProgress(AchivementType _type, int _id, int _count) override;
    // The wallet into the character, the day counters into the preferences, the session counters
    // merged into the character's progress, achievements granted.
    void SaveProgress();
    // Grants every achievement whose need a counter meets and that is not yet done, with its banner.
    void CheckAchivement();
    // Counts a second of play today and mails the next play-time reward once its threshold is passed.
    void MicroRewards();
    // Prices of repairing every equipped item / every item of the main inventory, into the fields and
    // the repair screens' texts (the inventory variant also writes the wallet into the sale texts).
    void CheckRepairPriceAllEquip();
    void CheckRepairPriceAllInventory();
    // Drops dead and destroyed creatures from the six lists and gives every live one its update.
    void UpdateAnimals();
    // The nearest deer or rabbit to `position` (the first of equals); none for other families.
    engine::Ref<IEnemyBehaviour> FindTarget(UnitFamily target, engine::Vector3 position) const override;
    // Keeps the world cells around the character's location created under `worldParent`, a pass every
    // `streamingInterval` seconds while in the world. Runs until this component goes.
    engine::Routine LocationStreaming();

    // Resource spawn points: "True:0,False:95," for each point in list order.
    void SaveAllSpawnPoints();
    void LoadAllSpawnPoints();

    // Small services of the screens.
    void LoadQuestInfos() override;
    void Tutorial1Update() override;
    bool CheckValidationStringData(std::string_view _data) const override;
    void CloseModuleMail();
    void CheckAllServersStatus();
    void LoadAchivement();
    void CheckAllInventoryDurability();

    // The smaller "setUserData" with the selected character's transform (nothing calls it).
    void SendUserData();
    // Places the player at the selected character's saved position and rotation (nothing calls it).
    void EnterTheGame();

    // The fields as the interfaces above hand them out.
    CoinPrice RepairPriceAllEquip() const override {
        return {repairPriceAllEquipGoldCoin, repairPriceAllEquipSilverCoin, repairPriceAllEquipBronzeCoin};
    }
    CoinPrice RepairPriceAllInventory() const override {
        return {repairPriceAllInventoryGoldCoin, repairPriceAllInventorySilverCoin, repairPriceAllInventoryBronzeCoin};
    }
    bool& FlagRepairSingle() override { return flagRepairSingle; }
    std::shared_ptr<CustomComponents::Account>& Account() override { return account; }
    std::shared_ptr<CustomComponents::Character>& SelectedCharacter() override { return selectedCharacter; }
    const std::shared_ptr<CustomComponents::Character>& CreatedCharacter() const override { return createdCharacter; }
    std::shared_ptr<Server>& CurrentServer() override { return currentServer; }
    bool& ServerConnected() override { return server_connected; }
    bool& FlagAuthorization() override { return flagAuthorization; }
    bool& FlagGuestEntrace() override { return flagGuestEntrace; }
    bool IsGame() const override { return isGame; }
    void EnterWorldState() override {
        isMenu = false;
        isGame = true;
        if (auto create = std::exchange(createNpcs, nullptr)) create(*this);
    }
    float& StreamingInterval() override { return streamingInterval; }
    engine::GameObject* ImmortalLayer() const override { return immortalLayer.get(); }
    const std::vector<std::shared_ptr<CustomComponents::RessurectionPoint>>& RessurectionPoints() const override {
        return ressurectionPoints;
    }
    std::shared_ptr<CustomComponents::RessurectionPoint>& SelectPoint() override { return selectPoint; }
    const std::string& LocalDataLogin() const override { return local_data_login; }
    const std::string& LocalDataPassword() const override { return local_data_password; }
    std::array<int, 6> LocalDataLastDate() const override {
        return {local_data_last_year, local_data_last_month,  local_data_last_day,
                local_data_last_hour, local_data_last_minute, local_data_last_second};
    }
    std::string& SendLogin() override { return sendLogin; }
    std::string& SendPassword() override { return sendPassword; }
    float& ColdownServerIteration() override { return coldown_server_iteration; }
    engine::GameObject* StartPoint() const override { return startPoint.get(); }
    engine::GameObject* TransformPlayerParent() const override { return transformPlayerParent.get(); }
    const engine::Template& PrefabPlayer() const override { return prefabPlayer; }
    engine::Transform* ButtonServerDataParent() const override { return button_server_data_parent.get(); }
    const engine::Template& ButtonServerDataPrefab() const override { return button_server_data_prefab; }
    std::vector<engine::Ref<Wolf>>& AllWolves() override { return allWolves; }
    std::vector<engine::Ref<Bear>>& AllBears() override { return allBears; }
    std::vector<engine::Ref<Boar>>& AllBoars() override { return allBoars; }
    std::vector<engine::Ref<Rabbit>>& AllRabbits() override { return allRabbits; }
    std::vector<engine::Ref<Deer>>& AllDeers() override { return allDeers; }
    std::vector<engine::Ref<Bandit>>& AllBandits() override { return allBandits; }
    const engine::Template& LootPrefab() const override { return lootPrefab; }
    engine::Transform* LootParent() const override { return lootParent.get(); }
    const engine::Template& LootZonePrefab() const override { return lootInteractiveZonePrefab; }
    engine::Transform* LootZoneParent() const override { return lootInteractiveZoneParent.get(); }
    const engine::Template& NpcZonePrefab() const override { return lootInteractiveZoneNPCPrefab; }
    const std::vector<AssetName>& Skins() const override { return skins; }
    const std::vector<AssetName>& HairColors() const override { return hairColors; }
    const AssetName& NullTexture() const override { return nullTexture; }
    const AssetName& DefaultArmor() const override { return defaultArmor; }
    const AssetName& DefaultPants() const override { return defaultPants; }
    int HairsCount() const override { return hairsCount; }
    int BeardsCount() const override { return beardsCount; }
    const CustomComponents::Character* LookOfSelected() const override { return selectedCharacter.get(); }
    CustomComponents::Character* LookOfCreated() override { return createdCharacter.get(); }
    engine::Color QuestColorOrange() const override { return questColorOrange; }
    engine::Color QuestColorSilver() const override { return questColorSilver; }
    engine::Transform* QuestInfosParent() const override { return questInfosParent.get(); }
    std::vector<engine::Ref<QuestInfo>>& QuestInfos() override { return questInfos; }
    int& LastDayDailyRewardDone() override { return lastDayDailyRewardDone; }
    const std::vector<DailyRewardDataRef>& DailyRewards30Days() const override { return dailyRewards30Days; }
    std::vector<engine::Ref<engine::GameObject>>& AllPrefabsDayReward() override { return allPrefabsDayReward; }
    QuestDataRef& SelectedQuest() override { return selectedQuest; }
    QuestDataRef& InteractionQuest() override { return interactionQuest; }
    QuestStatus& InteractionQuestStatus() override { return interactionQuestStatus; }
    const std::vector<QuestDataRef>& AllQuests() const override { return allQuests; }

private:
    void MenuClock();
    void GameTick();
    void RunTickSteps();
    void ApplyRegeneration();
    void ApplyMoveMultiplier();
    void ShowMailButton();
    void DriveSpawnPoints();
    void ShowNearbyRocks();
    void ColourDurabilityIndicators();
};
