/*
 * Builds the quest, barman, vendor, craft and auction windows and the sale item window under
 * `game`, and stores the parts to be filled or shown later in ManagerCanvas. The barman and vendor
 * share NpcWindow for the frame and BuildChosenEntry for the right half, while craft takes only
 * the frame. Each of the two buy buttons carries a ButtonBarman or ButtonVendor component and its
 * click acts on that component, so what is bought depends on the state held there and not on the
 * canvas.
 */
#include <string>

#include "economy/npc/ButtonVendor.h"
#include "economy/npc/ButtonBarman.h"
#include "itemcells/SlotData.h"
#include "itemcells/StatRowTexts.h"
#include "scene/SceneNpcScreens.h"
#include "scene/SceneCraftParts.h"
#include "scene/InterfaceTexts.h"
#include "scene/ItemWindowParts.h"
#include "scene/SceneTexts.h"
#include "scene/StatRowParts.h"
#include "scene/UiBuilder.h"
#include "state/AssetLookup.h"
#include "ui/ItemWindowPrice.h"
#include "ui/ManagerCanvas.h"

using namespace ui_builder;

namespace {

using T = InterfaceTexts;

// This box is in the space of `game`; the row list and the boxes inside the windows are relative
// to the window, with y growing upwards, so a title at 540 of 600 sits near the top.
constexpr UiBox kNpcWindow{140, 60, 1000, 600};
constexpr UiBox kRowList{20, 20, 420, 500};
// At 96 a row, the list's height of 500 has room for five whole rows (480).
constexpr float kRowStep = 96;

// The list spans x 40 to 460 and the details 480 to 1000 at the same height, so both can be open
// side by side. They are separate children of `game`, so hiding one leaves the other as it is.
void BuildQuestScreens(engine::Scene& scene, engine::GameObject* game, ManagerCanvas& canvas) {
    engine::GameObject* list = Panel(scene, game, "moduleQuest", {40, 100, 420, 520}, kWindowColor, false);
    canvas.moduleQuest = list;
    Label(scene, list, T::kTitle, {20, 460, 300, 44}, T::kQuests, 24);
    ButtonIn(scene, list, "buttonClose", {356, 456, 48, 48}, T::kClose);
    canvas.questButtonParent = RowHolder(scene, list, "questButtonParent", {20, 20, 380, 420}, 64);

    engine::GameObject* window = Panel(scene, game, "questInformation", {480, 100, 520, 520}, kWindowColor, false);
    canvas.questInformation = window;
    canvas.questInformationWindowName = Label(scene, window, "questInformationWindowName", {20, 450, 480, 50}, "", 24);
    canvas.questInformationWindowDescription =
        Label(scene, window, "questInformationWindowDescription", {20, 260, 480, 180}, "", 18);
    // The three reward lists grow together, so index i means the same slot in each of them. Slots
    // are 110 wide at a step of 120: slot 2 starts at 260, after a gap of 10.
    for (int i = 0; i < T::kRewardSlots; ++i) {
        engine::GameObject* slot =
            Element(scene, window, "reward" + std::to_string(i), {20.0f + i * 120, 150, 110, 100}, false);
        canvas.quest_information_reward_objects.emplace_back(slot);
        canvas.quest_information_reward_icons.emplace_back(Icon(scene, slot, T::kRowIcon, {19, 28, 72, 72}));
        canvas.quest_information_reward_texts.emplace_back(Label(scene, slot, T::kRowText, {0, 0, 110, 26}, "", 16));
    }
    canvas.questInformationWindowRewardCoin = Icon(scene, window, "questInformationWindowRewardCoin", {20, 94, 40, 40});
    canvas.questInformationWindowRewardCoinText =
        Label(scene, window, "questInformationWindowRewardCoinText", {64, 94, 170, 40}, "");
    canvas.questInformationWindowRewardItem = Icon(scene, window, "questInformationWindowRewardItem", {260, 94, 40, 40});
    canvas.questInformationWindowRewardItemText =
        Label(scene, window, "questInformationWindowRewardItemText", {304, 94, 196, 40}, "");
    canvas.buttomQuestAccept =
        ButtonIn(scene, window, "buttomQuestAccept", {20, 20, 230, 56}, T::kQuestAccept)->gameObject();
    canvas.buttomQuestDone =
        ButtonIn(scene, window, "buttomQuestDone", {270, 20, 230, 56}, T::kQuestDone, false)->gameObject();
}

// The right half of an NPC window: the chosen entry's icon, name, description, stat rows and prices.
struct ChosenEntry {
    engine::Image* icon;
    engine::Text* name;
    engine::Text* description;
    std::vector<engine::Ref<engine::GameObject>> rows;
    engine::Text* gold;
    engine::Text* silver;
    engine::Text* bronze;
};

// `itemStats`: the stat rows of an item window, one per characteristic, in place of plain rows.
ChosenEntry BuildChosenEntry(engine::Scene& scene, engine::GameObject* window, const std::string& prefix,
                             bool itemStats = false) {
    // The parts are named `prefix` plus a fixed ending, which makes them match the canvas fields
    // they go to: "eatInformationWindow" and "Icon" give `eatInformationWindowIcon`. A new prefix
    // therefore has to follow the field names.
    ChosenEntry entry{};
    entry.icon = Icon(scene, window, prefix + "Icon", {480, 400, 120, 120});
    entry.name = Label(scene, window, prefix + "Name", {620, 460, 360, 50}, "", 24);
    entry.description = Label(scene, window, prefix + "Description", {480, 300, 500, 90}, "", 18);
    engine::GameObject* rows = Element(scene, window, prefix + "DescriptionIcons", {480, 136, 500, 156});
    // Six plain rows of 26 fill the holder's height of 156 exactly, so a change to the row count
    // or step needs a new holder height, and the prices just below leave little room for it.
    entry.rows = itemStats ? BuildStatRows(scene, rows, 500) : Rows(scene, rows, "row", {0, 0, 500, 156}, 6, 26);
    entry.gold = PriceText(scene, window, prefix + "PriceGold", T::kGoldSprite, {480, 86, 150, 40}, kNpcWindowPriceLevels);
    entry.silver = PriceText(scene, window, prefix + "PriceSilver", T::kSilverSprite, {650, 86, 150, 40}, kNpcWindowPriceLevels);
    entry.bronze = PriceText(scene, window, prefix + "PriceBronze", T::kBronzeSprite, {820, 86, 150, 40}, kNpcWindowPriceLevels);
    return entry;
}

// The common frame of the barman, vendor and craft windows. The caller adds the content and stores
// the returned window in the canvas. The close button gets no click action here, unlike the
// auction's, which is made with CloseButton.
engine::GameObject* NpcWindow(engine::Scene& scene, engine::GameObject* game, std::string_view name,
                              std::string_view title) {
    engine::GameObject* window = Panel(scene, game, name, kNpcWindow, kWindowColor, false);
    Label(scene, window, T::kTitle, {20, 540, 600, 44}, title, 26);
    ButtonIn(scene, window, "buttonClose", {936, 540, 48, 48}, T::kClose);
    return window;
}

// A food's description in the shape of an item window's stat row: named for the filler, an empty
// caption (an indent) first and the value text inside the second child.
engine::GameObject* DescriptionRow(engine::Scene& scene, engine::GameObject* window, UiBox box) {
    // The order of creation fixes the child order the filler counts on: a child added before the
    // value would push it out of second place.
    engine::GameObject* row = Element(scene, window, StatRowTexts::kDescription, box);
    constexpr float kIndent = 10;
    Label(scene, row, T::kCaption, {0, 0, kIndent, box.height}, "", 18);
    const float width = box.width - kIndent;
    engine::GameObject* value = Element(scene, row, T::kStatRowValue, {kIndent, 0, width, box.height});
    Label(scene, value, T::kRowText, {0, 0, width, box.height}, "", 18);
    return row;
}

// A click runs `operation` on the food of the eat window while its buy button lives.
void OnFood(engine::Button* button, ButtonBarman* food, void (ButtonBarman::*operation)()) {
    button->onClick.AddListener([self = engine::Ref<ButtonBarman>(food), operation] {
        if (ButtonBarman* f = self.get()) (f->*operation)();
    });
}

void BuildBarman(engine::Scene& scene, engine::GameObject* game, ManagerCanvas& canvas) {
    engine::GameObject* barman = NpcWindow(scene, game, "moduleBarman", "");
    canvas.moduleBarman = barman;
    canvas.buttonBarmanParent = RowHolder(scene, barman, "buttonBarmanParent", kRowList, kRowStep)->transform();
    ChosenEntry chosen = BuildChosenEntry(scene, barman, "eatInformationWindow");
    canvas.eatInformationWindowIcon = chosen.icon;
    canvas.eatInformationWindowName = chosen.name;
    canvas.eatInformationWindowDescription = chosen.description;
    canvas.eatInformationWindowDescriptionIcons = chosen.rows;
    // Goes last, behind the six plain rows, so their indexes stay as they are. It takes the same
    // box as the description label from BuildChosenEntry, so text in both at once would overlap.
    canvas.eatInformationWindowDescriptionIcons.emplace_back(DescriptionRow(scene, barman, {480, 300, 500, 90}));
    canvas.eatInformationWindowPriceGold = chosen.gold;
    canvas.eatInformationWindowPriceSilver = chosen.silver;
    canvas.eatInformationWindowPriceBronze = chosen.bronze;
    engine::Button* buy = ButtonIn(scene, barman, "eatInformationWindowButtonBuyEat", {760, 20, 220, 56}, T::kBuy);
    canvas.eatInformationWindowButtonBuyEat = buy->gameObject();
    // The payment buttons below act on this same component, so they pay for the food the buy
    // button stands for and keep no choice of their own. It must exist before the first OnFood
    // call, which makes a Ref to it.
    auto* chosenFood = buy->gameObject()->AddComponent<ButtonBarman>();
    OnFood(buy, chosenFood, &ButtonBarman::BuyEat);
    // The ways to pay, over the buy button while open.
    engine::GameObject* reward = Panel(scene, barman, "eatModuleReward", {480, 20, 500, 76}, kButtonColor, false);
    canvas.eatModuleReward = reward;
    // The three ways to pay and the close button take up 10 to 494 of the panel's 500, so another
    // one would need narrower buttons.
    OnFood(ButtonIn(scene, reward, "buttonPaymentDefault", {10, 10, 140, 56}, T::kPayCoins), chosenFood,
           &ButtonBarman::PaymentDefault);
    OnFood(ButtonIn(scene, reward, "buttonPaymentAds", {160, 10, 140, 56}, T::kPayVideo), chosenFood,
           &ButtonBarman::CheckAndPlayAd);
    OnFood(ButtonIn(scene, reward, "buttonPaymentRubies", {310, 10, 130, 56}, T::kPayRubies), chosenFood,
           &ButtonBarman::PaymentRubies);
    CloseButton(scene, reward, "buttonClose", {446, 14, 48, 48}, T::kClose, reward);
}

// The sale view is a panel inside the vendor window and only 530 high, so the title, the view
// switches and the close button at 540 stay uncovered.
void BuildSaleView(engine::Scene& scene, engine::GameObject* vendor, ManagerCanvas& canvas) {
    engine::GameObject* sale = Panel(scene, vendor, "panelSale", {0, 0, 1000, 530}, kWindowColor, false);
    // Six cells of 72 with five gaps of 8 take 472, and five rows with four gaps take 392, so the
    // area fits the grid exactly. A new cell size, gap or column count needs a new area.
    const UiBox bagArea{20, 110, 472, 392};
    engine::GameObject* bag = Element(scene, sale, "saleInventoryGrid", bagArea);
    canvas.cellsSaleInventory = CellGrid(scene, bag, "cell", {0, 0, bagArea.width, bagArea.height}, {6, 72, 8},
                                         T::kInventoryCells, ItemTagEquip::None);
    ButtonIn(scene, sale, "buttonMainView", {20, 30, 170, 56}, T::kMainView);
    ButtonIn(scene, sale, "buttonResourceView", {200, 30, 170, 56}, T::kResourceView);

    const UiBox equipArea{520, 110, 232, 392};
    const GridShape shape{3, 72, 8};
    engine::GameObject* equipment = Element(scene, sale, "saleEquipmentColumn", equipArea);
    for (size_t i = 0; i < SceneTexts::kEquipmentSlots.size(); ++i) {
        const ItemTagEquip kind = SceneTexts::kEquipmentSlots[i];
        // The index i gives the slot kind, the place in the grid and the cell's number, so
        // reordering kEquipmentSlots moves the cells on screen as well as in `cellsSaleEquipment`.
        // That list is appended to, so it must start empty for entry i to be slot i.
        SlotData* cell = Cell(scene, equipment, EnumText(kind), GridBox({0, 0, equipArea.width, equipArea.height},
                                                                        shape, static_cast<int>(i)),
                              kind, static_cast<int>(i));
        canvas.cellsSaleEquipment.emplace_back(cell->gameObject());
    }

    ButtonIn(scene, sale, "buttonRepairEquip", {780, 170, 200, 56}, T::kRepairEquip);
    ButtonIn(scene, sale, "buttonRepairInventory", {780, 100, 200, 56}, T::kRepairInventory);
    canvas.repairSingleButton = ButtonIn(scene, sale, "repairSingleButton", {780, 30, 200, 56}, T::kRepairSingle)
                                    ->gameObject();
}

void BuildVendor(engine::Scene& scene, engine::GameObject* game, ManagerCanvas& canvas) {
    engine::GameObject* vendor = NpcWindow(scene, game, "moduleVendor", "");
    canvas.moduleVendor = vendor;
    ButtonIn(scene, vendor, "buttonBuyView", {560, 540, 170, 48}, T::kBuy);
    ButtonIn(scene, vendor, "buttonSaleView", {740, 540, 170, 48}, T::kSale);
    canvas.buttonVendorParent = RowHolder(scene, vendor, "buttonVendorParent", kRowList, kRowStep)->transform();
    ChosenEntry chosen = BuildChosenEntry(scene, vendor, "itemInformationWindow", true);
    canvas.itemInformationWindowIcon = chosen.icon;
    canvas.itemInformationWindowName = chosen.name;
    canvas.itemInformationWindowDescription = chosen.description;
    canvas.itemInformationWindowDescriptionIcons = chosen.rows;
    canvas.itemInformationWindowPriceGold = chosen.gold;
    canvas.itemInformationWindowPriceSilver = chosen.silver;
    canvas.itemInformationWindowPriceBronze = chosen.bronze;
    engine::Button* buy = ButtonIn(scene, vendor, "itemInformationWindowButtonBuyItem", {760, 20, 220, 56}, T::kBuy);
    canvas.itemInformationWindowButtonBuyItem = buy->gameObject();
    auto* seller = buy->gameObject()->AddComponent<ButtonVendor>();
    // The button carries the ButtonVendor it calls, so the click needs no lookup of the chosen
    // good. The Ref is checked at each click, and BuyItem runs only while the component lives.
    buy->onClick.AddListener([self = engine::Ref<ButtonVendor>(seller)] {
        if (ButtonVendor* good = self.get()) good->BuyItem();
    });
    BuildSaleView(scene, vendor, canvas);
}

// This window is a child of `game` and not of the vendor window, so hiding the vendor does not by
// itself hide it.
void BuildSaleWindow(engine::Scene& scene, engine::GameObject* game, ManagerCanvas& canvas) {
    ItemWindowParts parts = BuildItemWindow(scene, game, "ItemInformationSale", "Sale");
    canvas.ItemInformationSale = parts.window;
    canvas.informationWindowIconSale = parts.icon;
    canvas.informationWindowNameSale = parts.name;
    canvas.informationWindowDescriptionSale = parts.rows;
    engine::GameObject* w = parts.window;
    // There are two price lines: the fields ending in Sale at 136 and those ending in SaleAll at
    // 94. Each is 32 high, which leaves 10 between them and keeps the lower one clear of the
    // buttons, which end at 76.
    canvas.informationWindowPriceGoldSale =
        PriceText(scene, w, "informationWindowPriceGoldSale", T::kGoldSprite, {20, 136, 120, 32}, kItemWindowPriceLevels);
    canvas.informationWindowPriceSilverSale =
        PriceText(scene, w, "informationWindowPriceSilverSale", T::kSilverSprite, {150, 136, 120, 32}, kItemWindowPriceLevels);
    canvas.informationWindowPriceBronzeSale =
        PriceText(scene, w, "informationWindowPriceBronzeSale", T::kBronzeSprite, {280, 136, 120, 32}, kItemWindowPriceLevels);
    canvas.informationWindowPriceGoldSaleAll =
        PriceText(scene, w, "informationWindowPriceGoldSaleAll", T::kGoldSprite, {20, 94, 120, 32}, kItemWindowPriceLevels);
    canvas.informationWindowPriceSilverSaleAll =
        PriceText(scene, w, "informationWindowPriceSilverSaleAll", T::kSilverSprite, {150, 94, 120, 32}, kItemWindowPriceLevels);
    canvas.informationWindowPriceBronzeSaleAll =
        PriceText(scene, w, "informationWindowPriceBronzeSaleAll", T::kBronzeSprite, {280, 94, 120, 32}, kItemWindowPriceLevels);
    canvas.buttonSaleOne = ButtonIn(scene, w, "buttonSaleOne", {20, 20, 180, 56}, T::kSellOne)->gameObject();
    canvas.buttonSaleAll = ButtonIn(scene, w, "buttonSaleAll", {220, 20, 180, 56}, T::kSellAll)->gameObject();
}

void BuildCraft(engine::Scene& scene, engine::GameObject* game, ManagerCanvas& canvas) {
    engine::GameObject* craft = NpcWindow(scene, game, "moduleCraft", T::kCraft);
    canvas.moduleCraft = craft;
    canvas.buttonCraftParent = RowHolder(scene, craft, "buttonCraftParent", kRowList, kRowStep)->transform();
    canvas.craftItemIcon = Icon(scene, craft, "craftItemIcon", {480, 400, 120, 120});
    canvas.craftItemName = Label(scene, craft, "craftItemName", {620, 460, 360, 50}, "", 24);
    canvas.craftItemCount = Label(scene, craft, "craftItemCount", {620, 410, 180, 40}, "");
    canvas.craftItemTime = Label(scene, craft, "craftItemTime", {810, 410, 170, 40}, "");
    // Each required item is an icon with its count just below it, at a step of 100 (480, 580,
    // 680). The canvas has numbered fields here and not a list, so a fourth item needs new fields
    // as well as another pair.
    canvas.requiredItemIcon1 = Icon(scene, craft, "requiredItemIcon1", {480, 300, 72, 72});
    canvas.requiredItemCount1 = Label(scene, craft, "requiredItemCount1", {480, 264, 72, 32}, "", 16);
    canvas.requiredItemIcon2 = Icon(scene, craft, "requiredItemIcon2", {580, 300, 72, 72});
    canvas.requiredItemCount2 = Label(scene, craft, "requiredItemCount2", {580, 264, 72, 32}, "", 16);
    canvas.requiredItemIcon3 = Icon(scene, craft, "requiredItemIcon3", {680, 300, 72, 72});
    canvas.requiredItemCount3 = Label(scene, craft, "requiredItemCount3", {680, 264, 72, 32}, "", 16);
    canvas.craftSlider = SliderIn(scene, craft, "craftSlider", {480, 180, 500, 40});
    canvas.buttonCraftItem = ButtonIn(scene, craft, "buttonCraftItem", {760, 20, 220, 56}, T::kCraft)->gameObject();
    // Ends at 740, 20 short of the craft button at 760, so unlike the barman's payment panel it
    // does not cover the button beside it.
    canvas.craftModuleReward = Panel(scene, craft, "craftModuleReward", {480, 20, 260, 56}, kButtonColor);
    BuildCraftOrderParts(scene, craft, canvas);
}

void BuildAuction(engine::Scene& scene, engine::GameObject* game, ManagerCanvas& canvas) {
    engine::GameObject* auction = Panel(scene, game, "moduleAuction", {340, 160, 600, 400}, kWindowColor, false);
    canvas.moduleAuction = auction;
    Label(scene, auction, T::kTitle, {20, 340, 500, 44}, T::kAuction, 26);
    CloseButton(scene, auction, "buttonClose", {536, 340, 48, 48}, T::kClose, auction);
}

}  // namespace

// The windows are created on each call and not looked up, so this should run once per canvas: a
// second run would point the single fields at new windows while the appended lists, such as the
// quest rewards, would hold both sets.
void BuildNpcScreens(engine::Scene& scene, engine::GameObject* game, ManagerCanvas& canvas) {
    BuildQuestScreens(scene, game, canvas);
    BuildBarman(scene, game, canvas);
    BuildVendor(scene, game, canvas);
    BuildCraft(scene, game, canvas);
    BuildAuction(scene, game, canvas);
    BuildSaleWindow(scene, game, canvas);
}
