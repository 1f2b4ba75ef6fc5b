/*
 * Builds the interface tree as two canvases under one root, the menu shown and the game hidden,
 * and records the objects in ManagerCanvas and ManagerData for later use. BuildInterface sets the
 * order: each canvas is created and stored, then filled by the local builders and those of the
 * other screen groups. The overlay, row templates and shared sprites follow once both trees stand.
 * Some buttons get their handlers here, through handles to ManagerData, while others are only
 * named and are bound afterwards. ManagerData should hold its hair, beard and skin data
 * beforehand, since the character preview reads them.
 */
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/SceneMenuScreens.h"
#include "scene/SceneHudScreens.h"
#include "scene/SceneInventoryScreens.h"
#include "scene/SceneNpcScreens.h"
#include "scene/SceneWorldScreens.h"
#include "scene/SceneInterfaceTemplates.h"
#include "scene/InterfaceTexts.h"
#include "scene/MenuLabels.h"
#include "scene/SceneInterface.h"
#include "scene/SceneLookModel.h"
#include "scene/SceneTexts.h"
#include "state/AssetLookup.h"
#include "gamestate/ManagerData.h"
#include "ui/ManagerCanvas.h"
#include "ui/QuestInfo.h"
#include "scene/UiBuilder.h"
#include "ui/RowStack.h"
#include "ui/UiTexts.h"
#include "world/appearance/DemoCharacter.h"
#include "world/appearance/FleshDrop.h"

