/*
 * Follows a character from the account screen into the world: what StartLoadGame shows and hides,
 * what it hands to the character, and which messages and local saves follow. SetUp leaves a
 * signed-in account with a selected hero, and each test changes that hero or the connection before
 * it starts the game, as the entry reads both. The link is a recorder, so messages are counted and
 * read back instead of being sent. Later effects, such as the loading bar, the state report and
 * the rejoin, depend on frames being run after the entry.
 */
#include <memory>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "engine/core/Component.h"
#include "engine/services/Analytics.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "state/BuffData.h"
#include "state/DefinitionLists.h"
#include "state/ItemData.h"
#include "ui/BuffInformation.h"
#include "ui/ChatBox.h"

using CustomComponents::Buff;
using CustomComponents::Character;

namespace {

// Counts the physics steps of the scene it lives in.
class StepCounter : public engine::Component {
public:
    int steps = 0;
    // Tests measure the loading bar against this count rather than against frames, because physics
    // steps and frames need not come one to one.
    void FixedUpdate() override { ++steps; }
};

// An ordered_json keeps its fields in the order they were added, so comparing the key lists checks
// the order of a message as well as its fields.
std::vector<std::string> Keys(const nlohmann::ordered_json& message) { return LinkRecorder::Keys(message); }

bool Has(const std::vector<std::string>& ids, const std::string& id) {
    for (const std::string& x : ids)
        if (x == id) return true;
    return false;
}

}  // namespace

class WorldEntry : public GameSceneTest {
protected:
    // A signed-in account whose slot 0 holds `hero`, chosen on the account screen.
    void SetUp() override {
        // Set before Start so that the menus come up without a connection; tests that need one
        // switch it on themselves.
        link->connected = false;
        Start();
        data().account->Authorization("walker1", "secret1", "tok-1");
        hero = std::make_shared<Character>("Hero1", "texture_skin_01");
        hero->location = "map_10";
        hero->currentPosition = {4, 0, -6};  // on the world's ground, where the navmesh warp keeps it
        data().account->AddCharacter(hero);
        canvas().SelectModuleMenuAccount();
        canvas().SelectModuleCreateCharacter("0");
        // The entry works on the selected character. If the slot did not select the hero, every
        // later check would look at the wrong object, so the test stops here.
        ASSERT_EQ(data().selectedCharacter, hero);
    }

    // Has to be called before StartLoadGame, which fills in the icon and the other display fields.
    // The returned pointer is the very entry in the hero's list, so a test can read those fields
    // from it afterwards.
    std::shared_ptr<Buff> AddBuff(int id, float seconds) const {
        auto buff = std::make_shared<Buff>();
        buff->data = DefaultContent().FindBuff(id);
        buff->id = id;
        buff->duratation = seconds;
        hero->activeBuffs.push_back(buff);
        return buff;
    }

    std::string Label(const Buff& buff) const {
        const engine::GameObject* icon = buff.gObject.get();
        const BuffInformation* info = icon ? icon->GetComponent<BuffInformation>() : nullptr;
        // The icon, its component or its text may be absent; the marker text then makes the
        // comparison fail without following a null pointer.
        return info && info->description ? info->description->text : "<no icon>";
    }

    std::shared_ptr<Character> hero;
};

TEST_F(WorldEntry, TheStartButtonTakesTheCharacterIntoTheWorld) {
    Tap("UI/canvasMenu/moduleMenuAccount/startButton");
    EXPECT_TRUE(data().isGame);
    EXPECT_FALSE(data().isMenu);
    EXPECT_EQ(player().character, hero);
    EXPECT_TRUE(Shown(canvas().canvasGame));
    EXPECT_FALSE(Shown(canvas().canvasMenu));
    EXPECT_TRUE(Shown(canvas().cameraGame));
    // The reference itself turns false when its object is destroyed; a scenery that was merely
    // hidden would fail this check.
    EXPECT_FALSE(canvas().menuObjects) << "the menus' scenery is destroyed";
    const engine::Vector3 at = player().ghost->transform()->position();
    EXPECT_EQ(at.x, 4);
    EXPECT_EQ(at.y, 0);
    EXPECT_EQ(at.z, -6);
    const engine::Vector3 camera = canvas().cameraGame->transform()->position();
    // The proxy stands at height 0, so the camera's own height equals the distance.
    EXPECT_EQ(camera.y, 3) << "three units above the proxy";
    EXPECT_EQ(player().skin->transform()->position().x, 4);
    ASSERT_NE(hero->chatBox.get(), nullptr) << "the player's own chat bubble";
    // The bubble is created with the entry but stays hidden.
    EXPECT_FALSE(hero->chatBox->gameObject()->activeSelf());
}

