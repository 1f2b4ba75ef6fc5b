/*
 * Gathers the interface's fixed strings and sizes as compile-time constants, so that code that
 * creates an object and code that looks it up can share one text. Object and sprite names work as
 * keys: a copy typed out elsewhere stops matching as soon as the constant changes. The stat row
 * names and the empty cell's sprite are borrowed from StatRowTexts and SceneTexts, so those are
 * changed there and follow here by themselves.
 */
#pragma once

#include <array>
#include <string_view>

#include "itemcells/StatRowTexts.h"
#include "scene/SceneTexts.h"

// Names and captions of the interface tree that are not fields of the screen controller, and the
// sprites its cells and markers show. Objects that a field points to are named as the field.
struct InterfaceTexts {
    // Children of widgets.
    static constexpr std::string_view kCaption = "label";
    // Has the same text as kCaption, just as kBody below repeats kRowText. They are separate
    // constants for different kinds of widget, so changing one does not rename the other's child.
    static constexpr std::string_view kCellLabel = "label";
    static constexpr std::string_view kPlaceholder = "placeholder";
    static constexpr std::string_view kRowText = "text";
    // PriceText also gives this name to the coin picture at the start of a price line.
    static constexpr std::string_view kRowIcon = "icon";
    static constexpr std::string_view kTitle = "title";
    static constexpr std::string_view kBody = "text";
    static constexpr std::string_view kFill = "fill";
    static constexpr std::string_view kSpinner = "spinner";
    static constexpr std::string_view kOverlay = "canvasOverlay";
    static constexpr std::string_view kLootGrid = "slots";
    static constexpr std::string_view kLootCell = "slot";
    static constexpr std::string_view kLootMark = "item";
    static constexpr std::string_view kLootCount = "count";
    static constexpr std::string_view kChatBubbles = "moduleChatParent";

    // Sprites.
    static constexpr std::string_view kEmptyCellSprite = SceneTexts::kEmptyCellSprite;
    // The counterpart of kEmptyCellSprite, but spelled out here, while the empty one follows
    // SceneTexts.
    static constexpr std::string_view kFilledCellSprite = "cell_filled";
    static constexpr std::string_view kQuestGiveSprite = "quest_give";
    static constexpr std::string_view kQuestTakeSprite = "quest_take";
    static constexpr std::string_view kQuestProgressSprite = "quest_progress";
    static constexpr std::string_view kCraftDefaultSprite = "craft_item_default";
    static constexpr std::string_view kCraftDoneSprite = "craft_item_done";
    // The four coin sprites have to stay above kCoinSprites, because an initializer inside the
    // class can only use constants declared before it.
    static constexpr std::string_view kRubySprite = "coin_rubies";
    static constexpr std::string_view kGoldSprite = "coin_gold";
    static constexpr std::string_view kSilverSprite = "coin_silver";
    static constexpr std::string_view kBronzeSprite = "coin_bronze";

    // The wallet's cells on the inventory screen and their coins, in the wallet's order.
    static constexpr std::array<std::string_view, 4> kWalletCells = {"walletBronze", "walletSilver", "walletGold",
                                                                     "walletRubies"};
    // Runs in step with kWalletCells, so one index serves both: index 2 pairs walletGold with
    // coin_gold. The order is the reverse of the sprite declarations above, which go from rubies
    // down to bronze. A fifth coin needs an entry at the same place in both arrays and a larger
    // size in each.
    static constexpr std::array<std::string_view, 4> kCoinSprites = {kBronzeSprite, kSilverSprite, kGoldSprite,
                                                                     kRubySprite};

    // Sizes of the grids and lists.
    static constexpr int kInventoryCells = 30;
    // Equal to kInventoryCells in value but not derived from it, so the bag and the vault can be
    // resized separately.
    static constexpr int kVaultCells = 30;
    static constexpr int kLootCells = 12;
    static constexpr int kRewardSlots = 4;

