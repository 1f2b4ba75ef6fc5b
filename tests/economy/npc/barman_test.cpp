/*
 * Drives the barman's window in a real game scene and checks what a purchase does to the wallet,
 * the character and its buffs. A test opens the window on foods it builds, sets the coins, then
 * calls the buy button's component, first BuyEat for the choice of payment and then one of the
 * payments. Some tests go straight to a payment, which does its own check of the coins. Results
 * are read from the shared canvas and from the character's buff list. A second fixture adds a
 * scripted ad service, so that a video can be loaded, shown and delivered on demand.
 */
#include <memory>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "economy/ads/ManagerAds.h"
#include "economy/npc/BarmanManager.h"
#include "economy/npc/ButtonBarman.h"
#include "engine/core/Transform.h"
#include "engine/services/ScriptedRewardedAds.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/BuffData.h"
#include "ui/BuffInformation.h"

using engine::AdLoadOutcome;
using engine::AdShowOutcome;

namespace {

Price Bronze(int n) { return {ItemTagEquip::BronzeCoin, n}; }
Price Silver(int n) { return {ItemTagEquip::SilverCoin, n}; }
Price Gold(int n) { return {ItemTagEquip::GoldCoin, n}; }
Price Rubies(int n) { return {ItemTagEquip::Rubies, n}; }

// A food of the given price: 300 s for coins, 600 s with a video, 900 s with rubies.
std::shared_ptr<BuffData> Food(int id, const std::string& name, std::vector<Price> price) {
    auto food = std::make_shared<BuffData>();
    food->id = id;
    food->nameBuff = name;
    food->descriptionRu = "Сытная еда";
    food->descriptionEn = "A filling meal";
    food->minDuratation = 300;
    food->maxDuratation = 600;
    food->premiumDuratation = 900;
    food->icon = "icon_" + name;
    food->price = std::move(price);
    return food;
}

// Amounts in the order of the canvas coin list. The defaulted comparison checks all four together,
// so one expectation also catches a coin that should have stayed untouched.
struct Wallet {
    int bronze, silver, gold, rubies;
    bool operator==(const Wallet&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, which is why it sits in the namespace of
// Wallet. A failed comparison then prints the four amounts instead of raw bytes.
void PrintTo(const Wallet& w, std::ostream* os) {
    *os << "{" << w.bronze << ", " << w.silver << ", " << w.gold << ", " << w.rubies << "}";
}

// A destroyed object can still be listed under its parent, so childCount() alone may be too high.
// The negated flag adds 1 for a live child and 0 for a destroyed one.
int LiveChildren(const engine::Transform* parent) {
    int n = 0;
    for (int i = 0; i < parent->childCount(); ++i) n += !parent->GetChild(i)->gameObject()->destroyed();
    return n;
}

}  // namespace

// The barman's window in the game scene, with a character in the world and none of its buffs; no
// tick runs unless a test asks for one, so the no-ads buff stays away.
class Barman : public TickTest {
protected:
    Barman() {
        EnterWorld();
        character().activeBuffs.clear();
        barman = scene->CreateObject("Barman")->AddComponent<BarmanManager>();
    }

