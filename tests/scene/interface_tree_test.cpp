/*
 * Checks the built interface before play: that the canvas's references are bound to the right
 * objects, that grids, lists and templates have their parts, and that the layout, the first view
 * and the localization hold. A table pairs each configured field with a check, and overloads of
 * one function pick the check by the field's type. A check returns an empty string when all is
 * well and otherwise a sentence for the failure message. Other tests walk the object tree under
 * the canvases, hidden elements included. The screen size is static state, so the test that
 * changes it must put it back.
 */
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "itemcells/SlotData.h"
#include "shell/LocalizationData.h"
#include "ui/RowStack.h"
#include "ui/TextLifeTime.h"
#include "world/interaction/InteractiveBar.h"

namespace {

// Holds the rule behind the single-reference checks: a field must point to an object that bears
// the field's own name. If startButton were bound to an object called buttonOk, the result would
// be "startButton points to an object named buttonOk". Null is handled first because the name is
// read next.
std::string Named(const char* field, const engine::GameObject* object) {
    if (!object) return std::string(field) + " is not set";
    if (object->name != field) return std::string(field) + " points to an object named " + object->name;
    return "";
}

// A game object carries the name itself. This plain overload wins over the generic template below,
// which would ask the reference for its owner.
std::string Problem(const char* field, const engine::Ref<engine::GameObject>& ref) { return Named(field, ref.get()); }

// As a non-template, this is preferred to the generic overload for a Transform. The name compared
// is that of the object the transform belongs to.
std::string Problem(const char* field, const engine::Ref<engine::Transform>& ref) {
    return Named(field, ref ? ref->gameObject() : nullptr);
}

// Serves references to components of other types by comparing the name of the owning object. An
// unset reference is turned into null before gameObject() is called, so it is reported rather than
// dereferenced.
template <typename C>
std::string Problem(const char* field, const engine::Ref<C>& ref) {
    return Named(field, ref ? ref->gameObject() : nullptr);
}

// Checks a list for presence only. Its entries cannot all bear the field's name, so names are not
// compared. The first gap ends the search and is reported with its index, as in "cellsInventory[3]
// is not set".
template <typename C>
std::string Problem(const char* field, const std::vector<engine::Ref<C>>& list) {
    // Without this an empty list would pass, since the loop below would have nothing to reject.
    if (list.empty()) return std::string(field) + " is empty";
    for (size_t i = 0; i < list.size(); ++i)
        if (!list[i]) return std::string(field) + "[" + std::to_string(i) + "] is not set";
    return "";
}

// A template is only tested for being set; the name of its object is not compared with the
// field's.
std::string Problem(const char* field, const engine::Template& tmpl) {
    return tmpl ? "" : std::string(field) + " has no template";
}

std::string Problem(const char* field, const engine::SpriteHandle& sprite) {
    return sprite ? "" : std::string(field) + " has no sprite";
}

// Coins are plain structs rather than references, so the list template above does not match them.
// The count must be exactly four, and one missing part in one coin fails the whole field.
std::string Problem(const char* field, const std::vector<Coin>& coins) {
    if (coins.size() != 4) return std::string(field) + " does not hold the four coins";
    for (const Coin& coin : coins)
        if (!coin.Slot || !coin.textInventory || !coin.textSale || !coin.Config)
            return std::string(field) + " has a coin without its cell, texts or definition";
    return "";
}

// The check receives the canvas when it is called and stores none, so one table can serve the new
// canvas that each test builds.
struct Field {
    const char* name;
    std::function<std::string(const ManagerCanvas&)> problem;
};

// Writes the member's name once and uses it both as text and as access: FIELD(startButton) calls
// Problem("startButton", c.startButton), with the overload chosen from the member's type. Renaming
// a member therefore also changes the object name the scene must use, odd spellings included. A
// new field type needs its own Problem overload, declared above the table, unless an existing one
// fits.
#define FIELD(f) Field{#f, [](const ManagerCanvas& c) { return Problem(#f, c.f); }}

// Every field the scene configures, group by group. `world` is the world's root, named by the scene.
const std::vector<Field>& SceneFields() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const std::vector<Field> fields = {
        FIELD(canvasGame), FIELD(canvasMenu), FIELD(menuObjects), FIELD(cameraAuthorization), FIELD(cameraMenu),
        FIELD(cameraGame),
        FIELD(moduleController), FIELD(moduleStatus), FIELD(ButtomsCombatTrue), FIELD(ButtomsCombatFalse),
        FIELD(moduleTakeLoot),
        FIELD(moduleInventory), FIELD(cellsInventory), FIELD(cellsEquipment),
        FIELD(cellsSaleInventory), FIELD(cellsSaleEquipment),
        FIELD(cellsVaultInventory), FIELD(cellsVaultConsumable), FIELD(cellsVaultStorage),
        FIELD(ItemInformation), FIELD(informationWindowIcon), FIELD(informationWindowName),
        FIELD(informationWindowDescription), FIELD(informationWindowPriceBronze), FIELD(informationWindowPriceSilver),
        FIELD(informationWindowPriceGold),
        FIELD(ItemInformationVault), FIELD(informationWindowIconVault), FIELD(informationWindowNameVault),
        FIELD(informationWindowDescriptionVault), FIELD(informationWindowPriceBronzeVault),
        FIELD(informationWindowPriceSilverVault), FIELD(informationWindowPriceGoldVault),
        FIELD(button_transfer_from_inventory_to_vault), FIELD(button_transfer_from_vault_to_inventory),
        FIELD(ItemInformationSale), FIELD(informationWindowIconSale), FIELD(informationWindowNameSale),
        FIELD(informationWindowDescriptionSale), FIELD(informationWindowPriceBronzeSale),
        FIELD(informationWindowPriceSilverSale), FIELD(informationWindowPriceGoldSale),
        FIELD(informationWindowPriceBronzeSaleAll), FIELD(informationWindowPriceSilverSaleAll),
        FIELD(informationWindowPriceGoldSaleAll),
        FIELD(emptyCellLoot), FIELD(filledCellLoot),
        FIELD(ButtonEquip), FIELD(ButtonEquipConsumable), FIELD(ButtonUnEquip), FIELD(buttonSaleOne),
        FIELD(buttonSaleAll),
        FIELD(questGiveImage), FIELD(questTakeImage), FIELD(questProgressImage), FIELD(questButtonPrefab),
        FIELD(questButtonParent),
        FIELD(goldRepairEquip), FIELD(silverRepairEquip), FIELD(bronzeRepairEquip), FIELD(goldRepairInventory),
        FIELD(silverRepairInventory), FIELD(bronzeRepairInvntory), FIELD(rubiesSaleInventory),
        FIELD(goldSaleInventory), FIELD(silverSaleInventory), FIELD(bronzeSaleInvntory),
        FIELD(Coins),
        FIELD(moduleAuthorization), FIELD(menuInputLogin), FIELD(menuInputPassword), FIELD(menuToggleRememberMe),
        FIELD(panelGameName), FIELD(panelAuthorization), FIELD(panelSelectServer), FIELD(buttonSelectedServerText),
        FIELD(buttonSelectedServerStatusOn), FIELD(buttonSelectedServerStatusOff),
        FIELD(panelSelectCharacter), FIELD(moduleMenuAccount), FIELD(menuCharacterButtons),
        FIELD(menuCharacterDemoCharacter), FIELD(startButton),
        FIELD(moduleQuest), FIELD(questInformation), FIELD(buttomQuestAccept), FIELD(buttomQuestDone),
        FIELD(questInformationWindowName), FIELD(questInformationWindowDescription),
        FIELD(questInformationWindowRewardCoin), FIELD(questInformationWindowRewardItem),
        FIELD(questInformationWindowRewardCoinText), FIELD(questInformationWindowRewardItemText),
        FIELD(quest_information_reward_objects), FIELD(quest_information_reward_icons),
        FIELD(quest_information_reward_texts),
        FIELD(moduleBarman), FIELD(buttonBarmanPrefab), FIELD(buttonBarmanParent), FIELD(eatInformationWindowIcon),
        FIELD(eatInformationWindowDescription), FIELD(eatInformationWindowDescriptionIcons),
        FIELD(eatInformationWindowName), FIELD(eatInformationWindowPriceGold), FIELD(eatInformationWindowPriceSilver),
        FIELD(eatInformationWindowPriceBronze), FIELD(eatInformationWindowButtonBuyEat), FIELD(eatModuleReward),
        FIELD(moduleBuffParent), FIELD(buffPrefab),
        FIELD(moduleVendor), FIELD(buttonVendorPrefab), FIELD(buttonVendorParent), FIELD(itemInformationWindowIcon),
        FIELD(itemInformationWindowDescription), FIELD(itemInformationWindowDescriptionIcons),
        FIELD(itemInformationWindowName), FIELD(itemInformationWindowPriceGold),
        FIELD(itemInformationWindowPriceSilver), FIELD(itemInformationWindowPriceBronze),
        FIELD(itemInformationWindowButtonBuyItem),
        FIELD(moduleCraft), FIELD(buttonCraftPrefab), FIELD(buttonCraftParent), FIELD(craftItemIcon),
        FIELD(requiredItemIcon1), FIELD(requiredItemCount1), FIELD(requiredItemIcon2), FIELD(requiredItemCount2),
        FIELD(requiredItemIcon3), FIELD(requiredItemCount3), FIELD(craftItemName), FIELD(craftItemCount),
        FIELD(craftItemTime), FIELD(craftSlider), FIELD(buttonCraftItem), FIELD(craftModuleReward),
        FIELD(moduleAuction), FIELD(moduleRessurection), FIELD(buttonRessurectionFree), FIELD(buttonRessurectionPaid),
        FIELD(localPlayerHpBar), FIELD(localPlayerEnergyBar),
        FIELD(moduleCreateCharacter), FIELD(createCharacterInputName), FIELD(createCharacterDemoCharacter),
        FIELD(moduleMessage), FIELD(moduleMessageText),
        FIELD(moduleChatParent), FIELD(chatBoxPrefab), FIELD(localPlayerChat), FIELD(inputChat),
        FIELD(buttonsConsumableActive),
        FIELD(moduleInteractiveBarResource), FIELD(moduleInteractiveBarCraft), FIELD(buttonInteract),
        FIELD(buttonInteractLoot),
        FIELD(craftItemDefault), FIELD(craftItemDoneImage),
        FIELD(repairSingleButton),
        FIELD(prefabItemBuyText), FIELD(parentItemBuyText),
        FIELD(moduleGuestEntrace), FIELD(moduleWarningEntrace), FIELD(moduleGuestRegistration), FIELD(moduleWaiting),
        FIELD(iconGuestRegistration), FIELD(gameGuestInputLogin), FIELD(gameGuestInputPassword),
        FIELD(moduleAchivement), FIELD(achivementName), FIELD(achivementIcon),
        FIELD(moduleDailyRewards), FIELD(prefabDayReward), FIELD(parentDayReward), FIELD(dailyRewardsText),
        FIELD(moduleSystemLanguage), FIELD(moduleSystemLicenseAgreement),
        FIELD(moduleMarket), FIELD(panelBuyRuby), FIELD(panelBuyPromotion), FIELD(panelBuyResource),
        FIELD(panelBuyPremium), FIELD(panelBuyGold), FIELD(panelReward),
        FIELD(moduleMail), FIELD(mailMessagesParent), FIELD(mailMessagePrefab),
        FIELD(moduleStuckCharacter), FIELD(moduleLoadWorld), FIELD(sliderLoadWorld), FIELD(moduleFastPanel),
        FIELD(moduleInventoryVault),
        FIELD(panelBuyCellVault), FIELD(panelBuyCellDescription), FIELD(panelBuyCellRubiesCount),
        FIELD(panelBuyCellRubiesPrice), FIELD(panelBuyCellRubiesBalance),
        FIELD(panel_select_target_health_bar), FIELD(moduleMap), FIELD(panelDeleteItem),
        FIELD(delete_item_head_text), FIELD(delete_item_name_text), FIELD(delete_item_icon), FIELD(button_remove_item),
    };
    return fields;
}

