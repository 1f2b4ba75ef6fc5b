#include <functional>
#include <optional>
#include <string>

#include "GameSceneFixture.h"
#include "economy/npc/QuestManager.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "world/creatures/Bear.h"
#include "world/creatures/Wolf.h"
#include "world/map/UnitTemplates.h"

namespace {

// A quest giver and a wolf that call back when the tick reaches them.
class ProbeGiver : public QuestManager {
public:
    std::function<void()> reached;
    void UpdateManagers() override { reached(); }
};

class ProbeWolf : public Wolf {
public:
    std::function<void()> reached;
    void UpdateData() override { reached(); }
};

// What every step leaves behind, read at one moment of the tick.
struct Snapshot {
    int coinGold = 0;
    std::string buffLabel;
    float hp = 0;
    const ItemList* equipment = nullptr;
    float playerMove = 0;
    float playTime = 0;
    size_t mail = 0;
    float minDmg = 0;
    int repairBronze = 0;
    std::string body;
    bool mailButton = false;
    std::string spawnPrefs;
    bool spawnedUnit = false;
    bool rockShown = false;
    bool swordIndicatorRed = false;
};

}  // namespace

class TickOrderTest : public TickTest {
protected:
    void SetUp() override {
        auto c = std::make_shared<CustomComponents::Character>("Traveller", DefaultContent().skins.at(1));
        c->currentHp = 50;
        c->regenerationHp = 2;
        c->regenerationHealthMultiplier = 1;
        c->moveMultiplier = 1.5f;
        EnterWorld(c);
        canvas().Coins[2].Count = 7;
        buff = AddBuff(Buff(1), 10);
        data().currentDayPlayTime = 300;
        live().inventoryEquipment.at(0)->item = Item(101);  // the sword, broken
        live().inventoryEquipment.at(0)->durability = 0;
        data().button_mail->SetActive(false);
        originalEquipment = character().inventoryEquip.get();

        UnitTemplates::Register("unit_bear", tickworld::CreatureTemplate<Bear>("Bear"));
        spawn = tickworld::AddSpawnPoint(*scene, tickworld::CreatureUnit("Bear", "unit_bear"), {5, 0, 0});
        data().allUnits.emplace_back(spawn);
        data().allResourceSpawnPoints.clear();  // the stored text then shows only this node
        auto node = std::make_shared<UnitData>();
        node->typeUnit = UnitType::Resource;
        data().allResourceSpawnPoints.emplace_back(tickworld::AddSpawnPoint(*scene, node, {100, 0, 0}));
        rock = scene->CreateObject("rock");
        rock->transform()->SetPosition({10, 0, 0});
        rock->SetActive(false);
        data().allRocks.emplace_back(rock);

        engine::GameObject* giverObject = scene->CreateObject("giver");
        auto* giver = giverObject->AddComponent<ProbeGiver>();
        giver->reached = [this] { atGiver = Take(); };
        data().allQuestManagers.emplace_back(giver);
        engine::GameObject* wolfObject = scene->CreateObject("wolf");
        wolfObject->AddComponent<Options>();
        auto* wolf = wolfObject->AddComponent<ProbeWolf>();
        wolf->reached = [this] { atCreature = Take(); };
        data().allWolves.emplace_back(wolf);
    }

    Snapshot Take() const {
        Snapshot s;
        s.coinGold = character().coinGold;
        s.buffLabel = Label(*buff);
        s.hp = character().currentHp;
        s.equipment = character().inventoryEquip.get();
        s.playerMove = player().moveMultiplier;
        s.playTime = data().currentDayPlayTime;
        s.mail = character().inventoryMail->size();
        s.minDmg = character().minDmg;
        s.repairBronze = data().repairPriceAllEquipBronzeCoin;
        s.body = player().flesh->textureBody;
        s.mailButton = data().button_mail->activeSelf();
        s.spawnPrefs = engine::Prefs::GetString("resource_spawn_points");
        s.spawnedUnit = static_cast<bool>(spawn->UnitObject);
        s.rockShown = rock->activeSelf();
        engine::Image* sword = data().indicators_durabilities.at(0).get();
        s.swordIndicatorRed = sword->gameObject()->activeSelf() && sword->color == engine::Color(1, 0, 0, 1);
        return s;
    }

    std::shared_ptr<CustomComponents::Buff> buff;
    const ItemList* originalEquipment = nullptr;
    SpawnPoint* spawn = nullptr;
    engine::GameObject* rock = nullptr;
    std::optional<Snapshot> atGiver, atCreature;
};

TEST_F(TickOrderTest, OneTickRunsItsStepsInOrder) {
    const std::string body = player().flesh->textureBody;
    Tick();
    ASSERT_TRUE(atGiver && atCreature);

    // The quest givers come after the wallet and the buffs, before regeneration and what follows.
    EXPECT_EQ(atGiver->coinGold, 7);
    EXPECT_EQ(atGiver->buffLabel, "0:9");
    EXPECT_EQ(atGiver->hp, 50);
    EXPECT_EQ(atGiver->equipment, originalEquipment);
    EXPECT_EQ(atGiver->playerMove, 1);
    EXPECT_EQ(atGiver->playTime, 300);

    // The creatures come after regeneration, the inventory refresh, the move multiplier, play time,
    // the characteristics and the repair prices...
    EXPECT_EQ(atCreature->hp, 52);
    EXPECT_NE(atCreature->equipment, originalEquipment);
    EXPECT_EQ(atCreature->playerMove, 1.5f);
    EXPECT_EQ(atCreature->playTime, 301);
    EXPECT_EQ(atCreature->mail, 1u);
    EXPECT_FLOAT_EQ(atCreature->minDmg, 10 * 0.77f);
    EXPECT_EQ(atCreature->repairBronze, 60);
    // ...and before the look refresh, the mail button, the spawn points, the rocks and the indicators.
    EXPECT_EQ(atCreature->body, body);
    EXPECT_FALSE(atCreature->mailButton);
    EXPECT_EQ(atCreature->spawnPrefs, "");
    // The bear's point, 5 from the player, made its bear as it started, in the frame of the tick.
    EXPECT_TRUE(atCreature->spawnedUnit);
    EXPECT_FALSE(atCreature->rockShown);
    EXPECT_FALSE(atCreature->swordIndicatorRed);

    const Snapshot after = Take();
    EXPECT_EQ(after.body, DefaultContent().skins.at(1));
    EXPECT_TRUE(after.mailButton);
    EXPECT_EQ(after.spawnPrefs, "False:0,");
    EXPECT_TRUE(after.spawnedUnit);
    EXPECT_TRUE(after.rockShown);
    EXPECT_TRUE(after.swordIndicatorRed);
}