namespace {

using ui_builder::UiBox;
using ui_builder::kFullScreen;

// A UI element under `parent` at `box`, shown or hidden.
engine::GameObject* Element(engine::Scene& scene, engine::GameObject* parent, std::string_view name, UiBox box,
                            bool shown = true) {
    return ui_builder::Element(scene, parent, name, box, shown);
}

// A screen or window with its background.
engine::GameObject* Screen(engine::Scene& scene, engine::GameObject* parent, std::string_view name, UiBox box,
                           bool shown = true) {
    // Only a box that covers the full screen in both directions gets the screen colour; one that
    // is full in width alone still counts as a window. kFullScreen itself passes, because the
    // comparison includes equality.
    const bool whole = box.width >= kFullScreen.width && box.height >= kFullScreen.height;
    return ui_builder::Panel(scene, parent, name, box, whole ? ui_builder::kScreenColor : ui_builder::kWindowColor,
                             shown);
}

engine::Text* Label(engine::Scene& scene, engine::GameObject* parent, std::string_view name, UiBox box,
                    std::string_view text) {
    return ui_builder::Label(scene, parent, name, box, text);
}

// A button whose first child is its label.
engine::Button* ButtonWithLabel(engine::Scene& scene, engine::GameObject* parent, std::string_view name, UiBox box,
                                std::string_view text) {
    return ui_builder::ButtonIn(scene, parent, name, box, text);
}

// Fills the menu canvas with its screens. Only the sign-in screen starts shown; the others are
// created hidden, and showing one brings up its children that are not hidden themselves.
void BuildMenu(engine::Scene& scene, engine::GameObject* menu, ManagerCanvas& canvas, ManagerData& data) {
    // The sign-in screen holds its panels, so that they go with it when another screen opens.
    engine::GameObject* signIn = Screen(scene, menu, "moduleAuthorization", kFullScreen);
    canvas.moduleAuthorization = signIn;
    canvas.panelGameName = Element(scene, signIn, "panelGameName", {340, 560, 600, 110});
    canvas.panelAuthorization = Screen(scene, signIn, "panelAuthorization", {440, 100, 400, 430});
    // Overlaps the authorization panel on the same screen, so it starts hidden.
    canvas.panelSelectServer = Screen(scene, signIn, "panelSelectServer", {390, 80, 500, 560}, false);
    canvas.moduleSystemLanguage = Screen(scene, menu, "moduleSystemLanguage", kFullScreen, false);
    canvas.moduleSystemLicenseAgreement = Screen(scene, menu, "moduleSystemLicenseAgreement", kFullScreen, false);

    engine::GameObject* account = Screen(scene, menu, "moduleMenuAccount", kFullScreen, false);
    canvas.moduleMenuAccount = account;
    engine::GameObject* select = Screen(scene, account, "panelSelectCharacter", {40, 120, 360, 480});
    canvas.panelSelectCharacter = select;
    // Slots are 90 apart and 70 high, which leaves gaps of 20: slot 0 stands at y = 390, slot 1 at
    // 300 and slot 2 at 210. More slots run down towards the panel's edge, and index 4 already
    // stands at 30.
    const auto slotBox = [](int i) { return UiBox{20, 390.0f - i * 90, 320, 70}; };
    for (int i = 0; i < SceneTexts::kCharacterSlots; ++i)
        canvas.menuCharacterButtons.emplace_back(
            ButtonWithLabel(scene, select, "slot" + std::to_string(i), slotBox(i), SceneTexts::kEmptySlotLabel)
                ->gameObject());
    // One more button follows the character slots, at index kCharacterSlots, and carries the
    // add-slot label. Code that walks menuCharacterButtons must allow for this last entry, which
    // stands for no character.
    canvas.menuCharacterButtons.emplace_back(ButtonWithLabel(scene, select,
                                                             "slot" + std::to_string(SceneTexts::kCharacterSlots),
                                                             slotBox(SceneTexts::kCharacterSlots),
                                                             UiTexts::kAddSlotLabel)
                                                 ->gameObject());

    engine::GameObject* creation = Screen(scene, menu, "moduleCreateCharacter", kFullScreen, false);
    canvas.moduleCreateCharacter = creation;
    canvas.createCharacterInputName = ui_builder::InputIn(scene, creation, "createCharacterInputName",
                                                          {440, 120, 400, 56}, MenuLabels::kCharacterName);
    engine::GameObject* preview = Element(scene, creation, "createCharacterDemoCharacter", {490, 200, 300, 380});
    // The hair and beard counts are passed on as they stand now, so they must be loaded before the
    // interface is built.
    FleshDrop* look = AddLookModel(scene, preview, data.hairsCount, data.beardsCount);
    // Calling front on an empty list is undefined, so without skins the model keeps the body
    // texture it came with.
    if (!data.skins.empty()) look->textureBody = data.skins.front();
    auto* demo = preview->AddComponent<DemoCharacter>();
    // The preview gets its model before AddLookSteps receives it, so the step buttons are built
    // around a complete preview.
    demo->characterDetail = look;
    canvas.createCharacterDemoCharacter = demo;
    AddLookSteps(scene, creation, *demo);

    engine::GameObject* guest = Screen(scene, menu, "moduleGuestEntrace", {390, 210, 500, 300}, false);
    canvas.moduleGuestEntrace = guest;
    // The click listener lives as long as its button, so it holds a handle and tests it before
    // calling the manager.
    engine::Ref<ManagerData> manager(&data);
    ui_builder::ButtonIn(scene, guest, "buttonConfirm", {40, 30, 190, 56}, MenuLabels::kContinue)
        ->onClick.AddListener([manager] {
        if (manager) manager->LocalGuestEntrace();
    });
}

// Adds the game canvas's mail button, durability icons, tutorial hints, mail window and map. The
// indicators and list parents go to ManagerData, the windows to ManagerCanvas.
void BuildGame(engine::Scene& scene, engine::GameObject* game, ManagerCanvas& canvas, ManagerData& data) {
    engine::Ref<ManagerData> manager(&data);

    // The name and the place directly under the game canvas matter, because BindHudScreens looks
    // there for button_mail to attach the click that opens the mail.
    engine::GameObject* mailButton = Element(scene, game, "button_mail", {1040, 640, 64, 64});
    mailButton->AddComponent<engine::Image>()->color = ui_builder::kButtonColor;
    mailButton->AddComponent<engine::Button>();
    data.button_mail = mailButton;
    // The red mark fills the button's corner, 44 + 20 = 64, and stays hidden until something shows
    // it.
    engine::GameObject* mark = Element(scene, mailButton, "indicator_mail", {44, 44, 20, 20}, false);
    mark->AddComponent<engine::Image>()->color = engine::Color::red();
    data.indicator_mail = mark;

    engine::GameObject* indicators = Element(scene, game, SceneTexts::kDurabilities, {1196, 300, 64, 312});
    // Icons are 48 high and 52 apart. The first spans 264 to 312, the holder's full height, and
    // the sixth stands at 264 - 5 × 52 = 4, so a seventh would fall outside. The float constant
    // matters too: with an integer one, the unsigned index would wrap round instead of going
    // negative.
    for (size_t i = 0; i < SceneTexts::kDurabilityIndicators.size(); ++i)
        data.indicators_durabilities.emplace_back(
            Element(scene, indicators, SceneTexts::kDurabilityIndicators[i], {8, 264.0f - i * 52, 48, 48})
                ->AddComponent<engine::Image>());

    engine::GameObject* tutorial = Element(scene, game, "tutorial1", {340, 440, 600, 100});
    data.tutorial1 = tutorial;
    // The hints share one box and all start hidden, so they are meant to be shown one at a time.
    // Names count from 1 and the array from 0: hint1 shows kTutorialHints[0].
    for (size_t i = 0; i < SceneTexts::kTutorialHints.size(); ++i) {
        engine::GameObject* hint = Screen(scene, tutorial, "hint" + std::to_string(i + 1), {0, 0, 600, 100}, false);
        Label(scene, hint, "text", {10, 0, 580, 100}, SceneTexts::kTutorialHints[i]);
    }

    engine::GameObject* mail = Screen(scene, game, "moduleMail", {240, 60, 800, 600}, false);
    canvas.moduleMail = mail;
    // Closing goes through ManagerData and not the canvas, which is why the handler is attached
    // here, where the manager is at hand.
    ButtonWithLabel(scene, mail, "buttonClose", {736, 540, 48, 48}, SceneTexts::kCloseLabel)
        ->onClick.AddListener([manager] {
            if (manager) manager->CloseModuleMail();
        });

    engine::GameObject* map = Screen(scene, game, "moduleMap", kFullScreen, false);
    canvas.moduleMap = map;
    // The holder's width of 360 and row height of 56 match the size QuestRowTemplate gives its
    // rows; change them together.
    data.questInfosParent = ui_builder::RowHolder(scene, map, "questInfosParent", {880, 40, 360, 600}, 56)->transform();
    data.questInfosPrefab = QuestRowTemplate();
}

}  // namespace

