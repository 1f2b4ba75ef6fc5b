/*
 * Builds the game's full-screen panels and pop-ups and leaves handles to them in the canvas
 * manager, through which they are later reached. Most are created hidden. The market has to be
 * built before the daily rewards, which are placed inside its reward tab. The map and mail modules
 * must already exist, since only their contents are added here. The overlay is built separately,
 * on a canvas of its own.
 */
#include <array>
#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "scene/SceneWorldScreens.h"
#include "scene/InterfaceTexts.h"
#include "scene/UiBuilder.h"
#include "ui/ManagerCanvas.h"
#include "ui/RotationUi.h"

using namespace ui_builder;

namespace {

using T = InterfaceTexts;

void BuildDeath(engine::Scene& scene, engine::GameObject* game, ManagerCanvas& canvas) {
    engine::GameObject* death = Panel(scene, game, "moduleRessurection", kFullScreen, kScreenColor, false);
    canvas.moduleRessurection = death;
    Label(scene, death, T::kTitle, {340, 480, 600, 80}, T::kDeath, 40);
    // The manager keeps the button's game object, not the button component, hence the
    // `gameObject()` at the end.
    canvas.buttonRessurectionFree =
        ButtonIn(scene, death, "buttonRessurectionFree", {300, 260, 320, 80}, T::kRessurectionFree)->gameObject();
    canvas.buttonRessurectionPaid =
        ButtonIn(scene, death, "buttonRessurectionPaid", {660, 260, 320, 80}, T::kRessurectionPaid)->gameObject();
    ButtonIn(scene, death, "buttonRessurectionAds", {480, 150, 320, 80}, T::kRessurectionAds);

    // Hangs under the game screen and not under the death panel, so either can be shown without
    // the other.
    engine::GameObject* stuck = Panel(scene, game, "moduleStuckCharacter", {390, 220, 500, 280}, kWindowColor, false);
    canvas.moduleStuckCharacter = stuck;
    Label(scene, stuck, T::kBody, {20, 110, 460, 150}, T::kStuck, 20);
    ButtonIn(scene, stuck, "buttonKill", {20, 30, 220, 60}, T::kKill);
    CloseButton(scene, stuck, "buttonCancel", {260, 30, 220, 60}, T::kCancel, stuck);
}

void BuildMarket(engine::Scene& scene, engine::GameObject* game, ManagerCanvas& canvas) {
    engine::GameObject* market = Panel(scene, game, "moduleMarket", kFullScreen, kScreenColor, false);
    canvas.moduleMarket = market;
    ButtonIn(scene, market, "buttonClose", kScreenCloseBox, T::kClose);
    // One row of the table below. The pointer to member names the manager's field for the panel,
    // so a single loop can build and store them all.
    struct Tab {
        const char* panel;
        const char* button;
        std::string_view caption;
        engine::Ref<engine::GameObject> ManagerCanvas::*field;
    };
    // The order here is the order of the tabs from left to right, and the first entry is the one
    // shown at the start.
    const std::array<Tab, 6> tabs{{
        {"panelReward", "buttonReward", T::kReward, &ManagerCanvas::panelReward},
        {"panelBuyRuby", "buttonRuby", T::kRubies, &ManagerCanvas::panelBuyRuby},
        {"panelBuyPromotion", "buttonPromotion", T::kPromotion, &ManagerCanvas::panelBuyPromotion},
        {"panelBuyResource", "buttonResource", T::kResource, &ManagerCanvas::panelBuyResource},
        {"panelBuyPremium", "buttonPremium", T::kPremium, &ManagerCanvas::panelBuyPremium},
        {"panelBuyGold", "buttonGold", T::kGold, &ManagerCanvas::panelBuyGold},
    }};
    // The panels all take the same rectangle, so just one may be visible at a time. Buttons step
    // by 160 and are 150 wide, which leaves gaps of 10: the first starts at 40, the sixth at 840
    // and ends at 990.
    for (size_t i = 0; i < tabs.size(); ++i) {
        ButtonIn(scene, market, tabs[i].button, {40.0f + i * 160, 650, 150, 56}, tabs[i].caption);
        // The market opens on the reward tab.
        canvas.*tabs[i].field = Panel(scene, market, tabs[i].panel, {40, 40, 1200, 590}, kWindowColor, i == 0);
    }
}

// The strip lives on the market's reward tab, where the market opens.
void BuildDailyRewards(engine::Scene& scene, engine::GameObject* game, ManagerCanvas& canvas) {
    // Set by BuildMarket. If it is empty, the strip goes straight under the game screen with the
    // same coordinates.
    engine::GameObject* tab = canvas.panelReward.get();
    engine::GameObject* daily = Panel(scene, tab ? tab : game, "moduleDailyRewards", {100, 100, 1000, 400}, kWindowColor);
    canvas.moduleDailyRewards = daily;
    canvas.dailyRewardsText = Label(scene, daily, "dailyRewardsText", {20, 340, 800, 44}, T::kDailyRewards, 26);
    canvas.parentDayReward = RowHolder(scene, daily, "parentDayReward", {20, 40, 960, 280}, 112, true)->transform();
}

void BuildMapAndMail(engine::Scene& scene, ManagerCanvas& canvas) {
    if (engine::GameObject* map = canvas.moduleMap.get()) {
        // The module may already have children, and a new child would be drawn over them. Moving
        // the image to the front of the sibling order puts it behind the rest.
        Panel(scene, map, "mapImage", {40, 40, 820, 640}, kWindowColor)->transform()->SetAsFirstSibling();
        ButtonIn(scene, map, "buttonClose", kScreenCloseBox, T::kClose);
    }
    // Checked apart from the map, so a missing map does not cost the mail its contents.
    if (engine::GameObject* mail = canvas.moduleMail.get()) {
        Label(scene, mail, T::kTitle, {20, 540, 600, 44}, T::kMail, 26);
        canvas.mailMessagesParent = RowHolder(scene, mail, "mailMessagesParent", {20, 20, 760, 500}, 176)->transform();
    }
}

void BuildLoadWorld(engine::Scene& scene, engine::GameObject* game, ManagerCanvas& canvas) {
    engine::GameObject* loading = Panel(scene, game, "moduleLoadWorld", kFullScreen, kScreenColor, false);
    canvas.moduleLoadWorld = loading;
    Label(scene, loading, T::kTitle, {340, 420, 600, 60}, T::kLoading, 32);
    Icon(scene, loading, T::kSpinner, {600, 280, 80, 80})->gameObject()->AddComponent<RotationUi>();
    canvas.sliderLoadWorld = SliderIn(scene, loading, "sliderLoadWorld", {340, 160, 600, 30});
}

}  // namespace