#undef FIELD

class InterfaceTree : public GameSceneTest {
protected:
    // Only builds the scene; it does not call the Start and EnterWorld steps that the creature
    // tests use. The tests thus see the interface as it was put together.
    void SetUp() override { Build(); }

    // Every element under the three canvases, inactive ones included.
    std::vector<engine::GameObject*> Elements() const {
        // Collects depth first, each parent before its children. The walker is a std::function
        // because it must call itself by name, and it captures by reference, so it must not
        // outlive this call.
        std::vector<engine::GameObject*> all;
        std::function<void(engine::Transform*)> walk = [&](engine::Transform* t) {
            all.push_back(t->gameObject());
            for (int i = 0; i < t->childCount(); ++i) walk(t->GetChild(i));
        };
        // A root that is not found is skipped without a failure, so a caller should check that the
        // result is not too small.
        for (const char* root : {"UI/canvasMenu", "UI/canvasGame", "UI/canvasOverlay"})
            if (engine::GameObject* canvasObject = Object(root)) walk(canvasObject->transform());
        return all;
    }
};

TEST_F(InterfaceTree, EveryFieldIsSetAndNamedAsItsField) {
    // EXPECT rather than ASSERT lets the loop go on, so one run lists all the badly bound fields.
    for (const Field& field : SceneFields()) {
        const std::string problem = field.problem(canvas());
        EXPECT_EQ(problem, "") << field.name;
    }
    // The world is checked apart from the table because its object is named "World", which would
    // fail the rule that the object's name equals the field's.
    ASSERT_TRUE(canvas().world);
    EXPECT_EQ(canvas().world->name, "World");
}

