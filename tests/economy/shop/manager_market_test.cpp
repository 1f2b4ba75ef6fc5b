/*
 * Tests the ruby market: timed buffs bought through a prompt, and daily offers tied to videos. A
 * ShowWarning call records the days and, where that day count has one, the price; the matching Get
 * call takes the rubies and adds the time to the character's buff entry. Both kinds of buff share
 * the days and buff_price fields, so the prompt opened last sets them for either. The drawn offer
 * amounts are checked apart, without a scene.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "ScriptedDraws.h"
#include "economy/ads/ManagerAds.h"
#include "economy/shop/ManagerMarket.h"
#include "economy/shop/MarketOffers.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/services/Analytics.h"
#include "ui/TextLifeTime.h"

class Market : public TickTest {
protected:
    // The buffs are cleared so that Entries() finds what the test itself bought, and the sent
    // events because Analytics is shared between tests. The language is fixed since notices are
    // compared as English text.
    Market() {
        EnterWorld();
        character().activeBuffs.clear();
        SetLanguage(Language::en);
        engine::Analytics::Clear();
    }
    // The generator is global, so it goes back to a fixed seed for whatever test runs next.
    ~Market() override { engine::Random::Seed(7); }

    ManagerMarket& market() const { return *ManagerMarket::instance; }
    int& rubies() const { return canvas().Coins[3].Count; }

    std::vector<std::shared_ptr<CustomComponents::Buff>> Entries(int id) const {
        std::vector<std::shared_ptr<CustomComponents::Buff>> found;
        for (const auto& buff : character().activeBuffs)
            if (buff && buff->id == id) found.push_back(buff);
        return found;
    }
    // The floating notices' texts, oldest first.
    std::vector<std::string> Notices() const {
        std::vector<std::string> texts;
        engine::Transform* layer = canvas().parentItemBuyText->transform();
        for (int i = 0; i < layer->childCount(); ++i)
            if (auto* notice = layer->GetChild(i)->gameObject()->GetComponent<TextLifeTime>())
                texts.push_back(notice->text->text);
        return texts;
    }
};

// Longer terms are cheaper by the day, so no price follows from another: the duration buff costs
// 250, 225 and 200 rubies a day for 3, 7 and 14 days, the increase buff 400, 375 and 350. The
// label counts minutes: 3 days are 259200 seconds, or 4320 minutes, hence "4320:0".
TEST_F(Market, EachBuffIsPricedForThreeSevenAndFourteenDaysAndLabelledByItsMinutes) {
    struct Case {
        bool duration;
        int days;
        int price;
        const char* label;
    };
    for (const Case& c : std::vector<Case>{{true, 3, 750, "4320:0"},
                                           {true, 7, 1575, "10080:0"},
                                           {true, 14, 2800, "20160:0"},
                                           {false, 3, 1200, "4320:0"},
                                           {false, 7, 2625, "10080:0"},
                                           {false, 14, 4900, "20160:0"}}) {
        SCOPED_TRACE(std::to_string(c.days) + (c.duration ? " days of the duration buff" : " days of the increase buff"));
        // Without this, the next term would be added to the entry of the row before, giving 3 + 7
        // days where 7 are expected.
        character().activeBuffs.clear();
        rubies() = c.price;
        const int id = c.duration ? 20 : 21;
        if (c.duration) {
            market().ShowWarningBuyBuffDuratation(c.days);
            market().GetBuffDuratation();
        } else {
            market().ShowWarningBuyBuffIncreace(c.days);
            market().GetBuffIncreace();
        }
        EXPECT_EQ(rubies(), 0) << "rubies exactly equal to the price buy it";
        const auto entries = Entries(id);
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_FLOAT_EQ(entries[0]->duratation, c.days * 86400.0f);
        EXPECT_EQ(Label(*entries[0]), c.label);
        EXPECT_TRUE(Shown(entries[0]->gObject));
        EXPECT_EQ(entries[0]->data, c.duration ? Buff(20) : Buff(21));
        EXPECT_EQ(market().days, 0);
        EXPECT_EQ(market().buff_price, c.price) << "the price stays after a purchase";
        EXPECT_FALSE(market().moduleWarningBuyBuffDuratation->activeSelf());
        EXPECT_FALSE(market().moduleWarningBuyBuffIncreace->activeSelf());
    }
}

TEST_F(Market, ARenewalAddsItsDaysToTheSameEntryAndShowsItsIconAgain) {
    rubies() = 750 + 1575 + 5;
    market().ShowWarningBuyBuffDuratation(3);
    market().GetBuffDuratation();
    const auto first = Entries(20);
    ASSERT_EQ(first.size(), 1u);
    first[0]->duratation = 0;  // it ran out: the tick hid it and kept it
    first[0]->gObject->SetActive(false);

    // The entry has no time left, so the renewal must leave exactly 7 days, 604800 seconds, and
    // not 10.
    market().ShowWarningBuyBuffDuratation(7);
    market().GetBuffDuratation();

    const auto entries = Entries(20);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0], first[0]);
    EXPECT_FLOAT_EQ(entries[0]->duratation, 7 * 86400.0f);
    EXPECT_TRUE(Shown(entries[0]->gObject));
    EXPECT_EQ(rubies(), 5);
}

TEST_F(Market, TwoPurchasesInARowAddUpOnOneEntry) {
    rubies() = 750 + 1575;
    market().ShowWarningBuyBuffDuratation(3);
    market().GetBuffDuratation();
    market().ShowWarningBuyBuffDuratation(7);
    market().GetBuffDuratation();
    const auto entries = Entries(20);
    ASSERT_EQ(entries.size(), 1u);
    // No frame runs between the purchases, so no time is lost: 259200 + 604800 = 864000 seconds.
    EXPECT_FLOAT_EQ(entries[0]->duratation, 10 * 86400.0f);
    EXPECT_EQ(rubies(), 0);
}

TEST_F(Market, TooFewRubiesShowTheNoticeAndChangeNothing) {
    // One ruby short of the 1200 asked for 3 days.
    rubies() = 1199;
    market().ShowWarningBuyBuffIncreace(3);
    market().GetBuffIncreace();

    EXPECT_EQ(Notices(), (std::vector<std::string>{"Not enough rubies"}));
    EXPECT_EQ(rubies(), 1199);
    EXPECT_TRUE(Entries(21).empty());
    EXPECT_TRUE(market().moduleWarningBuyBuffIncreace->activeSelf()) << "the prompt stays open";
    // A refusal keeps the chosen days, where a completed purchase sets them back to 0.
    EXPECT_EQ(market().days, 3);
}

TEST_F(Market, ADayCountWithoutAPriceIsNotSold) {
    rubies() = 5000;
    market().ShowWarningBuyBuffDuratation(7);
    market().ShowWarningBuyBuffDuratation(5);  // keeps the 7 days' price
    EXPECT_EQ(market().buff_price, 1575);
    // The 5000 rubies would cover the kept price of 1575, so it is the day count that has to stop
    // the sale; otherwise 5 days would go at the price of 7.
    market().GetBuffDuratation();

    EXPECT_EQ(rubies(), 5000);
    EXPECT_TRUE(Entries(20).empty());
    EXPECT_TRUE(Notices().empty());

    // Zero is also what days holds after a purchase, so confirming with it must sell nothing.
    market().ShowWarningBuyBuffIncreace(0);  // before any priced prompt of this run
    market().GetBuffIncreace();
    EXPECT_EQ(rubies(), 5000);
    EXPECT_TRUE(Entries(21).empty());
}

TEST_F(Market, OpeningOnePromptHidesTheOther) {
    market().ShowWarningBuyBuffDuratation(3);
    EXPECT_TRUE(market().moduleWarningBuyBuffDuratation->activeSelf());
    market().ShowWarningBuyBuffIncreace(14);
    EXPECT_TRUE(market().moduleWarningBuyBuffIncreace->activeSelf());
    EXPECT_FALSE(market().moduleWarningBuyBuffDuratation->activeSelf());
    EXPECT_EQ(market().days, 14);
    EXPECT_EQ(market().buff_price, 4900);
}

// Goes through the scene's buttons, which checks that the one for 14 days really passes 14: the
// balance of 2800 is exactly that price and ends at 0.
TEST_F(Market, TheOfferButtonsOpenThePromptsWithTheirDays) {
    rubies() = 2800;
    canvas().ShowModuleMarket();
    Tap("UI/canvasGame/moduleMarket/buttonPremium");
    Tap("UI/canvasGame/moduleMarket/panelBuyPremium/buttonDuratation14");
    EXPECT_TRUE(market().moduleWarningBuyBuffDuratation->activeSelf());
    Tap("UI/canvasGame/moduleMarket/moduleWarningBuyBuffDuratation/buttonBuy");
    EXPECT_EQ(rubies(), 0);
    ASSERT_EQ(Entries(20).size(), 1u);
    EXPECT_EQ(Label(*Entries(20)[0]), "20160:0");
}

// Runs without the fixture, so it sets its own seed and puts back 7 at the end.
TEST(DailyOffers, TheAmountsAreDrawnWithBothEndsIncluded) {
    struct Case {
        const DailyOffer* offer;
        int least;
        int most;
    };
    engine::Random::Seed(11);
    for (const Case& c : std::vector<Case>{{&DailyOffers::kRubies, 30, 99},
                                           {&DailyOffers::kSilver, 5, 8},
                                           {&DailyOffers::kResource, 2, 4},
                                           {&DailyOffers::kUpgrade, 3, 7},
                                           {&DailyOffers::kHealth, 8, 8},
                                           {&DailyOffers::kEnergy, 12, 12}}) {
        // Both start outside the ranges in the table, so the first draw replaces them. Equal
        // extremes then show that the ends are reached and that nothing falls outside; the widest
        // range, 30 to 99, has 70 values against 3000 draws.
        int seenLeast = 1000;
        int seenMost = -1;
        for (int i = 0; i < 3000; ++i) {
            const int amount = DrawAmount(*c.offer);
            seenLeast = std::min(seenLeast, amount);
            seenMost = std::max(seenMost, amount);
        }
        EXPECT_EQ(seenLeast, c.least);
        EXPECT_EQ(seenMost, c.most);
    }
    engine::Random::Seed(7);
}

TEST_F(Market, AnOfferWithoutAVideoSaysSoAndStillSendsItsEvent) {
    struct Case {
        void (ManagerMarket::*press)();
        const char* event;
    };
    for (const Case& c : std::vector<Case>{{&ManagerMarket::GetDailyMarketRubiesAds, "start_rubies"},
                                           {&ManagerMarket::GetDailyMarketSilverAds, "start_silver"},
                                           {&ManagerMarket::GetDailyMarketResourceAds, "start_resource"},
                                           {&ManagerMarket::GetDailyMarketHealthAds, "start_health"},
                                           {&ManagerMarket::GetDailyMarketEnergyAds, "start_energy"},
                                           {&ManagerMarket::GetDailyMarketUpgradeAds, "start_upgrade"}}) {
        SCOPED_TRACE(c.event);
        engine::Analytics::Clear();
        const size_t mail = character().inventoryMail->size();
        (market().*c.press)();
        EXPECT_EQ(MessageShown(), "NONE ADS");
        // Closed before the next row, so that the text seen there comes from its own press.
        DismissMessage();
        EXPECT_EQ(engine::Analytics::Sent(), (std::vector<std::string>{c.event}));
        EXPECT_EQ(character().inventoryMail->size(), mail);
    }
}