TEST_F(WorldEntry, TheWalletShowsTheCharactersCoinsAtOnce) {
    hero->coinBronze = 3;
    hero->coinSilver = 2;
    hero->coinGold = 1;
    hero->coinRubies = 40;
    canvas().StartLoadGame();
    ASSERT_GE(canvas().Coins.size(), 4u);
    // The wallet's order is bronze, silver, gold, rubies. Four different amounts make a swapped
    // pair show up.
    EXPECT_EQ(canvas().Coins[0].Count, 3);
    EXPECT_EQ(canvas().Coins[1].Count, 2);
    EXPECT_EQ(canvas().Coins[2].Count, 1);
    EXPECT_EQ(canvas().Coins[3].Count, 40);
}

TEST_F(WorldEntry, BuffIconsShowMinutesAndSecondsOrAPermanentBuffsCount) {
    // 125 s are 2 minutes and 5 seconds, and the label reads "2:5" because the seconds are not
    // padded. A negative duration marks the permanent buff, whose label is a count instead of a
    // time.
    const auto timed = AddBuff(4, 125);
    const auto permanent = AddBuff(30, -50);
    canvas().StartLoadGame();
    EXPECT_EQ(Label(*timed), "2:5");
    EXPECT_EQ(Label(*permanent), "1") << "the count of its definition";
    EXPECT_EQ(permanent->count, 1);
    EXPECT_EQ(permanent->icon, "icon_buff_no_ads");
    EXPECT_EQ(timed->icon, "icon_buff_strength_potion");
    EXPECT_EQ(timed->gObject->transform()->parent()->gameObject(), canvas().moduleBuffParent.get());
}

TEST_F(WorldEntry, FiveConsumableStacksFillTheFourQuickSlotsInOrder) {
    // The fifth stack stays out of the quick slots. Every stack gets its own count, 2 to 6, so a
    // slot that took the right item with another stack's count would be noticed.
    const std::vector<int> ids = {301, 302, 303, 304, 401};
    for (size_t i = 0; i < ids.size(); ++i)
        hero->inventoryConsumable->push_back(
            std::make_shared<Item>(DefaultContent().FindItem(ids[i]), static_cast<int>(i) + 2));
    canvas().StartLoadGame();
    const auto& slots = live().inventorySupport;
    ASSERT_EQ(slots.size(), 4u);
    for (size_t i = 0; i < slots.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(slots[i]->item);
        EXPECT_EQ(slots[i]->item->id, ids[i]);
        EXPECT_EQ(slots[i]->count, static_cast<int>(i) + 2);
    }
}

TEST_F(WorldEntry, TheTutorialQuestAndItsItemComeWithAFirstEntry) {
    // The item is added to the definitions before the entry, which has to find it there in order
    // to hand it out. The pointer comparison below proves that the new stack uses this very
    // definition.
    auto tutorialItem = std::make_shared<ItemData>();
    tutorialItem->id = 7000;
    tutorialItem->stack = 1;
    DefinitionLists::Current().items.push_back(tutorialItem);
    const size_t resources = hero->inventoryResource->size();
    canvas().StartLoadGame();
    EXPECT_TRUE(Has(hero->activeQuests, "100"));
    ASSERT_EQ(hero->inventoryResource->size(), resources + 1);
    EXPECT_EQ(hero->inventoryResource->back()->config, tutorialItem);
    EXPECT_EQ(hero->inventoryResource->back()->count, 1);
    EXPECT_EQ(hero->inventoryResource->back()->durability, 1);
}