// These members are absent from the table of scene fields, because unset, empty or zero is their
// right value before play.
TEST_F(InterfaceTree, RunTimeStateStartsEmpty) {
    EXPECT_FALSE(canvas().OpenItem);
    EXPECT_FALSE(canvas().OpenSlot);
    EXPECT_TRUE(canvas().allMails.empty());
    EXPECT_EQ(canvas().menuActiveButton, 0);
}

TEST_F(InterfaceTree, EveryGridCellIsAnItemCellOfItsKind) {
    const ManagerCanvas& c = canvas();
    struct Grid {
        const char* name;
        const std::vector<engine::Ref<engine::GameObject>>* cells;
        std::set<ItemTagEquip> kinds;
    };
    // An empty set does double duty: it lifts the check on a cell's kind and marks the grid as an
    // equipment column, whose kinds must all differ.
    const std::set<ItemTagEquip> anyKind;
    const std::vector<Grid> grids = {
        {"cellsInventory", &c.cellsInventory, {ItemTagEquip::None}},
        {"cellsSaleInventory", &c.cellsSaleInventory, {ItemTagEquip::None}},
        {"cellsVaultStorage", &c.cellsVaultStorage, {ItemTagEquip::slot_vault_storage}},
        {"cellsVaultInventory", &c.cellsVaultInventory, {ItemTagEquip::slot_vault_inventory}},
        {"cellsVaultConsumable", &c.cellsVaultConsumable, {ItemTagEquip::slot_vault_consumable}},
        {"buttonsConsumableActive", &c.buttonsConsumableActive, {ItemTagEquip::Consumable}},
        {"cellsEquipment", &c.cellsEquipment, anyKind},
        {"cellsSaleEquipment", &c.cellsSaleEquipment, anyKind},
    };
    for (const Grid& grid : grids) {
        std::set<ItemTagEquip> seen;
        for (size_t i = 0; i < grid.cells->size(); ++i) {
            SCOPED_TRACE(std::string(grid.name) + "[" + std::to_string(i) + "]");
            engine::GameObject* cell = (*grid.cells)[i].get();
            // The ASSERTs in this loop end the test at the first cell without an object, a
            // SlotData or a child. The loops after it rely on that and use cells and slots without
            // testing them again.
            ASSERT_NE(cell, nullptr);
            auto* slot = cell->GetComponent<SlotData>();
            ASSERT_NE(slot, nullptr);
            EXPECT_NE(cell->GetComponent<engine::Image>(), nullptr);
            ASSERT_GT(cell->transform()->childCount(), 0);
            // The text must sit on the first child, since that is the one looked up; a text on a
            // later child would not count.
            EXPECT_NE(cell->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>(), nullptr);
            EXPECT_TRUE(slot->filledCellLoot);
            if (!grid.kinds.empty()) {
                EXPECT_TRUE(grid.kinds.count(slot->type)) << static_cast<int>(slot->type);
            }
            seen.insert(slot->type);
        }
        // An equipment column holds one cell per slot kind.
        if (grid.kinds.empty()) {
            // A set drops repeats, so the sizes match only if no kind occurs twice. Eight cells
            // with two of the same kind would give seven.
            EXPECT_EQ(seen.size(), grid.cells->size()) << grid.name;
        }
    }
    // Each inventory cell must carry its own position in the list, counted from zero, so
    // reordering the cells means renumbering them.
    for (size_t i = 0; i < c.cellsInventory.size(); ++i)
        EXPECT_EQ(c.cellsInventory[i]->GetComponent<SlotData>()->slotIndex, static_cast<int>(i));
    // Storage cells need both price parts, but the icon must start switched off.
    for (const auto& cell : c.cellsVaultStorage) {
        auto* slot = cell->GetComponent<SlotData>();
        ASSERT_TRUE(slot->rubies_icon);
        EXPECT_TRUE(slot->rubies_cost);
        EXPECT_FALSE(slot->rubies_icon->activeSelf());
    }
    for (const auto& cell : c.buttonsConsumableActive)
        EXPECT_TRUE(cell->GetComponent<SlotData>()->chieldAnimation);
}

