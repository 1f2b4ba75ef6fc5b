/*
 * Fills the gaps in the game screen: for each group of widgets or data that the canvas or the live
 * player data lacks, it builds a plain replacement and stores it in their fields. Parts that are
 * already there are kept, so the test before each block decides whether it runs. The helpers nest:
 * Cell and the text and image helpers all create their object through Panel. Visible parts go
 * straight under the game canvas, while those that mainly hold data sit in hidden panels. The call
 * has to come after the interface has set its own fields and before code relies on them being
 * filled.
 */
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "itemcells/SlotData.h"
#include "scene/SceneHud.h"
#include "scene/SceneTexts.h"
#include "state/AssetLookup.h"
#include "state/EnumText.h"
#include "state/Enumerations.h"
#include "state/ItemData.h"
#include "ui/BuffInformation.h"
#include "ui/ManagerCanvas.h"
#include "world/player/LocalPlayerData.h"

namespace {

// The parent must not be null, as its transform is used at once. Every object gets a RectTransform
// before the caller adds its widget.
engine::GameObject* Panel(engine::Scene& scene, engine::GameObject* parent, std::string_view name, bool shown = true) {
    engine::GameObject* object = scene.CreateObject(std::string(name), parent->transform());
    object->AddComponent<engine::RectTransform>();
    if (!shown) object->SetActive(false);
    return object;
}

engine::Text* TextIn(engine::Scene& scene, engine::GameObject* parent, std::string_view name, std::string_view text) {
    auto* label = Panel(scene, parent, name)->AddComponent<engine::Text>();
    label->text = std::string(text);
    return label;
}

engine::Image* ImageIn(engine::Scene& scene, engine::GameObject* parent, std::string_view name, bool shown = true) {
    return Panel(scene, parent, name, shown)->AddComponent<engine::Image>();
}

// An item cell: an image, its label as the first child, and its SlotData.
SlotData* Cell(engine::Scene& scene, engine::GameObject* parent, const std::string& name, ItemTagEquip kind,
               int index) {
    engine::GameObject* object = Panel(scene, parent, name);
    auto* image = object->AddComponent<engine::Image>();
    // The label is created before anything else is put under the cell, which is what makes it the
    // first child.
    TextIn(scene, object, SceneTexts::kSlotLabel, "");
    auto* cell = object->AddComponent<SlotData>();
    cell->type = kind;
    cell->slotIndex = index;
    // The empty-cell sprite is kept in the slot as well as shown on the image, so the slot has it
    // at hand when the cell is to look empty again.
    cell->filledCellLoot = SpriteNamed(std::string(SceneTexts::kEmptyCellSprite));
    image->sprite = cell->filledCellLoot;
    // The slot's chieldImage is the image on the cell's own object, not one on a child.
    cell->chieldImage = image;
    return cell;
}

ItemDataRef CoinDefinition(const ContentPack& content, ItemTagEquip coin) {
    // Both the item type and the slot type have to match, and the first match wins. Null entries
    // in the list are skipped, and null is returned when the content has no such coin.
    for (const ItemDataRef& item : content.items)
        if (item && item->typeItem == ItemType::Coin && item->typeSlot == coin) return item;
    return nullptr;
}

engine::Template BuffIconTemplate() {
    // Nothing is created here: the icon, its image and its description come into being each time
    // the template is run, in the scene it is given.
    return engine::Template("buffIcon", [](engine::Scene& scene) {
        engine::GameObject* icon = scene.CreateObject("buffIcon");
        icon->AddComponent<engine::RectTransform>();
        auto* info = icon->AddComponent<BuffInformation>();
        info->icon = icon->AddComponent<engine::Image>();
        info->description = TextIn(scene, icon, "description", "");
        return icon;
    });
}

}  // namespace