TEST_F(WorldEntry, ACharacterThatCompletedTheTutorialGetsNothingMore) {
    // The completed list is enough to hold the tutorial back: the quest does not become active
    // again and no item is added.
    hero->completedQuests.push_back("100");
    const size_t resources = hero->inventoryResource->size();
    canvas().StartLoadGame();
    EXPECT_FALSE(Has(hero->activeQuests, "100"));
    EXPECT_EQ(hero->inventoryResource->size(), resources);
}

TEST_F(WorldEntry, TheLoadingBarClosesOnThe64thPhysicsStep) {
    auto* counter = scene->CreateObject("stepCounter")->AddComponent<StepCounter>();
    Frame();  // the counter starts
    // The counter needs one frame to start, and steps taken in it do not belong to the loading.
    // Setting it to 0 right before the entry makes the count begin with the bar.
    counter->steps = 0;
    canvas().StartLoadGame();
    EXPECT_TRUE(Shown(canvas().moduleLoadWorld));
    EXPECT_FLOAT_EQ(data().streamingInterval, 0.2f);
    // The loop runs on to 70 steps to see that the bar stays closed. The frame limit ends it if
    // physics stops stepping, and the check after the loop then reports that.
    for (int frame = 0; frame < 1000 && counter->steps < 70; ++frame) {
        Frame();
        SCOPED_TRACE(counter->steps);
        SCOPED_TRACE(canvas().sliderLoadWorld->value());
        // Up to step 63 the bar is shown and streaming runs at the short interval of 0.2. From
        // step 64 on the bar is gone, the interval is 7 and the slider is back at 0.
        if (counter->steps < 64) {
            ASSERT_TRUE(Shown(canvas().moduleLoadWorld));
            EXPECT_FLOAT_EQ(data().streamingInterval, 0.2f);
        } else {
            ASSERT_FALSE(Shown(canvas().moduleLoadWorld));
            EXPECT_FLOAT_EQ(data().streamingInterval, 7);
            EXPECT_FLOAT_EQ(canvas().sliderLoadWorld->value(), 0);
        }
    }
    EXPECT_GE(counter->steps, 70);
}

TEST_F(WorldEntry, OfflineEntryStillAnnouncesTheCharacterAndRecordsAnOfflineLoad) {
    RunFor(1.1f);  // the alive check finds no connection
    canvas().StartLoadGame();
    // The join is issued even without a connection; what being offline changes here is the name of
    // the analytics event.
    ASSERT_EQ(link->Count("joinCluster"), 1u);
    const auto& join = *link->Last("joinCluster");
    EXPECT_EQ(Keys(join), (std::vector<std::string>{"login", "password", "token", "name", "location", "skin", "hair",
                                                    "beard", "hairColor", "posx", "posy", "posz", "rotx", "roty",
                                                    "rotz"}));
    EXPECT_EQ(join["login"], "walker1");
    EXPECT_EQ(join["token"], "tok-1");
    EXPECT_EQ(join["name"], "Hero1");
    EXPECT_EQ(join["location"], "map_10");
    // Positions travel as text, and whole numbers are written without decimals.
    EXPECT_EQ(join["posx"], "4");
    EXPECT_EQ(join["posz"], "-6");
    EXPECT_EQ(engine::Analytics::Sent().back(), "load_game_offline");
}

TEST_F(WorldEntry, OnlineEntryRecordsAnOnlineLoad) {
    Connected(true);
    // The alive check needs this time to notice the connection. Entering before it has run could
    // still count as offline.
    RunFor(1.1f);
    canvas().StartLoadGame();
    EXPECT_EQ(link->Count("joinCluster"), 1u);
    EXPECT_EQ(engine::Analytics::Sent().back(), "load_game_online");
}

TEST_F(WorldEntry, WithoutASelectedCharacterTheAccountScreenStays) {
    // A missing character and one with an empty name are refused alike. The refusal has to come
    // before anything is torn down, as the menus' scenery could not be brought back by selecting
    // again.
    for (const bool nameless : {false, true}) {
        SCOPED_TRACE(nameless ? "a character without a name" : "no character");
        data().selectedCharacter = nameless ? std::make_shared<Character>("", "texture_skin_01") : nullptr;
        canvas().StartLoadGame();
        EXPECT_TRUE(canvas().menuObjects) << "the menus' scenery is kept";
        EXPECT_TRUE(Shown(canvas().moduleMenuAccount));
        EXPECT_TRUE(Shown(canvas().canvasMenu));
        EXPECT_FALSE(Shown(canvas().canvasGame));
        EXPECT_FALSE(data().isGame);
        EXPECT_EQ(link->Count("joinCluster"), 0u);
    }
    // Proves that the two refused entries left nothing behind that blocks a regular one.
    canvas().SelectModuleCreateCharacter("0");
    canvas().StartLoadGame();
    EXPECT_TRUE(data().isGame) << "the account screen is still usable";
}