    // Captions.
    static constexpr std::string_view kGameTitle = "Survival";
    static constexpr std::string_view kOk = "OK";
    static constexpr std::string_view kClose = "X";
    static constexpr std::string_view kCancel = "Cancel";
    static constexpr std::string_view kRegister = "Register";
    // Each language is named in its own language, so a player can find it whatever the interface
    // shows. With UTF-8 text the view's size counts bytes and not letters: the 7 letters here take
    // 14 bytes, and the 9 letters of kPortuguese take 10.
    static constexpr std::string_view kRussian = "Русский";
    static constexpr std::string_view kEnglish = "English";
    static constexpr std::string_view kPortuguese = "Português";
    static constexpr std::string_view kSend = "Send";
    static constexpr std::string_view kWaiting = "Please wait";
    static constexpr std::string_view kInventory = "Bag";
    static constexpr std::string_view kMap = "Map";
    static constexpr std::string_view kMarket = "Shop";
    static constexpr std::string_view kFastPanel = "Quick";
    static constexpr std::string_view kChat = "Chat";
    static constexpr std::string_view kAttack = "Attack";
    static constexpr std::string_view kAttackSlow = "Heavy";
    static constexpr std::string_view kBlock = "Block";
    static constexpr std::string_view kRoll = "Roll";
    static constexpr std::string_view kShoot = "Shoot";
    static constexpr std::string_view kInteract = "Battle";
    static constexpr std::string_view kInteractLoot = "Pick up";
    static constexpr std::string_view kTakeAll = "Take all";
    static constexpr std::string_view kMainView = "Main";
    static constexpr std::string_view kResourceView = "Resources";
    static constexpr std::string_view kEquip = "Equip";
    static constexpr std::string_view kEquipConsumable = "Quick slot";
    static constexpr std::string_view kUnEquip = "Take off";
    static constexpr std::string_view kRemove = "Delete";
    // A full question, unlike the one-word kRemove above, so the two are not interchangeable.
    static constexpr std::string_view kDeleteItem = "Delete the item?";
    static constexpr std::string_view kToVault = "To the vault";
    static constexpr std::string_view kToInventory = "To the bag";
    static constexpr std::string_view kBuyCell = "Buy a vault cell";
    static constexpr std::string_view kBuy = "Buy";
    static constexpr std::string_view kQuests = "Quests";
    static constexpr std::string_view kQuestAccept = "Accept";
    static constexpr std::string_view kQuestDone = "Hand in";
    static constexpr std::string_view kSale = "Sell";
    static constexpr std::string_view kSellOne = "Sell one";
    static constexpr std::string_view kSellAll = "Sell all";
    static constexpr std::string_view kRepairEquip = "Repair equipment";
    static constexpr std::string_view kRepairInventory = "Repair bag";
    static constexpr std::string_view kRepairSingle = "Repair one";
    static constexpr std::string_view kCraft = "Craft";
    static constexpr std::string_view kAuction = "Auction";
    static constexpr std::string_view kDeath = "You died";
    static constexpr std::string_view kRessurectionFree = "Revive";
    // The 40 is part of the text and is not computed from a price, so the caption does not follow
    // a price changed elsewhere.
    static constexpr std::string_view kRessurectionPaid = "Revive for 40";
    static constexpr std::string_view kRessurectionAds = "Revive for a video";
    static constexpr std::string_view kStuck = "Stuck? The character will die and revive.";
    static constexpr std::string_view kStuckCharacter = "Stuck?";
    // The constant is named after the first half of what kStuck announces, dying, and the caption
    // shows the second half, reviving. The text equals kRessurectionFree, but the two can be
    // changed apart.
    static constexpr std::string_view kKill = "Revive";
    static constexpr std::string_view kLoading = "Loading";
    static constexpr std::string_view kDailyRewards = "Daily rewards";
    static constexpr std::string_view kMail = "Mail";
    static constexpr std::string_view kReward = "Rewards";
    static constexpr std::string_view kRubies = "Rubies";
    static constexpr std::string_view kPromotion = "Offers";
    // Repeats the text of kResourceView as a separate constant, so rewording one leaves the other
    // as it is.
    static constexpr std::string_view kResource = "Resources";
    static constexpr std::string_view kPremium = "Premium";
    static constexpr std::string_view kGold = "Gold";
    static constexpr std::string_view kNotice = "";
    // PriceText puts this in a new price label, so the label reads 0 until another text is set.
    static constexpr std::string_view kZero = "0";
    // The barman's three ways to pay for a food.
    static constexpr std::string_view kPayCoins = "Coins";
    static constexpr std::string_view kPayVideo = "Video";
    // As with kRessurectionPaid, the amount is fixed text and has to be kept in step by hand with
    // what is really charged or given.
    static constexpr std::string_view kPayRubies = "+15 rubies";

    // The item windows' stat rows, named as the filler reads them, with the caption each shows and
    // the holder of its value text.
    struct StatRow {
        // Both members are views that own no characters, so a row may only point at text that
        // outlives it, such as the literals and constants used below.
        std::string_view name, caption;
    };
    // The size is written out by hand. A fifteenth row without raising it does not compile, while
    // raising it without adding a row compiles and leaves a row with an empty name and caption.
    // The inner pair of braces belongs to the array inside std::array and is needed because each
    // row is itself a braced list.
    static constexpr std::array<StatRow, 14> kStatRows{{
        {StatRowTexts::kAttack, "Attack"},
        {StatRowTexts::kDefence, "Defence"},
        {StatRowTexts::kHealth, "Health"},
        {StatRowTexts::kEnergy, "Energy"},
        {StatRowTexts::kRegeneration, "Regeneration"},
        {StatRowTexts::kRegenerationEnergyMultiplier, "Energy regen"},
        {StatRowTexts::kRegenerationHealthMultiplier, "Health regen"},
        {StatRowTexts::kCriticalMultiplier, "Critical hit"},
        {StatRowTexts::kMoveMultiplier, "Speed"},
        {StatRowTexts::kCriticalChance, "Critical chance"},
        {StatRowTexts::kCellsInventoryMain, "Main cells"},
        {StatRowTexts::kCellsInventoryResource, "Resource cells"},
        {StatRowTexts::kDurability, "Durability"},
        {StatRowTexts::kDescription, ""},
    }};
    // Stands outside StatRow because it is one name for all rows and does not vary with the row.
    static constexpr std::string_view kStatRowValue = "value";
};