void BuildGameHud(engine::Scene& scene, ManagerCanvas& canvas, LocalPlayerData& live, const ContentPack& content) {
    engine::GameObject* game = canvas.canvasGame.get();
    // Without the game canvas there is no parent for the parts, so none is built and the live data
    // is left as it was.
    if (!game) return;
    // Each part is built only when the interface does not provide it already.

    if (!canvas.localPlayerHpBar || !canvas.localPlayerEnergyBar) {
        // One missing bar is enough for both to be built, so the two always share the same status
        // panel. A panel that already exists is reused.
        if (!canvas.moduleStatus) canvas.moduleStatus = Panel(scene, game, "moduleStatus");
        engine::GameObject* status = canvas.moduleStatus.get();
        canvas.localPlayerHpBar = ImageIn(scene, status, "localPlayerHpBar");
        canvas.localPlayerEnergyBar = ImageIn(scene, status, "localPlayerEnergyBar");
    }

    if (!canvas.moduleBuffParent) canvas.moduleBuffParent = Panel(scene, game, "moduleBuffParent");
    if (!canvas.buffPrefab) canvas.buffPrefab = BuffIconTemplate();

    if (canvas.buttonsConsumableActive.empty()) {
        engine::GameObject* quickUse = Panel(scene, game, "quickUse");
        for (int i = 0; i < SceneTexts::kQuickSlots; ++i) {
            // These are the cells on the visible screen. The cell's index is its position in
            // buttonsConsumableActive, so the order of the loop has to be kept.
            SlotData* cell = Cell(scene, quickUse, "buttonConsumable" + std::to_string(i), ItemTagEquip::Consumable, i);
            cell->gameObject()->AddComponent<engine::Button>();
            canvas.buttonsConsumableActive.emplace_back(cell->gameObject());
        }
    }

    if (live.inventorySupport.empty()) {
        // A second set of cells with the same count and kind as the quick-use buttons, but hidden:
        // these back the player's inventorySupport list.
        engine::GameObject* quickSlots = Panel(scene, game, "quickSlots", false);
        for (int i = 0; i < SceneTexts::kQuickSlots; ++i) {
            SlotData* cell = Cell(scene, quickSlots, "slotConsumable" + std::to_string(i), ItemTagEquip::Consumable, i);
            live.inventorySupport.push_back(std::make_shared<InventorySupport>(cell->gameObject(), nullptr));
        }
    }
    if (live.inventoryEquipment.empty()) {
        engine::GameObject* equipment = Panel(scene, game, "equipmentSlots", false);
        for (size_t i = 0; i < SceneTexts::kEquipmentSlots.size(); ++i) {
            const ItemTagEquip kind = SceneTexts::kEquipmentSlots[i];
            // The index is the cell's place in kEquipmentSlots and also in inventoryEquipment, so
            // reordering that table changes which slot each index means.
            SlotData* cell = Cell(scene, equipment, EnumText(kind), kind, static_cast<int>(i));
            live.inventoryEquipment.push_back(std::make_shared<InventoryEquipment>(cell->gameObject(), nullptr));
        }
    }

    if (live.MyCharacteristics.empty()) {
        engine::GameObject* characteristics = Panel(scene, game, "panelCharacteristics", false);
        // The loop includes MoveMultiplier and turns every number from 0 up to it into a type. It
        // relies on the enumeration having no gaps, and a value added after MoveMultiplier would
        // get no row.
        for (int t = 0; t <= static_cast<int>(CharacteristicType::MoveMultiplier); ++t) {
            const auto type = static_cast<CharacteristicType>(t);
            auto row = std::make_shared<Characteristics>();
            row->type = type;
            row->Object = Panel(scene, characteristics, EnumText(type));
            row->Text = TextIn(scene, row->Object.get(), "value", "");
            live.MyCharacteristics.push_back(std::move(row));
        }
    }
    // A configuration that is already set wins over the one from the content.
    if (!live.PlayerConfig) live.PlayerConfig = content.PlayerConfig;

    // Fewer than four entries count as no wallet: the list is emptied and rebuilt with amounts of
    // 0, so this has to run before real amounts are stored. A coin without a definition still gets
    // its entry, which keeps the positions fixed: bronze 0, silver 1, gold 2, rubies 3.
    if (canvas.Coins.size() < 4) {
        constexpr std::array<ItemTagEquip, 4> kWallet = {ItemTagEquip::BronzeCoin, ItemTagEquip::SilverCoin,
                                                         ItemTagEquip::GoldCoin, ItemTagEquip::Rubies};
        canvas.Coins.clear();
        for (ItemTagEquip coin : kWallet) canvas.Coins.emplace_back(CoinDefinition(content, coin), 0);
    }

    // This one text stands for the whole group: when it is set, the other nine are taken as
    // provided too.
    if (!canvas.goldRepairEquip) {
        engine::GameObject* repair = Panel(scene, game, "moduleRepair", false);
        canvas.goldRepairEquip = TextIn(scene, repair, "goldRepairEquip", "0");
        canvas.silverRepairEquip = TextIn(scene, repair, "silverRepairEquip", "0");
        canvas.bronzeRepairEquip = TextIn(scene, repair, "bronzeRepairEquip", "0");
        canvas.goldRepairInventory = TextIn(scene, repair, "goldRepairInventory", "0");
        canvas.silverRepairInventory = TextIn(scene, repair, "silverRepairInventory", "0");
        canvas.bronzeRepairInvntory = TextIn(scene, repair, "bronzeRepairInvntory", "0");
        canvas.rubiesSaleInventory = TextIn(scene, repair, "rubiesSaleInventory", "0");
        canvas.goldSaleInventory = TextIn(scene, repair, "goldSaleInventory", "0");
        canvas.silverSaleInventory = TextIn(scene, repair, "silverSaleInventory", "0");
        canvas.bronzeSaleInvntory = TextIn(scene, repair, "bronzeSaleInvntory", "0");
    }

    // The banner is tested alone, so an interface that brings its own banner also has to bring the
    // icon and name.
    if (!canvas.moduleAchivement) {
        engine::GameObject* banner = Panel(scene, game, "moduleAchivement", false);
        canvas.moduleAchivement = banner;
        canvas.achivementIcon = ImageIn(scene, banner, "achivementIcon");
        canvas.achivementName = TextIn(scene, banner, "achivementName", "");
    }
}
