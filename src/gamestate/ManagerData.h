#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/time/Routine.h"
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

namespace engine {
class Camera;
class Image;
}  // namespace engine

class SyncCharacter;
class QuestManager;
class QuestInfo;
class SpawnPoint;
class Wolf;
class Bear;
class Boar;
class Rabbit;
class Deer;
class Bandit;
class IEnemyBehaviour;

// The one scene component that holds the client's game state: the signed-in account and the played
// character, the configuration lists, the registries of world objects, the session flags and the
// stored sign-in data. Fields stand in their declaration order; those "configured with the scene" are
// filled by the scene builder before the first frame.
class ManagerData : public engine::Component {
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
    void LocalAuthorization();
    void LocalCharacterLoad();
    void LocalCreateCharacter();
    void LocalGuestEntrace();
    void LocalRegistration();

    // The one-second tick's services (each step also callable on its own).
    // Counts the active buffs down and labels their icons, keeps the food bonus in step with the market's
    // duration buff, counts the quick-use cool-downs down and clears emptied quick slots.
    void UpdateBuffs();
    // The character's equipment and consumable lists rebuilt from the live slots, its main and resource
    // lists made the live ones again, and the quick-use buttons refilled.
    void RefreshMyInventory();
    // Adds to a counter of this session (merged into the character every second).
    void AddProgress(AchivementType _type, int _id, int _count);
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
    engine::Ref<IEnemyBehaviour> FindTarget(UnitFamily target, engine::Vector3 position) const;
    // Keeps the world cells around the character's location created under `worldParent`, a pass every
    // `streamingInterval` seconds while in the world. Runs until this component goes.
    engine::Routine LocationStreaming();

    // Resource spawn points: "True:0,False:95," for each point in list order.
    void SaveAllSpawnPoints();
    void LoadAllSpawnPoints();

    // Small services of the screens.
    void LoadQuestInfos();
    void Tutorial1Update();
    bool CheckValidationStringData(std::string_view _data) const;
    void CloseModuleMail();
    void CheckAllServersStatus();
    void LoadAchivement();
    void CheckAllInventoryDurability();

    // The smaller "setUserData" with the selected character's transform (nothing calls it).
    void SendUserData();
    // Places the player at the selected character's saved position and rotation (nothing calls it).
    void EnterTheGame();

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