TEST_F(WorldEntry, TheStateReportRunsFrom0_3SecondsAfterEntryThenEvery0_2Seconds) {
    Connected(true);
    canvas().StartLoadGame();
    // 0.25 s is still short of the first report, and the 0.1 s that follow carry the time past
    // 0.3.
    RunFor(0.25f);
    EXPECT_EQ(link->Count("setUserData"), 0u);
    RunFor(0.1f);
    ASSERT_EQ(link->Count("setUserData"), 1u);
    EXPECT_EQ(Keys(*link->Last("setUserData")).size(), 48u);
    // About 60 more frames with a report every 13 give four more: 4 * 13 = 52, and a fifth would
    // need 65. With the first one that makes 5.
    RunFor(1.0f);
    // The timer is set to 0.2 again, not added to, so at 60 frames a second each report comes 13
    // frames after the last.
    EXPECT_EQ(link->Count("setUserData"), 5u);
    EXPECT_EQ(engine::Prefs::GetString("local_data_name"), "Hero1");
    EXPECT_EQ(engine::Prefs::GetString("local_data_location"), "map_10");
}

TEST_F(WorldEntry, ADeadCharacterSendsNoReportAndAGuestOnlySavesLocally) {
    Connected(true);
    // A guest's state goes to the local preferences only, so the connection is switched on to show
    // that it is not what holds the report back.
    data().flagGuestEntrace = true;
    canvas().StartLoadGame();
    RunFor(1.0f);
    EXPECT_EQ(link->Count("setUserData"), 0u);
    EXPECT_EQ(engine::Prefs::GetString("local_data_name"), "Hero1");

    // With the guest flag cleared, death alone is left as the reason for sending nothing.
    data().flagGuestEntrace = false;
    player().lockDeath = true;
    RunFor(1.0f);
    EXPECT_EQ(link->Count("setUserData"), 0u);
}

TEST_F(WorldEntry, TheRejoinSendsTheFullSnapshotFiveSecondsAfterTheSwitch) {
    canvas().StartLoadGame();
    // The new login and password replace those of the account in the rejoin message, while the
    // character keeps its name.
    canvas().gameGuestInputLogin->SetText("newguest1");
    canvas().gameGuestInputPassword->SetText("guestpw1");
    canvas().StartCharacterJoinOnline();
    // 4.9 s and then 0.2 s more bracket the five second delay: one join before it, two after it.
    RunFor(4.9f);
    EXPECT_EQ(link->Count("joinCluster"), 1u) << "only the entry's";
    RunFor(0.2f);
    ASSERT_EQ(link->Count("joinCluster"), 2u);
    const auto& rejoin = *link->Last("joinCluster");
    // Unlike the join at entry, this message has no token but carries the whole state of the
    // character: status, buffs, quests, health, inventories and progress.
    EXPECT_EQ(Keys(rejoin),
              (std::vector<std::string>{"login", "password", "name", "location", "status", "skin", "hair", "beard",
                                        "hairColor", "posx", "posy", "posz", "rotx", "roty", "rotz", "buffsActive",
                                        "questsActive", "questsCompleted", "currentHealth", "inventoryMain",
                                        "inventoryResource", "inventoryEquip", "inventoryConsumable", "workers",
                                        "progress", "achivementDone", "dailyRewardDone"}));
    EXPECT_EQ(rejoin["login"], "newguest1");
    EXPECT_EQ(rejoin["password"], "guestpw1");
    EXPECT_EQ(rejoin["name"], "Hero1");
    // The quest given at entry is already part of the snapshot. In the list an id is followed by a
    // comma, even the last one.
    EXPECT_EQ(rejoin["questsActive"], "100,");
}