TEST_F(InterfaceTree, ParallelListsAndTemplatesCarryTheirParts) {
    const ManagerCanvas& c = canvas();
    EXPECT_EQ(c.quest_information_reward_objects.size(), c.quest_information_reward_icons.size());
    EXPECT_EQ(c.quest_information_reward_objects.size(), c.quest_information_reward_texts.size());
    // Index i must mean the same reward in all three lists, so icon i and text i have to hang
    // below object i and not below a neighbour.
    for (size_t i = 0; i < c.quest_information_reward_icons.size(); ++i) {
        EXPECT_TRUE(c.quest_information_reward_icons[i]->transform()->IsChildOf(
            *c.quest_information_reward_objects[i]->transform()));
        EXPECT_TRUE(c.quest_information_reward_texts[i]->transform()->IsChildOf(
            *c.quest_information_reward_objects[i]->transform()));
    }
    EXPECT_TRUE(c.moduleInteractiveBarResource->chield);
    EXPECT_TRUE(c.moduleInteractiveBarResource->bar);
    EXPECT_TRUE(c.moduleInteractiveBarResource->mainCamera);

    // The notice exists only as a template, so a copy is made under its configured parent to look
    // inside. The last check shows that the copy's text reference is set.
    engine::GameObject* notice = engine::Instantiate(c.prefabItemBuyText, c.parentItemBuyText.get());
    ASSERT_NE(notice, nullptr);
    auto* life = notice->GetComponent<TextLifeTime>();
    ASSERT_NE(life, nullptr);
    EXPECT_TRUE(life->text);
}