    // The eat window's buy button carries a ButtonBarman of its own, whose data is the food now
    // chosen. The pointer is dereferenced unchecked, so the canvas must have that component.
    ButtonBarman& chosen() const {
        return *canvas().eatInformationWindowButtonBuyEat->GetComponent<ButtonBarman>();
    }
    // Coins is indexed 0 bronze, 1 silver, 2 gold, 3 rubies, and Held() reads it back in the same
    // order. A list with fewer than four entries makes at() throw.
    void SetWallet(Wallet w) const {
        canvas().Coins.at(0).Count = w.bronze;
        canvas().Coins.at(1).Count = w.silver;
        canvas().Coins.at(2).Count = w.gold;
        canvas().Coins.at(3).Count = w.rubies;
    }
    Wallet Held() const {
        const auto& c = canvas().Coins;
        return {c.at(0).Count, c.at(1).Count, c.at(2).Count, c.at(3).Count};
    }
    // The barman's window opened on `foods`, the first one chosen.
    void Open(const std::vector<BuffDataRef>& foods) const {
        // The list has to be set before LoadEatList, which builds the rows from it and puts the
        // first food on the buy button. With an empty list the previously chosen food stays there.
        barman->eatList = foods;
        canvas().ShowBarmanModule(true);
        barman->LoadEatList();
    }
    // The window on bread at 40 bronze, the wallet `w`.
    void OpenOnBread(Wallet w) const {
        Open({Food(10, "bread", {Bronze(40)})});
        SetWallet(w);
    }
    // This module holds the ways to pay: an accepted BuyEat opens it, and a payment that goes
    // through closes it.
    bool RewardShown() const { return Shown(canvas().eatModuleReward); }
    // An object of the barman's window by its path there.
    engine::GameObject* Under(const std::string& path) const {
        // A wrong path records a failure here but still returns null, so the callers below check
        // for it and the test runs on to its other expectations.
        engine::Transform* found = canvas().moduleBarman->transform()->Find(path);
        EXPECT_NE(found, nullptr) << "no " << path << " in the barman's window";
        return found ? found->gameObject() : nullptr;
    }
    // Reads the object's own active flag, not that of its parents. A missing object counts as
    // hidden, with the failure already recorded by Under().
    bool ShownUnder(const std::string& path) const {
        engine::GameObject* object = Under(path);
        return object && object->activeSelf();
    }
    std::string TextUnder(const std::string& path) const {
        engine::GameObject* object = Under(path);
        auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        // The marker keeps a missing object or component apart from a text that is really empty.
        return text ? text->text : "<no text>";
    }
    // Clicks a button as a user would.
    static void Press(engine::GameObject* object) {
        // A failed ASSERT leaves this helper alone, not the calling test, which goes on with its
        // next line.
        auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->Click());
    }
    // Matches by the name in the buff's data and skips empty entries. The result shares ownership
    // with the character's list, so a test can keep an entry and watch later payments change that
    // same object.
    std::vector<std::shared_ptr<CustomComponents::Buff>> Named(const std::string& name) const {
        std::vector<std::shared_ptr<CustomComponents::Buff>> found;
        for (const auto& buff : character().activeBuffs)
            if (buff && buff->data && buff->data->nameBuff == name) found.push_back(buff);
        return found;
    }