// Describes one quest row, whose click runs the row's own Activation. The function stands outside
// the unnamed namespace, so other code can ask for the same row.
engine::Template QuestRowTemplate() {
    return engine::Template("questInfo", [](engine::Scene& scene) {
        engine::GameObject* row = scene.CreateObject("questInfo");
        row->AddComponent<engine::RectTransform>()->sizeDelta = {360, 56};
        row->AddComponent<engine::Image>()->color = ui_builder::kButtonColor;
        auto* button = row->AddComponent<engine::Button>();
        auto* info = row->AddComponent<QuestInfo>();
        // The row's component is added before the listener, which needs a handle to it. Each row
        // built from the template captures its own.
        button->onClick.AddListener([self = engine::Ref<QuestInfo>(info)] {
            if (QuestInfo* r = self.get()) r->Activation();
        });
        // The two labels share the row's 56 without overlapping: progress takes 2 to 24 and the
        // name 24 to 54. Both leave 8 at either side, 8 + 344 + 8 = 360.
        info->quest_info_name = Label(scene, row, "quest_info_name", {8, 24, 344, 30}, SceneTexts::kQuestRowName);
        info->quest_info_progress =
            Label(scene, row, "quest_info_progress", {8, 2, 344, 22}, SceneTexts::kQuestRowProgress);
        return row;
    });
}

// Runs the builders in the order they depend on. Each canvas is stored before its screens are
// built, and the HUD is built before the game's windows so that these lie over it.
void BuildInterface(engine::Scene& scene, engine::GameObject& root, ManagerCanvas& canvas, ManagerData& data) {
    engine::GameObject* menu = scene.CreateObject("canvasMenu", root.transform());
    menu->AddComponent<engine::Canvas>();
    canvas.canvasMenu = menu;
    BuildMenu(scene, menu, canvas, data);
    BuildMenuScreens(scene, menu, canvas, data);

    engine::GameObject* game = scene.CreateObject("canvasGame", root.transform());
    // The higher sorting order draws the game canvas over the menu canvas, which keeps its
    // default.
    game->AddComponent<engine::Canvas>()->sortingOrder = 1;
    canvas.canvasGame = game;
    BuildHudScreens(scene, game, canvas);
    BuildGame(scene, game, canvas, data);
    BuildInventoryScreens(scene, game, canvas);
    BuildNpcScreens(scene, game, canvas);
    BuildWorldScreens(scene, game, canvas);
    // Switched off as a whole after it is filled, so the program opens on the menu. The children
    // keep their own shown or hidden state for when the canvas is switched on.
    game->SetActive(false);

    // The overlay gets the root and not one of the canvases, so hiding the menu or the game does
    // not take it along.
    BuildOverlay(scene, root, canvas);
    BuildInterfaceTemplates(canvas);
    // These sprites are looked up by name once and kept on the canvas, so the cells, quest marks
    // and craft rows can share them.
    canvas.emptyCellLoot = SpriteNamed(std::string(InterfaceTexts::kEmptyCellSprite));
    canvas.filledCellLoot = SpriteNamed(std::string(InterfaceTexts::kFilledCellSprite));
    canvas.questGiveImage = SpriteNamed(std::string(InterfaceTexts::kQuestGiveSprite));
    canvas.questTakeImage = SpriteNamed(std::string(InterfaceTexts::kQuestTakeSprite));
    canvas.questProgressImage = SpriteNamed(std::string(InterfaceTexts::kQuestProgressSprite));
    canvas.craftItemDefault = SpriteNamed(std::string(InterfaceTexts::kCraftDefaultSprite));
    canvas.craftItemDoneImage = SpriteNamed(std::string(InterfaceTexts::kCraftDoneSprite));

    // The menus' scenery, gone once the character enters the world.
    canvas.menuObjects = scene.CreateObject("menuObjects");
}
