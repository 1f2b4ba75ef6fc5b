/*
 * Opens and closes the market and switches its tabs. Opening hides the status and controller
 * modules, and closing shows them again. All tab changes go through one helper, which sets every
 * panel.
 */
#include <array>

#include "engine/services/Analytics.h"
#include "ui/ManagerCanvas.h"
#include "ui/ModuleVisibility.h"
#include "ui/WorldScreensTexts.h"

namespace {

using Panel = engine::Ref<engine::GameObject> ManagerCanvas::*;

// The six tab panels of the market; exactly one is shown.
constexpr std::array<Panel, 6> kTabs{&ManagerCanvas::panelBuyPromotion, &ManagerCanvas::panelBuyRuby,
                                     &ManagerCanvas::panelBuyResource,  &ManagerCanvas::panelBuyPremium,
                                     &ManagerCanvas::panelBuyGold,      &ManagerCanvas::panelReward};

// Visits the whole table and shows only the panel whose member pointer matches: for panelBuyGold
// the fifth entry is shown and the other five are hidden. A new tab must be added to kTabs, or it
// would be neither shown nor hidden here.
void ShowTab(ManagerCanvas& canvas, Panel shown) {
    for (Panel tab : kTabs) SetModuleShown(canvas.*tab, tab == shown);
}

}  // namespace

void ManagerCanvas::ShowModuleMarket() {
    SetModuleShown(moduleMarket, true);
    SetModuleShown(moduleStatus, false);
    SetModuleShown(moduleController, false);
    // The market always opens on the reward tab.
    ShowTab(*this, &ManagerCanvas::panelReward);
    engine::Analytics::CustomEvent(WorldScreensTexts::kShowModuleMarket);
}

// Shows both modules whatever their state was before the market opened.
void ManagerCanvas::CloseModuleMarket() {
    SetModuleShown(moduleMarket, false);
    SetModuleShown(moduleStatus, true);
    SetModuleShown(moduleController, true);
}

void ManagerCanvas::MarketSelectPromotion() { ShowTab(*this, &ManagerCanvas::panelBuyPromotion); }
void ManagerCanvas::MarketSelectGold() { ShowTab(*this, &ManagerCanvas::panelBuyGold); }
void ManagerCanvas::MarketSelectPremium() { ShowTab(*this, &ManagerCanvas::panelBuyPremium); }
void ManagerCanvas::MarketSelectResource() { ShowTab(*this, &ManagerCanvas::panelBuyResource); }
void ManagerCanvas::MarketSelectRuby() { ShowTab(*this, &ManagerCanvas::panelBuyRuby); }
void ManagerCanvas::MarketSelectReward() { ShowTab(*this, &ManagerCanvas::panelReward); }