    BarmanManager* barman = nullptr;
};

// Price entries are paid in their listed order from what the earlier ones left, and a larger coin
// is broken into 100 of the next smaller. For 40 bronze and 1 silver with 10 bronze and 2 silver
// held, one silver is broken, 110 - 40 leaves 70 bronze, and the other silver pays the second
// entry. With a single silver that second entry finds nothing, so the whole price is refused.
TEST_F(Barman, TheBuyButtonOpensTheWaysToPayOnlyWhenTheCoinsPayTheWholePrice) {
    struct Case {
        const char* what;
        std::vector<Price> price;
        Wallet wallet;
        bool accepted;
        Wallet afterCoins;  // after the coin option, when accepted
    };
    const std::vector<Case> cases{
        {"the bronze entry takes the only silver", {Bronze(40), Silver(1)}, {10, 1, 0, 0}, false, {}},
        {"a second silver pays the silver entry", {Bronze(40), Silver(1)}, {10, 2, 0, 0}, true, {70, 0, 0, 0}},
        {"a gold coin is broken for the bronze", {Bronze(40)}, {10, 0, 1, 0}, true, {70, 99, 0, 0}},
        {"a later free silver entry does not pay the bronze", {Bronze(40), Silver(0)}, {10, 0, 0, 0}, false, {}},
        {"a later bronze entry does not pay the silver", {Silver(5), Bronze(10)}, {20, 1, 0, 0}, false, {}},
        {"silver first, then bronze from the rest", {Silver(1), Bronze(50)}, {10, 2, 0, 0}, true, {60, 0, 0, 0}},
        {"silver first leaves none to break", {Silver(1), Bronze(50)}, {10, 1, 0, 0}, false, {}},
        {"gold is shown but not charged", {Bronze(40), Gold(3)}, {50, 0, 0, 0}, true, {10, 0, 0, 0}},
        {"rubies are never a coin price", {Rubies(5), Bronze(10)}, {10, 0, 0, 7}, true, {0, 0, 0, 7}},
        {"a gold price alone cannot be bought", {Gold(1)}, {0, 0, 5, 0}, false, {}},
        {"an empty price cannot be bought", {}, {500, 50, 5, 50}, false, {}},
    };
    int id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Buffs pile up over the rows, so each row has a food name of its own. With a shared name,
        // Named() would also find the meal of an earlier row.
        const std::string name = "food" + std::to_string(id);
        Open({Food(id++, name, c.price)});
        // Starts the row with the ways to pay closed, so that finding them open proves this row's
        // BuyEat accepted the price.
        canvas().eatModuleReward->SetActive(false);
        SetWallet(c.wallet);

        chosen().BuyEat();
        EXPECT_EQ(RewardShown(), c.accepted);
        EXPECT_EQ(Held(), c.wallet) << "the test takes nothing";
        if (!c.accepted) {
            EXPECT_TRUE(Named(name).empty());
            continue;
        }
        chosen().PaymentDefault();
        EXPECT_EQ(Held(), c.afterCoins);
        EXPECT_EQ(Named(name).size(), 1u);
        EXPECT_FALSE(RewardShown()) << "the payment closes the ways to pay";
    }
}

// The wallet covers one meal exactly, 40 - 40 = 0, while the 20 rubies would be enough for the
// ruby option. Whatever refuses the later presses must therefore be the coin check.
TEST_F(Barman, ASecondPressAfterTheCoinsRanOutIsRefused) {
    auto food = Food(10, "bread", {Bronze(40)});
    food->restoreHealth = 10;
    Open({food});
    SetWallet({40, 0, 0, 20});
    character().currentHp = 50;

    chosen().BuyEat();
    ASSERT_TRUE(RewardShown());
    chosen().PaymentDefault();
    EXPECT_EQ(Held(), (Wallet{0, 0, 0, 20}));
    EXPECT_FLOAT_EQ(character().currentHp, 60);
    EXPECT_FALSE(RewardShown());

    // Each way to pay is pressed again, as a module left open would let it be, with the buff partly run.
    const auto bread = Named("bread");
    ASSERT_EQ(bread.size(), 1u);
    // Well below the food's 300 s, so a payment that wrongly went through would raise it and be
    // noticed.
    bread[0]->duratation = 100;
    chosen().PaymentDefault();
    chosen().PaymentAds();
    chosen().PaymentRubies();
    EXPECT_EQ(Held(), (Wallet{0, 0, 0, 20})) << "no rubies taken either";
    EXPECT_FLOAT_EQ(character().currentHp, 60);
    EXPECT_FLOAT_EQ(bread[0]->duratation, 100) << "no free food";
    chosen().BuyEat();
    EXPECT_FALSE(RewardShown());
}

TEST_F(Barman, CoinsSpentWhileTheWaysToPayAreOpenAreTestedAgain) {
    OpenOnBread({45, 0, 0, 30});
    chosen().BuyEat();
    ASSERT_TRUE(RewardShown());
    // One bronze short of the price of 40. The earlier acceptance by BuyEat must not count any
    // more, although 30 rubies are plenty.
    canvas().Coins.at(0).Count = 39;

    chosen().PaymentRubies();
    EXPECT_EQ(Held(), (Wallet{39, 0, 0, 30})) << "the rubies stay when the coins cannot pay";
    EXPECT_TRUE(Named("bread").empty());
    EXPECT_TRUE(RewardShown()) << "a refused payment leaves the choice open";
}

