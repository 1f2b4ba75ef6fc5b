/*
 * Creates the HUD's objects under the game canvas and stores the ones needed later in
 * ManagerCanvas fields. Few clicks are attached here: object names and canvas fields are what
 * BindHudScreens, BindInventoryScreens and BuildDetector use afterwards to attach the rest, so a
 * renamed object loses its handler. Creation order is also drawing order, which is why the chat
 * bubbles come first and the windows after the controller. Boxes give x, y, width and height
 * relative to the parent.
 */
#include <string>

#include "itemcells/SlotData.h"
#include "scene/SceneHudScreens.h"
#include "scene/InterfaceTexts.h"
#include "scene/MenuLabels.h"
#include "scene/UiBuilder.h"
#include "state/AssetLookup.h"
#include "ui/ManagerCanvas.h"
#include "world/interaction/InteractiveBar.h"

using namespace ui_builder;

namespace {

using T = InterfaceTexts;

void BuildController(engine::Scene& scene, engine::GameObject* game, ManagerCanvas& canvas) {
    // Shown with the world view.
    engine::GameObject* controller = Element(scene, game, "moduleController", kFullScreen, false);
    canvas.moduleController = controller;

    // The handle is centred in its pad: 75 + 70 + 75 = 220 in both directions. Resizing one of the
    // two means moving the handle as well.
    engine::GameObject* stick = Panel(scene, controller, "thumbStick", {40, 40, 220, 220}, kWindowColor);
    Panel(scene, stick, "handle", {75, 75, 70, 70}, kButtonColor);

    // The two button sets share a corner of the screen, and both end at x = 1260 (780 + 480 and
    // 840 + 420). This one starts shown and the combat set hidden, so they do not overlap at the
    // start.
    engine::GameObject* free = Element(scene, controller, "ButtomsCombatFalse", {780, 20, 480, 90});
    canvas.ButtomsCombatFalse = free;
    ButtonIn(scene, free, "buttonInventory", {0, 5, 110, 80}, T::kInventory);
    ButtonIn(scene, free, "buttonMap", {120, 5, 110, 80}, T::kMap);
    ButtonIn(scene, free, "buttonMarket", {240, 5, 110, 80}, T::kMarket);
    ButtonIn(scene, free, "buttonFastPanel", {360, 5, 110, 80}, T::kFastPanel);

    engine::GameObject* combat = Element(scene, controller, "ButtomsCombatTrue", {840, 20, 420, 300}, false);
    canvas.ButtomsCombatTrue = combat;
    ButtonIn(scene, combat, "buttonAttack", {270, 0, 150, 150}, T::kAttack);
    ButtonIn(scene, combat, "buttonAttackSlow", {0, 20, 110, 110}, T::kAttackSlow);
    ButtonIn(scene, combat, "buttonBlock", {120, 10, 130, 130}, T::kBlock);
    ButtonIn(scene, combat, "buttonRoll", {290, 170, 110, 110}, T::kRoll);
    ButtonIn(scene, combat, "buttonShoot", {140, 170, 110, 110}, T::kShoot);

    canvas.buttonInteract = ButtonIn(scene, controller, "buttonInteract", {1040, 340, 220, 64}, T::kInteract, false)
                                ->gameObject();
    // The object is kept on the canvas because BuildDetector fetches it from there to attach the
    // click that runs the loot detector's Interaction.
    canvas.buttonInteractLoot =
        ButtonIn(scene, controller, "buttonInteractLoot", {1040, 420, 220, 64}, T::kInteractLoot, false)
            ->gameObject();

    canvas.localPlayerChat = ButtonIn(scene, controller, "localPlayerChat", {20, 280, 100, 56}, T::kChat)->gameObject();
    engine::Button* guest = ButtonIn(scene, controller, "iconGuestRegistration", {20, 350, 100, 56}, T::kRegister);
    // The listener keeps a handle to the canvas and tests it on each click, since the button holds
    // on to the listener after this function returns.
    engine::Ref<ManagerCanvas> screens(&canvas);
    guest->onClick.AddListener([screens] {
        if (ManagerCanvas* c = screens.get()) c->ShowModuleGuestRegistration();
    });
    canvas.iconGuestRegistration = guest->gameObject();
    engine::GameObject* fast = Panel(scene, controller, "moduleFastPanel", {420, 110, 352, 100}, kWindowColor, false);
    canvas.moduleFastPanel = fast;
    ButtonIn(scene, fast, "buttonStuckCharacter", {10, 10, 160, 80}, T::kStuckCharacter);
}

// A loot cell: its image, a mark shown while it holds an item (child 0) and the count (child 1).
SlotData* LootCell(engine::Scene& scene, engine::GameObject* parent, int index, UiBox box) {
    // The index goes into both the object's name and slotIndex, so the two agree for each cell.
    engine::GameObject* object = Element(scene, parent, std::string(T::kLootCell) + std::to_string(index), box);
    auto* image = object->AddComponent<engine::Image>();
    // The mark must be created before the count, because their order makes them child 0 and child
    // 1.
    Icon(scene, object, T::kLootMark, {box.width - 18, box.height - 18, 14, 14}, false);
    Label(scene, object, T::kLootCount, {0, 0, box.width, box.height * 0.3f}, "", 14);
    auto* cell = object->AddComponent<SlotData>();
    cell->slotIndex = index;
    cell->filledCellLoot = SpriteNamed(std::string(T::kEmptyCellSprite));
    cell->chieldImage = image;
    // The image starts with the same sprite the cell keeps in filledCellLoot, so the name is
    // looked up once per cell.
    image->sprite = cell->filledCellLoot;
    // No listener is added here. BuildDetector later binds the cell's tap to TakeLoot, once there
    // is a detector to hand to the cell.
    object->AddComponent<engine::Button>();
    return cell;
}

void BuildLootWindow(engine::Scene& scene, engine::GameObject* game, ManagerCanvas& canvas) {
    engine::GameObject* loot = Panel(scene, game, "moduleTakeLoot", {860, 140, 400, 420}, kWindowColor, false);
    canvas.moduleTakeLoot = loot;
    const UiBox area{20, 96, 360, 268};
    // BuildDetector finds this element by the same constant, as a child of the loot window, and
    // walks its children to collect the cells.
    engine::GameObject* cells = Element(scene, loot, T::kLootGrid, area);
    // Four cells of 84 with gaps of 8 take 4 × 84 + 3 × 8 = 360, the area's width, and three rows
    // take 3 × 84 + 2 × 8 = 268, its height. A change to one of these numbers needs the area
    // changed too.
    const GridShape shape{4, 84, 8};
    for (int i = 0; i < T::kLootCells; ++i) {
        // The origin is 0, 0 and not the area's own corner, because the cells are children of the
        // element that already stands there.
        UiBox box = GridBox({0, 0, area.width, area.height}, shape, i);
        LootCell(scene, cells, i, box);
    }
    ButtonIn(scene, loot, "buttonTakeAll", {20, 20, 360, 56}, T::kTakeAll);
}

void BuildBars(engine::Scene& scene, engine::GameObject* game, ManagerCanvas& canvas) {
    engine::GameObject* target = Panel(scene, game, "panel_select_target_health_bar", {440, 660, 400, 30},
                                       kWindowColor, false);
    canvas.panel_select_target_health_bar = target;
    // The fill leaves a border of 2 on each side: 2 + 396 + 2 = 400 and 2 + 26 + 2 = 30.
    Icon(scene, target, T::kFill, {2, 2, 396, 26})->color = engine::Color::red();

    // The component sits on the outer element and the visible part is a child panel that starts
    // hidden. Showing or hiding that panel leaves the component's own object as it is.
    engine::GameObject* gathering = Element(scene, game, "moduleInteractiveBarResource", {490, 200, 300, 40});
    auto* bar = gathering->AddComponent<InteractiveBar>();
    engine::GameObject* shown = Panel(scene, gathering, "chield", {0, 0, 300, 40}, kWindowColor, false);
    bar->chield = shown;
    bar->bar = Icon(scene, shown, T::kFill, {4, 4, 292, 32});
    bar->bar->color = engine::Color::green();
    canvas.moduleInteractiveBarResource = bar;

    // Placed at y = 250, just clear of the gathering bar, which ends at 200 + 40 = 240. It is a
    // bare panel, with no InteractiveBar and no fill of its own.
    canvas.moduleInteractiveBarCraft =
        Panel(scene, game, "moduleInteractiveBarCraft", {490, 250, 300, 40}, kWindowColor, false);
}

void BuildChatAndGuestForm(engine::Scene& scene, engine::GameObject* game, ManagerCanvas& canvas) {
    engine::GameObject* chat = Element(scene, game, "inputChat", {300, 120, 680, 64}, false);
    chat->AddComponent<engine::Image>()->color = kFieldColor;
    // The field goes on the chat object itself, because BindHudScreens asks that object for its
    // InputField to hook the submit event.
    chat->AddComponent<engine::InputField>();
    ButtonIn(scene, chat, "buttonSend", {560, 4, 116, 56}, T::kSend);
    canvas.inputChat = chat;

    engine::GameObject* form = Panel(scene, game, "moduleGuestRegistration", {390, 170, 500, 380}, kWindowColor, false);
    canvas.moduleGuestRegistration = form;
    Label(scene, form, T::kTitle, {20, 310, 460, 50}, MenuLabels::kGuestRegistration, 24);
    canvas.gameGuestInputLogin = InputIn(scene, form, "gameGuestInputLogin", {40, 230, 420, 52}, MenuLabels::kLoginHint);
    canvas.gameGuestInputPassword =
        InputIn(scene, form, "gameGuestInputPassword", {40, 160, 420, 52}, MenuLabels::kPasswordHint, true);
    // The chat line has a child named buttonSend too. The names do not clash, because
    // BindHudScreens looks for its button under inputChat.
    ButtonIn(scene, form, "buttonSend", {40, 40, 200, 64}, MenuLabels::kSend);
    CloseButton(scene, form, "buttonClose", {260, 40, 200, 64}, MenuLabels::kCancel, form);
}

}  // namespace

void BuildHudScreens(engine::Scene& scene, engine::GameObject* game, ManagerCanvas& canvas) {
    // Chat bubbles follow characters on screen, beneath the HUD and every window.
    canvas.moduleChatParent = Element(scene, game, T::kChatBubbles, kFullScreen)->transform();
    BuildController(scene, game, canvas);
    BuildBars(scene, game, canvas);
    BuildLootWindow(scene, game, canvas);
    BuildChatAndGuestForm(scene, game, canvas);
}
