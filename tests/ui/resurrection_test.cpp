/*
 * Kills the player in a loaded game scene and checks what dying hides, which resurrection point it
 * selects, and what each way back costs. A test lays out its points first, because the choice is
 * made during the fall, not at the revival. Fall then deals the fatal blow, and the test taps a
 * button or calls the canvas to revive. ExpectBackAt holds the outcome that every successful
 * revival here shares: place, full health and energy, visible HUD and one sound. Item wear is
 * decided by random draws, which the tests script so that both the values and the number of draws
 * are fixed.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "ScriptedDraws.h"
#include "SoundPlays.h"
#include "engine/audio/AudioLog.h"
#include "engine/math/Random.h"
#include "shell/ManagerSound.h"
#include "state/RessurectionPoint.h"
#include "world/combat/BattleManager.h"

using CustomComponents::RessurectionPoint;


class Resurrection : public GameSceneTest {
protected:
    // The controller and status modules are switched on by hand, so that a later check that they
    // are hidden, or shown again, has a known state to start from. A BattleManager is created only
    // when the scene has not already set the shared instance, and the pointer is read after that,
    // so it is usable in either case.
    Resurrection() {
        link->connected = false;
        Start();
        EnterWorld();
        canvas().moduleController->SetActive(true);
        canvas().moduleStatus->SetActive(true);
        if (!BattleManager::instance) scene->CreateObject("BattleManager")->AddComponent<BattleManager>();
        battle = BattleManager::instance.get();
        data().ressurectionPoints.clear();  // each test lays out its own
        engine::AudioLog::Clear();
    }
    // Seeds the static generator again after each test, so that what one test drew or scripted
    // does not carry over into the next one's random sequence.
    ~Resurrection() override { engine::Random::Seed(7); }

    // A resurrection point at `position`, appended to the scene's list.
    std::shared_ptr<RessurectionPoint> AddPoint(engine::Vector3 position) {
        auto entry = std::make_shared<RessurectionPoint>();
        // The name takes the list's size before the push, giving point0, point1 and so on. The
        // same shared entry goes into the list and back to the caller, so a test can compare the
        // selected point by identity and not by position.
        engine::GameObject* point = scene->CreateObject("point" + std::to_string(data().ressurectionPoints.size()));
        point->transform()->SetPosition(position);
        entry->point = point;
        data().ressurectionPoints.push_back(entry);
        return entry;
    }

    // Kills the player at a chosen spot. The damage equals the current health, so the blow is
    // fatal only if health is above zero beforehand; a test that falls repeatedly has to restore
    // health and clear lockDeath first.
    void Fall(engine::Vector3 where) {
        // Skin and ghost are moved together before the blow, so both stand at the spot when the
        // nearest point is looked for.
        player().skin->transform()->SetPosition(where);
        player().ghost->transform()->SetPosition(where);
        // From the player's own ghost: no knock-back.
        player().TakeDamage(character().currentHp, player().ghost.get());
    }

    // Equipped items with these durabilities, in slot order (the other slots stay empty); set after the
    // fall, whose blow may wear them itself.
    void Equip(const std::vector<int>& durabilities) {
        // Only the durability of a slot is written. The at() call throws if a test passes more
        // values than there are slots.
        for (size_t i = 0; i < durabilities.size(); ++i) live().inventoryEquipment.at(i)->durability = durabilities[i];
    }
    // Reads back the first n slots in the same order in which Equip filled them, so the two lists
    // can be compared position by position.
    std::vector<int> Durabilities(size_t n) const {
        std::vector<int> out;
        for (size_t i = 0; i < n; ++i) out.push_back(live().inventoryEquipment.at(i)->durability);
        return out;
    }

    // Checks a finished revival. The position is compared for exact equality on the ghost and on
    // ghostSync, and the skin has to share the ghost's local position. The sound count runs from
    // the last clearing of the log, so this fits one revival per clearing.
    void ExpectBackAt(engine::Vector3 position) const {
        EXPECT_EQ(player().ghost->transform()->position(), position);
        EXPECT_EQ(player().ghostSync, position);
        EXPECT_EQ(player().skin->transform()->localPosition(), player().ghost->transform()->localPosition());
        EXPECT_FALSE(player().lockDeath);
        EXPECT_FLOAT_EQ(character().currentHp, character().maxHp);
        EXPECT_FLOAT_EQ(character().currentEnergy, character().maxEnergy);
        EXPECT_FALSE(Shown(canvas().moduleRessurection));
        EXPECT_TRUE(Shown(canvas().moduleController));
        EXPECT_TRUE(Shown(canvas().moduleStatus));
        EXPECT_EQ(PlaysOf(ManagerSound::instance->reviveSound), 1u);
    }

    BattleManager* battle = nullptr;
};

TEST_F(Resurrection, TheDeathScreenEndsCombatAndHidesTheHud) {
    // Opens the windows that death must close and sets the combat buttons to their fighting state,
    // so that each check after the fall sees a real change and not a value that was already there.
    for (auto* module : {&canvas().moduleTakeLoot, &canvas().moduleQuest, &canvas().moduleVendor,
                         &canvas().moduleInventory, &canvas().ButtomsCombatTrue})
        (*module)->SetActive(true);
    canvas().ButtomsCombatFalse->SetActive(false);
    // Combat, the state before it and a selected target are all set, since the death has to reset
    // each of them.
    battle->combat = battle->preCombat = true;
    player().atarget = true;
    player().atargetObj = scene->CreateObject("wolf");

    Fall({0, 0, 0});

    EXPECT_TRUE(Shown(canvas().moduleRessurection));
    for (auto* module : {&canvas().moduleController, &canvas().moduleStatus, &canvas().moduleTakeLoot,
                         &canvas().moduleQuest, &canvas().moduleVendor, &canvas().moduleInventory,
                         &canvas().ButtomsCombatTrue})
        EXPECT_FALSE(Shown(*module));
    EXPECT_TRUE(canvas().ButtomsCombatFalse->activeSelf());  // under the hidden controller
    EXPECT_FALSE(battle->combat);
    EXPECT_FALSE(battle->preCombat);
    EXPECT_FALSE(player().atarget);
    EXPECT_FALSE(player().atargetObj);
    EXPECT_TRUE(player().lockDeath);
    EXPECT_EQ(PlaysOf(ManagerSound::instance->moduleDeathSound), 1u);
}

// Runs the choice of a point on a table of layouts. The chosen index refers to the order in which
// the points were added, and an empty optional means that the fall must leave the earlier
// selection alone.
TEST_F(Resurrection, TheNearestPointIsChosenTiesKeepTheEarlierAndFarOnesNever) {
    struct Case {
        const char* name;
        std::vector<engine::Vector3> points;
        engine::Vector3 fallen;
        std::optional<size_t> chosen;  // none: the previous choice stays
    };
    // In the first case the distances are 50, 10 and 30, so index 1 wins. Two points at 10 keep
    // index 0, while 9.5 against 10 moves on to index 1, so a later point must be strictly nearer.
    // A point at exactly 1000000 is already out of range, so that limit is strict too.
    const std::vector<Case> cases{
        {"the nearest of three", {{50, 0, 0}, {0, 0, 10}, {-30, 0, 0}}, {0, 0, 0}, 1},
        {"a tie keeps the earlier", {{10, 0, 0}, {-10, 0, 0}}, {0, 0, 0}, 0},
        {"a strictly nearer later one", {{10, 0, 0}, {9.5f, 0, 0}}, {0, 0, 0}, 1},
        {"exactly a million away", {{1000000, 0, 0}}, {0, 0, 0}, std::nullopt},
        {"farther than a million", {{2000000, 0, 0}}, {0, 0, 0}, std::nullopt},
        {"no points at all", {}, {0, 0, 0}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data().ressurectionPoints.clear();
        std::vector<std::shared_ptr<RessurectionPoint>> made;
        for (const engine::Vector3& p : c.points) made.push_back(AddPoint(p));
        // This entry is never put in the list, so finding it still selected proves that the search
        // picked nothing.
        const auto previous = std::make_shared<RessurectionPoint>();
        data().selectPoint = previous;
        // Undoes the death of the previous round. Without this the health would still be 0 and
        // Fall would deal no damage.
        player().lockDeath = false;
        character().currentHp = 100;

        Fall(c.fallen);

        EXPECT_EQ(data().selectPoint, c.chosen ? made.at(*c.chosen) : previous);
    }
}

TEST_F(Resurrection, FreeResurrectionReturnsToThePointAndWearsEachItemOnItsOwnDraw) {
    AddPoint({12, 0, -4});
    // The revival has to raise energy from here to maxEnergy, which ExpectBackAt checks.
    character().currentEnergy = 20;
    Fall({0, 0, 0});
    Equip({5, 50, 0, 30});
    // One draw per worn item: 79 wears (an 80 % chance), 80 spares; the empty slot is not drawn for.
    engine::ScriptedRandomSource* draws = ScriptDraws({79, 80, 0});

    Tap("UI/canvasGame/moduleRessurection/buttonRessurectionFree");

    // A worn item loses 10 but does not go below 0: the draw of 79 takes 5 to 0, 80 leaves 50 as
    // it is, and the last draw of 0 takes 30 to 20.
    EXPECT_EQ(Durabilities(4), (std::vector<int>{0, 50, 0, 20}));
    // All three scripted draws are used up, one for each of the three slots that had durability
    // left.
    EXPECT_EQ(draws->Remaining(), 0u);
    ExpectBackAt({12, 0, -4});
}

TEST_F(Resurrection, RubyResurrectionCostsFortyAndWearsNothing) {
    AddPoint({3, 0, 3});
    // Entry 3 of the wallet holds the rubies. Exactly the price is enough: 40 - 40 leaves 0.
    canvas().Coins[3].Count = 40;
    Fall({0, 0, 0});
    Equip({5, 50});
    ScriptDraws({});  // any draw would throw

    Tap("UI/canvasGame/moduleRessurection/buttonRessurectionPaid");

    EXPECT_EQ(canvas().Coins[3].Count, 0);
    EXPECT_EQ(Durabilities(2), (std::vector<int>{5, 50}));
    EXPECT_EQ(MessageShown(), "");
    ExpectBackAt({3, 0, 3});
}

// The wallet is one ruby short of the price of 40. Each round dies again, tries to pay, and must
// find the player still dead with the rubies untouched.
TEST_F(Resurrection, TooFewRubiesSayNotEnoughInEnglishAndRussianAndNothingElseChanges) {
    struct Case {
        Language language;
        std::string message;
    };
    AddPoint({3, 0, 3});
    // German is in the table to pin down that the refusal shows an empty message there, while the
    // rubies and the death state behave as in the other two languages.
    for (const Case& c : std::vector<Case>{{Language::de, ""}, {Language::en, "Not enough rubies"},
                                           {Language::ru, "Недостаточно рубинов"}}) {
        SCOPED_TRACE(c.message);
        SetLanguage(c.language);
        canvas().Coins[3].Count = 39;
        character().currentHp = 100;
        player().lockDeath = false;
        Fall({0, 0, 0});
        // Cleared after the fall, so the count of revival sounds covers the refused payment alone.
        engine::AudioLog::Clear();

        canvas().RessurectionPaidRubies();

        EXPECT_EQ(MessageShown(), c.message);
        EXPECT_EQ(canvas().Coins[3].Count, 39);
        EXPECT_TRUE(player().lockDeath);
        EXPECT_FLOAT_EQ(character().currentHp, 0);
        EXPECT_TRUE(Shown(canvas().moduleRessurection));
        EXPECT_EQ(PlaysOf(ManagerSound::instance->reviveSound), 0u);
        // Removes the message so that the next language is judged by its own text.
        DismissMessage();
    }
}

// The fixture's constructor empties the point list and this test adds none, so the fall has
// nothing to select and the revival falls back on startPoint.
TEST_F(Resurrection, WithNoPointEverChosenThePlayerReturnsToTheStart) {
    data().startPoint->transform()->SetPosition({7, 0, 9});
    Fall({100, 0, 100});
    // With no draws scripted, the paid revival would throw if it rolled for wear.
    ScriptDraws({});

    canvas().RessurectionPaid();

    ExpectBackAt({7, 0, 9});
}

TEST_F(Resurrection, TheStuckCharacterDiesFromItsScreen) {
    // The screen is reached as a player would reach it, through the fast panel that opens from the
    // buttons shown outside combat.
    Tap("UI/canvasGame/moduleController/ButtomsCombatFalse/buttonFastPanel");
    Tap("UI/canvasGame/moduleController/moduleFastPanel/buttonStuckCharacter");
    ASSERT_TRUE(Shown(canvas().moduleStuckCharacter));
    // The loot window is opened after the stuck screen, so that the death started from that screen
    // has a second window to close.
    canvas().moduleTakeLoot->SetActive(true);

    Tap("UI/canvasGame/moduleStuckCharacter/buttonKill");

    EXPECT_FLOAT_EQ(character().currentHp, 0);
    EXPECT_TRUE(player().lockDeath);
    EXPECT_TRUE(Shown(canvas().moduleRessurection));
    EXPECT_FALSE(Shown(canvas().moduleStuckCharacter));
    EXPECT_FALSE(Shown(canvas().moduleTakeLoot));
}