// BuildMarket must come before BuildDailyRewards. The loading screen is made last, which puts it
// after the other new panels in the sibling order and so on top of them.
void BuildWorldScreens(engine::Scene& scene, engine::GameObject* game, ManagerCanvas& canvas) {
    BuildMapAndMail(scene, canvas);
    BuildMarket(scene, game, canvas);
    BuildDailyRewards(scene, game, canvas);
    BuildDeath(scene, game, canvas);
    BuildLoadWorld(scene, game, canvas);
}

void BuildOverlay(engine::Scene& scene, engine::GameObject& root, ManagerCanvas& canvas) {
    engine::GameObject* overlay = scene.CreateObject(std::string(T::kOverlay), root.transform());
    // Above the diagnostics canvas, which sorts at 5, and level with the settings canvas, which
    // also uses 10.
    overlay->AddComponent<engine::Canvas>()->sortingOrder = 10;

    // Made before the waiting screen and the message box, so both cover the notices; the message
    // box comes last and lies over the waiting screen.
    canvas.parentItemBuyText = Element(scene, overlay, "parentItemBuyText", {440, 300, 400, 60})->transform();

    engine::GameObject* waiting = Panel(scene, overlay, "moduleWaiting", kFullScreen, kScreenColor, false);
    canvas.moduleWaiting = waiting;
    Label(scene, waiting, T::kTitle, {340, 420, 600, 60}, T::kWaiting, 32);
    engine::Image* spinner = Icon(scene, waiting, T::kSpinner, {600, 280, 80, 80});
    spinner->color = kChosenColor;
    spinner->gameObject()->AddComponent<RotationUi>();

    engine::GameObject* message = Panel(scene, overlay, "moduleMessage", {340, 220, 600, 280}, kWindowColor, false);
    canvas.moduleMessage = message;
    canvas.moduleMessageText = Label(scene, message, "moduleMessageText", {20, 100, 560, 160}, "", 20);
    CloseButton(scene, message, "buttonOk", {200, 24, 200, 60}, T::kOk, message);
}
