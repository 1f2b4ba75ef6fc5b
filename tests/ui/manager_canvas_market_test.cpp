/*
 * Checks the market window: which tab panel is visible, what happens to the HUD behind it, and the
 * analytics event sent on opening. Tabs are switched both by calling the ManagerCanvas methods and
 * by tapping the scene's buttons, and PanelsShown turns the result into a list of names that must
 * hold exactly one panel.
 */
#include <string>
#include <utility>
#include <vector>

#include "GameSceneFixture.h"
#include "engine/services/Analytics.h"

namespace {

// Pairs a tab's select method with the name of the panel object it should leave visible.
struct Tab {
    void (ManagerCanvas::*select)();
    std::string panel;
};

}  // namespace

class Market : public GameSceneTest {
protected:
    void SetUp() override {
        link->connected = false;
        Start();
        EnterWorld();
        // Both HUD parts start visible, so finding them hidden later shows that opening the market
        // did it.
        canvas().moduleStatus->SetActive(true);
        canvas().moduleController->SetActive(true);
    }

    // The names of the tab panels shown, in the market's order.
    std::vector<std::string> PanelsShown() const {
        // Two panels left on together would give two names, so comparing with a one-element list
        // also proves that the others are off.
        std::vector<std::string> shown;
        for (const auto* panel : {&canvas().panelReward, &canvas().panelBuyRuby, &canvas().panelBuyPromotion,
                                  &canvas().panelBuyResource, &canvas().panelBuyPremium, &canvas().panelBuyGold})
            if ((*panel)->activeSelf()) shown.push_back((*panel)->name);
        return shown;
    }
};

TEST_F(Market, ItOpensOnTheRewardTabOverAHiddenHudAndTellsTheAnalytics) {
    canvas().ShowModuleMarket();
    // Leaving the market on the gold tab makes the reopening choose the reward tab again; without
    // this step a remembered tab would go unnoticed.
    canvas().MarketSelectGold();
    canvas().CloseModuleMarket();
    canvas().ShowModuleMarket();
    EXPECT_TRUE(canvas().moduleMarket->activeSelf());
    EXPECT_FALSE(canvas().moduleStatus->activeSelf());
    EXPECT_FALSE(canvas().moduleController->activeSelf());
    EXPECT_EQ(PanelsShown(), std::vector<std::string>{"panelReward"}) << "the reward tab again after the gold tab";
    EXPECT_EQ(engine::Analytics::Sent().back(), "show_module_market");
}

TEST_F(Market, EachTabShowsItsOwnPanelAlone) {
    canvas().ShowModuleMarket();
    // The reward tab is open from the start, so it stands last, where selecting it has to replace
    // the ruby panel.
    const std::vector<Tab> tabs{{&ManagerCanvas::MarketSelectPromotion, "panelBuyPromotion"},
                                {&ManagerCanvas::MarketSelectGold, "panelBuyGold"},
                                {&ManagerCanvas::MarketSelectPremium, "panelBuyPremium"},
                                {&ManagerCanvas::MarketSelectResource, "panelBuyResource"},
                                {&ManagerCanvas::MarketSelectRuby, "panelBuyRuby"},
                                {&ManagerCanvas::MarketSelectReward, "panelReward"}};
    for (const Tab& tab : tabs) {
        (canvas().*tab.select)();
        EXPECT_EQ(PanelsShown(), std::vector<std::string>{tab.panel});
    }
}

TEST_F(Market, TheTabButtonsAndTheCloseButtonWork) {
    Tap("UI/canvasGame/moduleController/ButtomsCombatFalse/buttonMarket");
    EXPECT_TRUE(canvas().moduleMarket->activeSelf());
    // As above, the reward button comes last and has to replace the gold panel.
    const std::vector<std::pair<std::string, std::string>> buttons{
        {"buttonRuby", "panelBuyRuby"},         {"buttonPromotion", "panelBuyPromotion"},
        {"buttonResource", "panelBuyResource"}, {"buttonPremium", "panelBuyPremium"},
        {"buttonGold", "panelBuyGold"},         {"buttonReward", "panelReward"}};
    for (const auto& [button, panel] : buttons) {
        Tap("UI/canvasGame/moduleMarket/" + button);
        EXPECT_EQ(PanelsShown(), std::vector<std::string>{panel}) << button;
    }
    Tap("UI/canvasGame/moduleMarket/buttonClose");
    EXPECT_FALSE(canvas().moduleMarket->activeSelf());
    // Opening hides these two, so closing has to bring them back.
    EXPECT_TRUE(canvas().moduleStatus->activeSelf());
    EXPECT_TRUE(canvas().moduleController->activeSelf());
}