TEST_F(Barman, EachWayToPayGivesItsOwnTimeLengthenedByTheMarketBonus) {
    struct Case {
        const char* what;
        // A pointer to member lets one loop run the three payments. They are called without
        // BuyEat, so each has to check the coins itself.
        void (ButtonBarman::*pay)();
        float bonus;
        int rubies;
        float seconds;  // 0: nothing given
        std::string label;
        int rubiesAfter;
    };
    const std::vector<Case> cases{
        {"coins", &ButtonBarman::PaymentDefault, 0, 0, 300, "5:0", 0},
        {"coins with the bonus", &ButtonBarman::PaymentDefault, 2, 0, 900, "15:0", 0},
        {"video", &ButtonBarman::PaymentAds, 0, 0, 600, "10:0", 0},
        {"video with the bonus", &ButtonBarman::PaymentAds, 2, 0, 1800, "30:0", 0},
        {"rubies", &ButtonBarman::PaymentRubies, 0, 15, 900, "15:0", 0},
        {"rubies with a half bonus", &ButtonBarman::PaymentRubies, 0.5f, 20, 1350, "22:30", 5},
        {"too few rubies", &ButtonBarman::PaymentRubies, 0, 14, 0, "", 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Bread left from an earlier row would be reused instead of created, and its longer time
        // could hide the time this row gives.
        character().activeBuffs.clear();
        OpenOnBread({100, 0, 0, c.rubies});
        // Written straight to the account. No tick runs before the payment, so nothing
        // recalculates it from the running buffs.
        data().account->bonusBuffTime = c.bonus;

        (chosen().*c.pay)();
        const auto bread = Named("bread");
        if (c.seconds == 0) {
            EXPECT_TRUE(bread.empty());
            // Too few rubies must leave the 100 bronze alone as well, so both parts of the cost
            // are checked before either is taken.
            EXPECT_EQ(Held(), (Wallet{100, 0, 0, c.rubiesAfter})) << "nothing is paid";
            continue;
        }
        ASSERT_EQ(bread.size(), 1u);
        EXPECT_FLOAT_EQ(bread[0]->duratation, c.seconds);
        EXPECT_EQ(Label(*bread[0]), c.label);
        EXPECT_TRUE(Shown(bread[0]->gObject));
        EXPECT_EQ(bread[0]->id, 10);
        EXPECT_EQ(Held(), (Wallet{60, 0, 0, c.rubiesAfter}));
    }
}

TEST_F(Barman, TheRunningMarketDurationBuffTriplesAFoodsTime) {
    AddBuff(Buff(20), 3600);
    // The bonus is a stored value that the tick derives from the running buffs. Without this tick
    // the payment would still use the old one and give 300 s instead of 300 * (1 + 2) = 900.
    Tick();
    ASSERT_FLOAT_EQ(data().account->bonusBuffTime, 2) << "the tick reads the market buff";
    OpenOnBread({40, 0, 0, 0});

    chosen().PaymentDefault();
    const auto bread = Named("bread");
    ASSERT_EQ(bread.size(), 1u);
    EXPECT_FLOAT_EQ(bread[0]->duratation, 900);
    EXPECT_EQ(Label(*bread[0]), "15:0");
}

// Health would reach 95 + 20 = 115 and is cut to the maximum of 100, while energy goes from 50 to
// 55 and stays below its own. Both maximums are set here so the result does not depend on the
// character's defaults.
TEST_F(Barman, AMealRestoresHealthAndEnergyUpToTheirMaximum) {
    auto food = Food(10, "bread", {Bronze(1)});
    food->restoreHealth = 20;
    food->restoreEnergy = 5;
    Open({food});
    SetWallet({1, 0, 0, 0});
    character().maxHp = 100;
    character().currentHp = 95;
    character().maxEnergy = 100;
    character().currentEnergy = 50;

    chosen().PaymentDefault();
    EXPECT_FLOAT_EQ(character().currentHp, 100);
    EXPECT_FLOAT_EQ(character().currentEnergy, 55);
}

// Buying a food that is still running sets its time to the larger of what is left and the new
// time; the two are not added. From 200 s left it becomes 300, from 400 it stays 400. The coins
// are taken either way: three payments of 10 leave 70.
TEST_F(Barman, TheSameFoodIsRaisedToItsNewTimeButNeverShortened) {
    Open({Food(10, "bread", {Bronze(10)})});
    SetWallet({100, 0, 0, 0});
    chosen().PaymentDefault();
    const auto bread = Named("bread");
    ASSERT_EQ(bread.size(), 1u);

    bread[0]->duratation = 200;
    bread[0]->count = 7;
    chosen().PaymentDefault();
    EXPECT_FLOAT_EQ(bread[0]->duratation, 300);
    EXPECT_EQ(bread[0]->count, 0) << "the food's own count";
    EXPECT_EQ(Label(*bread[0]), "5:0");

    bread[0]->duratation = 400;
    chosen().PaymentDefault();
    EXPECT_FLOAT_EQ(bread[0]->duratation, 400) << "more time left: unchanged";
    // The text still shows the earlier 300 s, since a payment that leaves the time unchanged does
    // not rewrite it; 400 s would read 6:40.
    EXPECT_EQ(Label(*bread[0]), "5:0");
    EXPECT_EQ(Held(), (Wallet{70, 0, 0, 0})) << "each payment was taken";
    EXPECT_EQ(Named("bread").size(), 1u);
}

// The name decides which entry is reused, the id whether it is the same food. A different id
// replaces the entry's data, count, icon and time, so the 600 s from the video meal drop to 300
// instead of being kept as the longer time.
TEST_F(Barman, AnotherFoodOfTheSameNameTakesOverTheRunningEntry) {
    const auto first = Food(10, "bread", {Bronze(10)});
    const auto second = Food(11, "bread", {Bronze(10)});
    second->icon = "icon_rye_bread";
    second->count = 3;
    Open({first, second});
    SetWallet({100, 0, 0, 0});
    chosen().PaymentAds();
    const auto held = Named("bread");
    ASSERT_EQ(held.size(), 1u);
    ASSERT_FLOAT_EQ(held[0]->duratation, 600);
    // Kept to prove later that the icon object was updated in place and not replaced by a new one.
    engine::GameObject* icon = held[0]->gObject.get();

    // Activating the second row puts its food on the buy button, as a click on the row would.
    canvas().buttonBarmanParent->GetChild(1)->gameObject()->GetComponent<ButtonBarman>()->Activation();
    ASSERT_EQ(chosen().data, second);
    chosen().PaymentDefault();
    ASSERT_EQ(Named("bread").size(), 1u) << "one entry for one name";
    EXPECT_EQ(held[0]->id, 11);
    EXPECT_EQ(held[0]->data, second);
    EXPECT_EQ(held[0]->count, 3);
    EXPECT_EQ(held[0]->icon, "icon_rye_bread");
    EXPECT_FLOAT_EQ(held[0]->duratation, 300) << "its own time, even below what was left";
    EXPECT_EQ(held[0]->gObject.get(), icon) << "the same icon";
    auto* info = icon->GetComponent<BuffInformation>();
    EXPECT_EQ(info->id, 11);
    EXPECT_EQ(info->icon->sprite->name, "icon_rye_bread");
}

// A buff with no time left can stay in the list with its icon hidden. Buying the food again must
// refill that entry and show its icon, not add a second one beside it.
TEST_F(Barman, AFoodThatRanOutComesBackInItsOldEntry) {
    Open({Food(10, "bread", {Bronze(10)})});
    SetWallet({100, 0, 0, 0});
    const auto old = AddBuff(chosen().data, 0);
    old->gObject->SetActive(false);

    chosen().PaymentDefault();
    EXPECT_EQ(Named("bread").size(), 1u);
    EXPECT_FLOAT_EQ(old->duratation, 300);
    EXPECT_TRUE(Shown(old->gObject));
    EXPECT_EQ(Label(*old), "5:0");
}

// BuyEat skips the choice when the no-ads buff is shown and grants the video time of 600 s without
// a video. The coins are still charged: 50 - 40 = 10.
TEST_F(Barman, WithTheNoAdsBuffShownTheBuyButtonGivesTheVideoMealAtOnce) {
    Tick();  // the tick adds the no-ads buff with its icon shown
    OpenOnBread({50, 0, 0, 0});

    chosen().BuyEat();
    EXPECT_FALSE(RewardShown());
    const auto bread = Named("bread");
    ASSERT_EQ(bread.size(), 1u);
    EXPECT_FLOAT_EQ(bread[0]->duratation, 600);
    EXPECT_EQ(Held(), (Wallet{10, 0, 0, 0}));
}

TEST_F(Barman, TheListShowsEachFoodAndTheFirstInTheEatWindow) {
    auto bread = Food(10, "bread", {Bronze(40), Gold(2)});
    auto stew = Food(11, "stew", {Silver(1), Bronze(0)});
    stew->descriptionRu = "Суп";  // under five letters: no description row
    SetLanguage(Language::en);
    Open({bread, stew});

    engine::Transform* rows = canvas().buttonBarmanParent.get();
    ASSERT_EQ(LiveChildren(rows), 2);
    auto* first = rows->GetChild(0)->gameObject()->GetComponent<ButtonBarman>();
    EXPECT_EQ(first->name->text, "bread");
    EXPECT_EQ(first->icon->sprite->name, "icon_bread");
    EXPECT_EQ(canvas().eatInformationWindowName->text, "bread");
    EXPECT_EQ(canvas().eatInformationWindowIcon->sprite->name, "icon_bread");
    EXPECT_EQ(chosen().data, bread);
    EXPECT_EQ(TextUnder("Description/value/text"), "A filling meal");
    EXPECT_TRUE(ShownUnder("Description"));
    EXPECT_EQ(canvas().eatInformationWindowPriceBronze->text, "40");
    EXPECT_EQ(canvas().eatInformationWindowPriceGold->text, "2");
    EXPECT_TRUE(ShownUnder("eatInformationWindowPriceBronzeLine"));
    EXPECT_TRUE(ShownUnder("eatInformationWindowPriceGoldLine"));
    EXPECT_FALSE(ShownUnder("eatInformationWindowPriceSilverLine"));

    // Goes through the row's real button, so its click handler is covered as well as the window it
    // fills.
    Press(rows->GetChild(1)->gameObject());
    EXPECT_EQ(canvas().eatInformationWindowName->text, "stew");
    EXPECT_EQ(chosen().data, stew);
    EXPECT_FALSE(ShownUnder("Description"));
    EXPECT_EQ(canvas().eatInformationWindowPriceSilver->text, "1");
    EXPECT_EQ(canvas().eatInformationWindowPriceBronze->text, "0");
    EXPECT_TRUE(ShownUnder("eatInformationWindowPriceSilverLine"));
    EXPECT_FALSE(ShownUnder("eatInformationWindowPriceBronzeLine")) << "an amount of 0 stays hidden";
    EXPECT_FALSE(ShownUnder("eatInformationWindowPriceGoldLine"));

    // An empty list destroys the rows and leaves the eat window as it was.
    Open({});
    Frame();
    EXPECT_EQ(LiveChildren(rows), 0);
    EXPECT_EQ(canvas().eatInformationWindowName->text, "stew");
}

TEST_F(Barman, TheDescriptionFollowsTheLanguage) {
    const auto bread = Food(10, "bread", {Bronze(40)});
    SetLanguage(Language::ru);
    Open({bread});
    EXPECT_EQ(TextUnder("Description/value/text"), "Сытная еда");
    SetLanguage(Language::pt);
    // Changed so that a fallback to Russian would show up: if the window rewrote the text for this
    // language, the new words would appear.
    bread->descriptionRu = "Хлеб с маслом";
    Open({bread});
    EXPECT_EQ(TextUnder("Description/value/text"), "Сытная еда") << "other languages keep the text";
}

TEST_F(Barman, WithoutAVideoTheVideoWayDoesNothing) {
    OpenOnBread({50, 0, 0, 0});
    chosen().BuyEat();

    chosen().CheckAndPlayAd();  // the scene's stand-in has no video unless asked for one
    Frame();
    EXPECT_TRUE(Named("bread").empty());
    EXPECT_EQ(Held(), (Wallet{50, 0, 0, 0}));
    EXPECT_TRUE(RewardShown());
}

// The video way to pay through the ads manager on a scripted service. The game time stands still, so
// no tick brings the no-ads buff while frames of one second drive the ads manager's polls.
class BarmanVideo : public Barman {
protected:
    BarmanVideo() {
        // The time scale is global, so the destructor sets it back to 1; otherwise game time would
        // stand still for the tests that follow.
        engine::Time::SetTimeScale(0);
        ManagerAds::instance->videoAdID = {"unit-0", "unit-1", "unit-2", "unit-3", "unit-4", "unit-5"};
        // Queued before the manager gets the service, so that its first load request can find it.
        // Later requests find no script and get no fill.
        ads.PushLoad(AdLoadOutcome::Fill());
        ManagerAds::instance->Use(service);
        // The manager asks for a video from its own polling, so one-second frames are run to reach
        // a request. Deliver() after each frame hands over the answers that are waiting.
        for (int i = 0; i < 31; ++i) {
            Frame(1.0f);
            ads.Deliver();
        }
    }
    ~BarmanVideo() override { engine::Time::SetTimeScale(1); }

    // Members are initialised before the constructor's body runs, in the order they are declared.
    // The service has to stand above the reference that is bound to it.
    std::shared_ptr<engine::ScriptedRewardedAds> service =
        std::make_shared<engine::ScriptedRewardedAds>(engine::ScriptedRewardedAds::WhenUnscripted::NoFill);
    engine::ScriptedRewardedAds& ads = *service;
};

TEST_F(BarmanVideo, AWatchedVideoPaysTheMealForItsLongestTime) {
    // Confirms that the frames run in the constructor really loaded a video, so a later failure
    // concerns the payment and not the loading.
    ASSERT_TRUE(ads.IsLoaded());
    OpenOnBread({50, 0, 0, 0});
    chosen().BuyEat();
    ASSERT_TRUE(RewardShown());

    // The outcome is scripted before the press, because the press starts the show. The meal is
    // expected after Deliver() reports the video as watched.
    ads.PushShow(AdShowOutcome::Watched());
    Press(Under("eatModuleReward/buttonPaymentAds"));
    ads.Deliver();

    const auto bread = Named("bread");
    ASSERT_EQ(bread.size(), 1u);
    EXPECT_FLOAT_EQ(bread[0]->duratation, 600);
    EXPECT_EQ(Label(*bread[0]), "10:0");
    EXPECT_EQ(Held(), (Wallet{10, 0, 0, 0}));
    EXPECT_FALSE(RewardShown());
    bool noAds = false;
    // Game time is stopped, so the tick cannot have added this buff; it has to come from the
    // watched meal.
    for (const auto& buff : character().activeBuffs) noAds = noAds || (buff && buff->id == 30);
    EXPECT_TRUE(noAds) << "a watched meal gives the no-ads buff";
}

// The coins are checked again when the video has been watched, not just when it starts. With 5
// bronze against a price of 40 there is no meal, and the 5 stay.
TEST_F(BarmanVideo, AVideoWatchedAfterTheCoinsRanOutFeedsNobody) {
    OpenOnBread({50, 0, 0, 0});
    chosen().BuyEat();
    ASSERT_TRUE(RewardShown());
    canvas().Coins.at(0).Count = 5;

    ads.PushShow(AdShowOutcome::Watched());
    chosen().CheckAndPlayAd();
    ads.Deliver();
    EXPECT_TRUE(Named("bread").empty());
    EXPECT_EQ(Held(), (Wallet{5, 0, 0, 0}));
}