// Each element lies inside its parent's rectangle and has an area; row holders are pinned lines that
// their rows hang from, so only their rows are checked. The layout scales with the screen.
TEST_F(InterfaceTree, EveryElementSitsInsideItsParent) {
    // Guards the loops below against passing on nothing, because Elements() leaves out canvases it
    // cannot find.
    ASSERT_GT(Elements().size(), 500u);
    // Both sizes have the same 16:9 shape, so only the scale changes between the passes: 1280 /
    // 1280 = 1, then 2560 / 1280 = 2.
    for (const engine::Vector2 screen : {engine::Vector2{1280, 720}, engine::Vector2{2560, 1440}}) {
        engine::Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        const float scale = screen.x / 1280.0f;
        for (engine::GameObject* element : Elements()) {
            auto* rect = element->GetComponent<engine::RectTransform>();
            if (!rect || element->GetComponent<RowStack>()) continue;
            SCOPED_TRACE(element->name);
            const engine::Rect own = rect->screenRect();
            EXPECT_GT(own.width, 0);
            EXPECT_GT(own.height, 0);
            // The parent is used without a null check. Even the topmost elements have one, because
            // the canvases themselves sit under the UI object.
            const engine::Rect outer = engine::ScreenRectOf(*element->transform()->parent()->gameObject());
            // The slack is half a reference pixel, which grows with the screen: 0.5 at 1280 wide
            // and 1 at 2560. It absorbs rounding without letting a visible overhang through.
            const float e = 0.5f * scale;
            EXPECT_GE(own.x, outer.x - e);
            EXPECT_GE(own.y, outer.y - e);
            EXPECT_LE(own.xMax(), outer.xMax() + e);
            EXPECT_LE(own.yMax(), outer.yMax() + e);
        }
    }
    // Puts the static screen size back so that later tests do not inherit 2560 by 1440. An ASSERT
    // added inside the loop could return early and skip this line.
    engine::Screen::Reset();
}

