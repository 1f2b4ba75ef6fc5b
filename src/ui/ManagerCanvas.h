#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Sprite.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "itemcells/ItemWindowContext.h"
#include "itemcells/ItemWindowScreen.h"
#include "itemcells/SaleCellScreen.h"
#include "net/ChatBubbles.h"
#include "net/SessionScreens.h"
#include "state/Coin.h"
#include "state/Item.h"
#include "ui/FirstStartSettings.h"
#include "world/appearance/DemoCharacter.h"
#include "world/interaction/InteractionScreens.h"
#include "world/interaction/NpcScreens.h"
#include "world/player/DeathScreen.h"
#include "world/player/GatheringBar.h"
#include "world/player/HealthBars.h"
#include "world/player/ItemIntakeScreen.h"
#include "world/player/QuickUseButtons.h"
#include "itemcells/QuickUseHost.h"

class InteractiveBar;
class SlotData;
class TextLifeTime;

// The one screen controller: every module, panel and widget of the interface that the game reaches.
// A module is shown and hidden as a whole. Fields are configured with the scene.
class ManagerCanvas : public engine::Component, public SessionScreens, public ChatBubbles, public HealthBars,
                      public DeathScreen, public QuickUseButtons, public GatheringBar, public ItemIntakeScreen,
                      public InteractionScreens,
                      public NpcScreens, public ItemWindowContext, public ItemWindowScreen, public SaleCellScreen,
                      public QuickUseHost {
public:
    static inline engine::Ref<ManagerCanvas> instance;

    engine::Ref<engine::GameObject> canvasGame, canvasMenu, world;
    // The menus' scenery, destroyed at world entry.
    engine::Ref<engine::GameObject> menuObjects;

    // HUD: the thumb-stick with the action buttons, the status panel, the combat and free-movement
    // button sets, and the loot window.
    engine::Ref<engine::GameObject> moduleController, moduleStatus, ButtomsCombatTrue, ButtomsCombatFalse;
    engine::Ref<engine::GameObject> moduleTakeLoot;

    // Item grids. Every cell carries a SlotData and an image, with its label as the first child.
    engine::Ref<engine::GameObject> moduleInventory;
    std::vector<engine::Ref<engine::GameObject>> cellsInventory, cellsEquipment;
    std::vector<engine::Ref<engine::GameObject>> cellsSaleInventory, cellsSaleEquipment;
    std::vector<engine::Ref<engine::GameObject>> cellsVaultInventory, cellsVaultConsumable, cellsVaultStorage;

    // The item window of the inventory, equipment and quick-slot cells.
    engine::Ref<engine::GameObject> ItemInformation;
    engine::Ref<engine::Image> informationWindowIcon;
    engine::Ref<engine::Text> informationWindowName;
    std::vector<engine::Ref<engine::GameObject>> informationWindowDescription;  // the stat rows
    engine::Ref<engine::Text> informationWindowPriceBronze, informationWindowPriceSilver, informationWindowPriceGold;
    // The vault's item window with its two transfer buttons.
    engine::Ref<engine::GameObject> ItemInformationVault;
    engine::Ref<engine::Image> informationWindowIconVault;
    engine::Ref<engine::Text> informationWindowNameVault;
    std::vector<engine::Ref<engine::GameObject>> informationWindowDescriptionVault;
    engine::Ref<engine::Text> informationWindowPriceBronzeVault, informationWindowPriceSilverVault,
        informationWindowPriceGoldVault;
    engine::Ref<engine::GameObject> button_transfer_from_inventory_to_vault, button_transfer_from_vault_to_inventory;
    // The sale window: unit prices and the price of the whole stack.
    engine::Ref<engine::GameObject> ItemInformationSale;
    engine::Ref<engine::Image> informationWindowIconSale;
    engine::Ref<engine::Text> informationWindowNameSale;
    std::vector<engine::Ref<engine::GameObject>> informationWindowDescriptionSale;
    engine::Ref<engine::Text> informationWindowPriceBronzeSale, informationWindowPriceSilverSale,
        informationWindowPriceGoldSale;
    engine::Ref<engine::Text> informationWindowPriceBronzeSaleAll, informationWindowPriceSilverSaleAll,
        informationWindowPriceGoldSaleAll;

    // The item of the open item window and the cell it came from; both empty while none is open.
    std::shared_ptr<Item> OpenItem;
    engine::Ref<SlotData> OpenSlot;

    // A usable cell without an item, and a loot cell that receives one.
    engine::SpriteHandle emptyCellLoot, filledCellLoot;

    engine::Ref<engine::GameObject> ButtonEquip, ButtonEquipConsumable, ButtonUnEquip, buttonSaleOne, buttonSaleAll;

    // Quest givers' markers and the rows of their quest lists.
    engine::SpriteHandle questGiveImage, questTakeImage, questProgressImage;
    engine::Template questButtonPrefab;
    engine::Ref<engine::GameObject> questButtonParent;
    // Sign-in.
    engine::Ref<engine::GameObject> moduleAuthorization;
    engine::Ref<engine::InputField> menuInputLogin, menuInputPassword;
    engine::Ref<engine::Toggle> menuToggleRememberMe;
    engine::Ref<engine::GameObject> panelGameName, panelAuthorization, panelSelectServer;
    // The button that shows the chosen server, with its online and offline marks.
    engine::Ref<engine::Text> buttonSelectedServerText;
    engine::Ref<engine::GameObject> buttonSelectedServerStatusOn, buttonSelectedServerStatusOff;
    // Account screen: the slot buttons' first child holds the label text.
    engine::Ref<engine::GameObject> panelSelectCharacter, moduleMenuAccount;
    std::vector<engine::Ref<engine::GameObject>> menuCharacterButtons;
    engine::Ref<DemoCharacter> menuCharacterDemoCharacter;
    int menuActiveButton = 0;  // the slot last chosen
    engine::Ref<engine::Button> startButton;

    // The quest window; the three reward lists are parallel.
    engine::Ref<engine::GameObject> moduleQuest, questInformation, buttomQuestAccept, buttomQuestDone;
    engine::Ref<engine::Text> questInformationWindowName, questInformationWindowDescription;
    engine::Ref<engine::Image> questInformationWindowRewardCoin, questInformationWindowRewardItem;
    engine::Ref<engine::Text> questInformationWindowRewardCoinText, questInformationWindowRewardItemText;
    std::vector<engine::Ref<engine::GameObject>> quest_information_reward_objects;
    std::vector<engine::Ref<engine::Image>> quest_information_reward_icons;
    std::vector<engine::Ref<engine::Text>> quest_information_reward_texts;

    // The barman's window: food rows and the chosen food.
    engine::Ref<engine::GameObject> moduleBarman;
    engine::Template buttonBarmanPrefab;
    engine::Ref<engine::Transform> buttonBarmanParent;
    engine::Ref<engine::Image> eatInformationWindowIcon;
    engine::Ref<engine::Text> eatInformationWindowDescription;
    std::vector<engine::Ref<engine::GameObject>> eatInformationWindowDescriptionIcons;
    engine::Ref<engine::Text> eatInformationWindowName, eatInformationWindowPriceGold, eatInformationWindowPriceSilver,
        eatInformationWindowPriceBronze;
    engine::Ref<engine::GameObject> eatInformationWindowButtonBuyEat, eatModuleReward;

    // The vendor's window: item rows and the chosen item.
    engine::Ref<engine::GameObject> moduleVendor;
    engine::Template buttonVendorPrefab;
    engine::Ref<engine::Transform> buttonVendorParent;
    engine::Ref<engine::Image> itemInformationWindowIcon;
    engine::Ref<engine::Text> itemInformationWindowDescription;
    std::vector<engine::Ref<engine::GameObject>> itemInformationWindowDescriptionIcons;
    engine::Ref<engine::Text> itemInformationWindowName, itemInformationWindowPriceGold, itemInformationWindowPriceSilver,
        itemInformationWindowPriceBronze;
    engine::Ref<engine::GameObject> itemInformationWindowButtonBuyItem;

    // The craft master's window: recipe rows, the chosen recipe with up to three required items.
    engine::Ref<engine::GameObject> moduleCraft;
    engine::Template buttonCraftPrefab;
    engine::Ref<engine::Transform> buttonCraftParent;
    engine::Ref<engine::Image> craftItemIcon, requiredItemIcon1;
    engine::Ref<engine::Text> requiredItemCount1;
    engine::Ref<engine::Image> requiredItemIcon2;
    engine::Ref<engine::Text> requiredItemCount2;
    engine::Ref<engine::Image> requiredItemIcon3;
    engine::Ref<engine::Text> requiredItemCount3;
    engine::Ref<engine::Text> craftItemName, craftItemCount, craftItemTime;
    engine::Ref<engine::Slider> craftSlider;
    engine::Ref<engine::GameObject> buttonCraftItem, craftModuleReward;

    // The auction window and the death screen with its two resurrection buttons.
    engine::Ref<engine::GameObject> moduleAuction, moduleRessurection, buttonRessurectionFree, buttonRessurectionPaid;
    const std::vector<engine::Ref<engine::GameObject>>& ConsumableButtons() const override { return buttonsConsumableActive; }
    // Character creation.
    engine::Ref<engine::GameObject> moduleCreateCharacter;
    engine::Ref<engine::InputField> createCharacterInputName;
    engine::Ref<DemoCharacter> createCharacterDemoCharacter;
    // The one modal message box.
    engine::Ref<engine::GameObject> moduleMessage;
    engine::Ref<engine::Text> moduleMessageText;
    // Chat: the bubbles' layer and template, the player's own line and the chat input.
    engine::Ref<engine::Transform> moduleChatParent;
    engine::Template chatBoxPrefab;
    engine::Ref<engine::GameObject> localPlayerChat, inputChat;
    // The gathering bar, the craft bar's panel, the combat-stance button and the interaction button
    // (the label of each button is the text widget of its first child).
    engine::Ref<InteractiveBar> moduleInteractiveBarResource;
    engine::Ref<engine::GameObject> moduleInteractiveBarCraft, buttonInteract, buttonInteractLoot;
    // The craft rows' looks: an order not started and an order done.
    engine::SpriteHandle craftItemDefault, craftItemDoneImage;
    engine::Ref<engine::GameObject> repairSingleButton;
    // Floating notices: copies of `prefabItemBuyText` (carrying a TextLifeTime) under `parentItemBuyText`.
    engine::Template prefabItemBuyText;
    engine::Ref<engine::Transform> parentItemBuyText;
    // Guest entry; `moduleWaiting` is the waiting screen.
    engine::Ref<engine::GameObject> moduleGuestEntrace;
    engine::Ref<engine::GameObject> moduleWarningEntrace, moduleGuestRegistration, moduleWaiting, iconGuestRegistration;
    engine::Ref<engine::InputField> gameGuestInputLogin, gameGuestInputPassword;
    // The daily-reward strip.
    engine::Ref<engine::GameObject> moduleDailyRewards;
    engine::Template prefabDayReward;
    engine::Ref<engine::Transform> parentDayReward;
    engine::Ref<engine::Text> dailyRewardsText;
    // First start.
    engine::Ref<engine::GameObject> moduleSystemLanguage, moduleSystemLicenseAgreement;
    // The terms-of-use page, from the first-start settings.
    std::string licenseAgreementAddress = std::string(FirstStartSettings::kDefaultLicenseAgreementAddress);
    // The market window with its six tab panels.
    engine::Ref<engine::GameObject> moduleMarket, panelBuyRuby, panelBuyPromotion, panelBuyResource, panelBuyPremium,
        panelBuyGold, panelReward;
    // Mail: rows made from `mailMessagePrefab` under `mailMessagesParent`; `allMails` are those shown.
    engine::Ref<engine::GameObject> moduleMail;
    engine::Ref<engine::Transform> mailMessagesParent;
    engine::Template mailMessagePrefab;
    std::vector<engine::Ref<engine::GameObject>> allMails;
    // Small screens: the stuck character, the world's loading bar, the fast panel and the vault screen.
    engine::Ref<engine::GameObject> moduleStuckCharacter, moduleLoadWorld;
    engine::Ref<engine::Slider> sliderLoadWorld;
    engine::Ref<engine::GameObject> moduleFastPanel, moduleInventoryVault;
    // Buying a vault cell; `panelBuyCellRubiesPrice` holds the next cell's price.
    engine::Ref<engine::GameObject> panelBuyCellVault;
    engine::Ref<engine::Text> panelBuyCellDescription, panelBuyCellRubiesCount, panelBuyCellRubiesPrice,
        panelBuyCellRubiesBalance;
    engine::Ref<engine::GameObject> panel_select_target_health_bar;
    // The map screen (its active-quest rows live under ManagerData.questInfosParent).
    engine::Ref<engine::GameObject> moduleMap;
    // Deleting an item after a confirmation.
    engine::Ref<engine::GameObject> panelDeleteItem;
    engine::Ref<engine::Text> delete_item_head_text, delete_item_name_text;
    engine::Ref<engine::Image> delete_item_icon;
    engine::Ref<engine::GameObject> button_remove_item;
    // Cameras of the sign-in, menu and world views.
    engine::Ref<engine::GameObject> cameraAuthorization, cameraMenu, cameraGame;

    // What the one-second tick writes.
    // Repair prices of all equipment and of the main inventory, and the sale view's wallet.
    engine::Ref<engine::Text> goldRepairEquip, silverRepairEquip, bronzeRepairEquip;
    engine::Ref<engine::Text> goldRepairInventory, silverRepairInventory, bronzeRepairInvntory;
    engine::Ref<engine::Text> rubiesSaleInventory, goldSaleInventory, silverSaleInventory, bronzeSaleInvntory;
    // The live wallet: bronze 0, silver 1, gold 2, rubies 3.
    std::vector<Coin> Coins;
    // Every active buff's icon is a copy of `buffPrefab` (carrying a BuffInformation) under
    // `moduleBuffParent`.
    engine::Ref<engine::GameObject> moduleBuffParent;
    engine::Template buffPrefab;
    // Fills show health and energy.
    engine::Ref<engine::Image> localPlayerHpBar, localPlayerEnergyBar;
    // The HUD cells of the quick slots, each with a SlotData and an image.
    std::vector<engine::Ref<engine::GameObject>> buttonsConsumableActive;
    // The achievement banner.
    engine::Ref<engine::GameObject> moduleAchivement;
    engine::Ref<engine::Text> achivementName;
    engine::Ref<engine::Image> achivementIcon;

    void Awake() override;
    // Fills the sign-in inputs with the stored login and password.
    void Start() override;
    // In the world the HUD follows the combat state; before it, while the account screen is shown,
    // the chosen slot is applied again.
    void Update() override;

    // First start (ManagerCanvasFirstStart.cpp).
    // Toggles the terms screen; closing it opens the server list, opening it sends "show_license".
    void ShowSystemLicenseAgreement();
    // Accept: stores the acceptance, closes the terms (the server list opens), low settings.
    void SystemLicenceAgreementTrue();
    // Decline: stores the refusal and quits.
    void SystemLicenceAgreementFalse();
    // Opens the terms of use on the web.
    void SystemLicenceAgreementRead();
    // Opens the server list over the sign-in panel.
    void ShowPanelSelectServer();

    // Sign-in, registration and guest entry (ManagerCanvasSignIn.cpp). Failed checks show a message
    // (ru or en by the language) and send nothing.
    void SendAuthorization();
    // The sign-in that warns a guest device first.
    void ShowModuleWarningAuthorization();
    void SendRegistration();
    void GuestModule();
    // Back to the sign-in screen.
    void SelectModuleAuthorization();
    // A guest registers the guest account with the form's login and password.
    void SendGuestRegistration();
    // While a sign-in or registration request is out, the waiting screen shows: a reply hides it;
    // a lost connection, or no answer within SignInTexts::kReplyTimeout seconds, hides it with a
    // message.
    void WaitForSignInReply();
    engine::RoutineHandle signInReplyWatch;  // the watch of the request out, finished when none is

    // Account screen (ManagerCanvasAccount.cpp).
    // Chooses slot `num` (decimal text): its character is selected and worn by the live state, or an
    // empty slot opens the creation screen.
    void SelectModuleCreateCharacter(std::string num);
    // Creates a character with the typed name: on the server, or locally offline and for guests.
    void CreateCharacter();
    // The creation screen's back button: to the account screen on a slot that holds a character
    // (an empty active slot would turn it straight back into creation), else to the sign-in.
    void LeaveCharacterCreation();

    // Toggles the language screen of the first start.
    void ShowSystemSelectLanguage();
    // Hides the sign-in, account, creation and guest modules and the menu camera.
    void DisableAllModules();

    // The modal message box: shows it with `msg` (a second message while shown replaces the text).
    void ServerError(std::string msg) override;
    // The message box in the player's language: `en` for English, `ru` for Russian, nothing in the
    // other languages.
    void ServerErrorInLanguage(std::string_view en, std::string_view ru);
    // Floating notices of a refused item and of too few rubies, in ru and en; other languages show the
    // notice template's own text.
    void ShowMessageTakeLootFail();
    void ShowMessageBuyRubiesFail();
    // A floating notice: a copy of `prefabItemBuyText` under `parentItemBuyText`, which rises, fades and
    // destroys itself. The caller sets its text; nullptr when the template or the layer is missing.
    TextLifeTime* CreateFloatingNotice();
    // A new icon of `buff` on the buff panel (a copy of `buffPrefab` under `moduleBuffParent`) with
    // `label`, its sprite and its id; nullptr without the template.
    engine::GameObject* CreateBuffIcon(const CustomComponents::Buff& buff, const std::string& label);
    // Toggles the waiting screen.
    void ShowModuleWaiting();
    // Swaps the menu view and the world view.
    void ChangeCanvas();
    // Hides the NPC windows, the waiting screen, the death screen and the loot window, then relabels
    // the interaction button.
    void CloseAllModule();
    // The in-game HUD (ManagerCanvasHud.cpp).
    // Relabels the interaction button by the current interaction target.
    void CheckInterfaceDetector();
    // The combat button set shown and the loot window closed; the free-movement set shown.
    void CanvasOnCombat();
    void CanvasOffCombat();
    // The combat-stance button: toggles the combat set and the player's stance.
    void ActivePreCombat();
    // The NPC windows; the barman's, vendor's and craft master's play their sound when they open.
    void ShowQuestModule(bool _status) override;
    void ShowBarmanModule(bool _status) override;
    void ShowVendorModule(bool _status) override;
    void ShowCraftModule(bool _status) override;
    void ShowAuctionModule(bool _status);
    // Back to the plain HUD: the inventory, item, death, loot, quest, vendor and vault windows close.
    void ShowGameModule();
    void ShowModuleMenu();
    void ShowModuleFastPanel();

    // Death and resurrection (ManagerCanvasResurrection.cpp).
    // The death screen: combat ends and the point nearest to the fallen player is chosen.
    void ShowModuleRessurection() override;
    // Back at the chosen point with full health and energy; the free way wears the equipment.
    void RessurectionFree();
    void RessurectionPaid();
    // 40 rubies for the paid way; too few shows a message and the death screen stays.
    void RessurectionPaidRubies();
    // A rewarded video for the paid way.
    void RessurectionPaidWatchAds();
    void ShowModuleStuckCharacter();
    // The stuck character dies (and so reaches the death screen).
    void KillCharacter();
    // Opens the account screen with the account's characters on the slot buttons.
    void SelectModuleMenuAccount() override;
    // World entry (ManagerCanvasWorldEntry.cpp), bound to the account screen's start button: the
    // selected character enters the world with its wallet, quick slots and buffs, is announced with
    // "joinCluster" and the loading bar runs. Without a selected character nothing changes.
    void StartLoadGame();
    // The loading bar: it fills a step per physics step and closes on the 64th; the world cells
    // stream every 0.2 s meanwhile, then every 7 s.
    engine::Routine LoadingWorld();
    // The achievement banner, in real time: after 0.1 s it shows the icon and name for 2.3 s.
    engine::Routine ShowAchivement(engine::SpriteHandle _icon, std::string _name);

    // The inventory, equipment and quick-slot screens (ManagerCanvasInventory.cpp). The operations act
    // on `OpenItem` and `OpenSlot` and redraw the screen.
    void ShowInventoryModule();
    // Waits for the next frame, then draws the main view.
    engine::Routine LoadInventory();
    // The grid with the main or the resource inventory (emptied stacks dropped), the equipment and
    // quick-slot columns and the wallet's texts.
    void LoadInventoryMain();
    void LoadInventoryResource();
    void LoadInventoryEquipmentment();
    void LoadInventoryConsumable();
    // The opened stack onto the first free equipment slot or quick slot of its kind, or in place of
    // the first one's item, which returns to the inventory.
    void EquipmentItem();
    void EquipmentConsumable();
    // The opened equipment or quick-slot item back into the inventory, when it has room.
    void UnEquipmentItem();
    // The delete confirmation, and the deletion it confirms.
    void ShowModulePreRemoveItem();
    void RemoveItem();
    // The loot window's take-all: one cell every 0.15 s of real time while the window stays open on
    // the same container.
    void TakeAll();
    engine::Routine TakeAllItemsInSlots();
    // The list the inventory grid was last drawn from (the live main or resource list).
    std::shared_ptr<ItemList> inventoryGridList;

    // The vault screen (ManagerCanvasVault.cpp).
    void ShowInventoryVault();
    // The vault with the main or the resource view of its inventory column.
    void LoadInventoryVault();
    void LoadInventoryVaultResource();
    // One more vault cell for 350 + 75 rubies per cell bought before.
    void BuyCellVault();
    void TransferFromVaultToInventory();
    void TransferFromInventoryToVault();

    // A tap on an item cell opens its item window (ManagerCanvasItemWindow.cpp): of the inventory grid,
    // of an equipment or quick-slot cell, of a vault grid (the buy cell opens the purchase panel).
    void LoadItemInformation(SlotData& cell) override;
    void LoadItemInformationEquip(SlotData& cell) override;
    void LoadItemInformationVault(SlotData& cell) override;
    // A quick slot of the equipment screen: its rows compared, only the take-off button.
    void LoadItemInformationConsumableEquip(SlotData& cell) override;

    // What the server session calls (ManagerCanvasSession.cpp).
    // After a server is chosen: the chosen-server button shows its label and its online or offline
    // mark; the list closes and the sign-in panel returns.
    void ClosePanelSelectServer() override;
    // Toggles the guest registration form.
    void ShowModuleGuestRegistration();
    // The automatic re-sign-in, 15 seconds of real time after the guest registration was accepted:
    // "authorization" with the account's credentials and "connection" "auto", when connected.
    engine::Routine SendAutoAuthorization();
    // The re-join, 5 seconds of real time after an automatic switch: the full "joinCluster" with the
    // credentials just registered.
    engine::Routine CharacterJoinOnline();

    // The network's and the world's view of the screens (ManagerCanvasLinks.cpp).
    engine::GameObject* ModuleWaiting() const override;
    engine::GameObject* ModuleGuestRegistration() const override;
    engine::GameObject* IconGuestRegistration() const override;
    engine::InputField* MenuInputLogin() const override;
    engine::InputField* MenuInputPassword() const override;
    void StartCharacterJoinOnline() override;
    void StartSendAutoAuthorization() override;
    void AddChatBubble(CustomComponents::Character& character, const engine::Ref<engine::GameObject>& model) override;
    void ShowChatLine(const CustomComponents::Character& character, std::string msg, std::string name) override;
    void RemoveChatBubble(const CustomComponents::Character& character) override;
    engine::Image* LocalPlayerHpBar() const override;
    engine::Image* LocalPlayerEnergyBar() const override;
    InteractiveBar* ResourceBar() const override;
    // Item intake's view of the wallet and its notice (ManagerCanvasIntake.cpp).
    std::vector<Coin>& Wallet() override;
    void ShowIntakeNotice(const std::string& text) override;

    // The interaction detector's view of the screens (ManagerCanvasInteraction.cpp).
    void ShowLootWindow(bool shown) override;
    engine::SpriteHandle EmptyLootCell() const override;
    void CloseQuestWindow() override;
    void CloseBarmanWindow() override;
    void CloseVendorWindow() override;
    void CloseCraftWindow() override;
    void BackToGameScreen() override;
    void OpenVault() override;
    void ShowNoRoom() override;
    void RedrawInventory() override;
    engine::Camera* GameCamera() const override;

    // The quest screens (ManagerCanvasQuests.cpp).
    // Opens (or, with `_status` false, hides) the quest window for `_data`; its buttons follow
    // `_statusQuest`: accept for a quest to take, hand in for one that is done, none while it runs.
    void ShowQuestInformation(bool _status, QuestDataRef _data, QuestStatus _statusQuest);
    // The window's rewards, and its name and description in ru or en; remembers the quest shown.
    void QuestInformationRefresh(QuestDataRef _data);
    // Takes the quest shown unless it is already taken or completed; the windows close in any case.
    void QuestTake();
    // Hands in the quest opened as done: one met objective is taken from the resource inventory and
    // the rewards are granted, once, only while the quest is active. Quest 100 ends the first tutorial.
    void QuestGive();
    // The quest giver's list rows, drawn by status.
    void ClearQuestRows() override;
    void AddQuestRow(const QuestDataRef& quest, QuestStatus status) override;

    // The vendor's sale view and the wallet (ManagerCanvasSelling.cpp, ManagerCanvasWallet.cpp).
    // Carries the wallet (100 bronze make a silver, 100 silver a gold) and writes its counts.
    void LoadMyCoins();
    // The sale grid from the main inventory (emptied stacks dropped first), then the equipment
    // column; from the resource inventory; the equipment column alone.
    void LoadInventoryMainSale();
    void LoadInventoryResourceSale();
    void LoadInventoryEquipmentSale();
    // The sale window's buttons: one unit or the whole stack of the window's item, from the main
    // inventory or else the resource inventory, for its sale price; the window closes.
    void SellOneItem();
    void SellAllItem();
    // Repair-all of the equipped items / of the main inventory for the last tick's prices, breaking
    // one gold and one silver where needed; a price the wallet cannot cover changes nothing.
    void RapairAllEquipment();
    void RapairAllInventory();
    void ChangeRepairSingleMode();
    // A tap on a sale cell with an item, outside the single-repair mode: the sale window with the
    // cell's item, its rows against the worn items and its unit price; the inventory grid's adds the
    // price of the whole stack and the sell buttons, the worn items' offers no sale and leaves the
    // stack's price as it was (ManagerCanvasSaleWindow.cpp).
    void LoadItemInformationSale(SlotData& cell) override;
    void LoadItemInformationEquipSale(SlotData& cell) override;

    // The map, the market, the mail window, the daily-reward strip and chat (ManagerCanvasMap.cpp,
    // ManagerCanvasMarket.cpp, ManagerCanvasMail.cpp, ManagerCanvasDailyRewards.cpp, ManagerCanvasChat.cpp).
    // The map with a row per active quest; closing it hides it and the quest window, and the rows it
    // had go 0.5 s of game time later.
    void ShowModuleMap();
    void CloseModuleMap();
    // The market over a hidden HUD, always on its reward tab; closing it brings the HUD back.
    void ShowModuleMarket();
    void CloseModuleMarket();
    // The six tabs: each shows its own panel and hides the other five.
    void MarketSelectPromotion();
    void MarketSelectGold();
    void MarketSelectPremium();
    void MarketSelectResource();
    void MarketSelectRuby();
    void MarketSelectReward();
    // The mail window with a row per entry still holding its item, numbered from 1000, 180 high each.
    void ShowModuleMail();
    // At world entry: the highest day claimed, then a tile per day of the strip, and its title.
    void LoadDailyRewards();
    // Sends the line typed into `input`'s field as the played character's, unless it is empty; the
    // input closes either way.
    void SendChatMessage(engine::GameObject* input);
    // Opens the chat input with its field focused, where the HUD shows the chat button.
    void OpenChatInput();

    // What the item cells read and ask of the screens: the stat rows' language and worn items, and
    // the sale cells' single repair (ManagerCanvasItemCells.cpp; the repair notice, the same
    // as repair-all's, in ManagerCanvasSelling.cpp).
    Language WindowLanguage() const override;
    const ItemList* WornItems() const override;
    bool RepairSingleMode() const override;
    ItemList* LiveMainInventory() override;
    std::vector<std::shared_ptr<InventoryEquipment>>* LiveEquipment() override;
    bool PayRepairPrice(const CoinPrice& price) override;
    void ShowRepairNotice(const CoinPrice& price) override;
    void RedrawSaleView() override;
    // What the quick-use cells use (ManagerCanvasQuickUse.cpp).
    CustomComponents::Character* Played() override;
    std::vector<std::shared_ptr<InventorySupport>>* QuickSlots() override;
    Bolt* ChosenBolts() override;
    // Creates or renews the buff's icon: the one helper of every buff that starts or is renewed.
    engine::GameObject* ShowBuffIcon(CustomComponents::Buff& buff, const std::string& label) override;
    void PlayBoltsChosen() override;
    void PlayBuffStarted() override;

private:
    void SellItem(bool whole);
    // The chat key: it opens the chat input, or sends the line while the input is open.
    void FollowChatKey();
    // The per-frame steps in the world and on the account screen.
    void UpdateHud();
    void UpdateAccountScreen();
    // Both resurrections: health and energy full, the player at the chosen point, the plain HUD.
    void ReturnToPoint(bool paid);
};