// Compares the four numbers one by one, so a failure tells whether the position or the size is
// off. The tolerance only covers float rounding.
void ExpectRect(const engine::Rect& actual, const engine::Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

// The expected numbers assume a screen of 1280 by 720. The message box is centred there, as 340 +
// 600 / 2 = 640 and 220 + 280 / 2 = 360. The button shares the middle, 540 + 200 / 2 = 640, and
// starts 244 - 220 = 24 pixels inside the box.
TEST_F(InterfaceTree, LayoutIsInReferencePixels) {
    // The message box and a button inside it, where the builder put them.
    ExpectRect(canvas().moduleMessage->GetComponent<engine::RectTransform>()->screenRect(), {340, 220, 600, 280});
    ExpectRect(Object("UI/canvasOverlay/moduleMessage/buttonOk")->GetComponent<engine::RectTransform>()->screenRect(),
               {540, 244, 200, 60});
    // A part the HUD's builder made, placed in its screen: the first equipment cell.
    ExpectRect(canvas().cellsEquipment.front()->GetComponent<engine::RectTransform>()->screenRect(),
               {560, 480, 72, 72});
}

// The login panel is tested with activeInHierarchy, which also needs its parents to be active, so
// it is really on show. For the hidden modules their own flag is enough. The last lookup passes
// true to include inactive objects, because the message box it starts from is itself switched off.
TEST_F(InterfaceTree, TheMenuViewIsShownAtStart) {
    EXPECT_TRUE(canvas().canvasMenu->activeSelf());
    EXPECT_FALSE(canvas().canvasGame->activeSelf());
    EXPECT_TRUE(canvas().panelAuthorization->activeInHierarchy());
    for (const auto* module : {&canvas().moduleMessage, &canvas().moduleWaiting, &canvas().moduleMenuAccount,
                               &canvas().moduleCreateCharacter, &canvas().moduleGuestEntrace,
                               &canvas().moduleWarningEntrace})
        EXPECT_FALSE((*module)->activeSelf()) << (*module)->name;
    // The message box and the waiting screen stay reachable in both views.
    EXPECT_EQ(canvas().moduleMessage->GetComponentInParent<engine::Canvas>(true)->gameObject()->name, "canvasOverlay");
}

}  // namespace

TEST_F(InterfaceTree, EveryTextOfTheMenusFollowsTheLanguageButTheNamesThatDoNot) {
    Build();
    Frame();
    // Holds the text components by address, not by their words, so a text that merely repeats the
    // words of a registered one is still reported.
    std::set<const engine::Text*> registered;
    for (const Localization& entry : LocalizationData::instance->ObjectsLocalization)
        registered.insert(entry.ObjFromSwitchText.get());
    // Names, marks and texts the screens write at run time keep their words in every language.
    const std::set<std::string> fixed = {"Survival", "Русский", "English", "Português", "+", "-", "add a slot", ""};
    // Offenders are gathered and compared once at the end, so one failure shows the object name
    // and words of every text that was missed.
    std::vector<std::string> unregistered;
    // Inactive texts are included, since modules that start hidden must be translated too. A text
    // passes if its component is registered or its present words are in the fixed list, so
    // rewording a fixed text means changing that list as well.
    for (const char* root : {"UI/canvasMenu", "UI/canvasGame/moduleGuestRegistration"})
        for (const engine::Text* text : Object(root)->GetComponentsInChildren<engine::Text>(true))
            if (!registered.count(text) && !fixed.count(text->text))
                unregistered.push_back(text->gameObject()->name + ": " + text->text);
    EXPECT_TRUE(unregistered.empty()) << ::testing::PrintToString(unregistered);
}
