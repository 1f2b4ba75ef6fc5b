/*
 * Connects the HUD's buttons to the calls they make, looking up named buttons under parent objects
 * that the canvas already holds. Interface buttons call ManagerCanvas, while the combat buttons go
 * past it to the current LocalPlayerMovement. The builders must have filled the canvas's fields
 * first, since the parents are read once, while binding. The quick-use cells and the chat field's
 * submit event are hooked up in the same pass.
 */
#include "scene/SceneHudBindings.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/ui/InputField.h"
#include "scene/BindButton.h"
#include "ui/ManagerCanvas.h"
#include "world/player/LocalPlayerMovement.h"

namespace {

// A combat button runs `action` on the player's controller while there is one.
template <typename Action>
void BindAction(ManagerCanvas& canvas, std::string_view path, Action action) {
    // The player is looked up on each tap and not while binding, so the button works for a
    // character that appears or is replaced later, and a tap with no player does nothing.
    Bind(canvas, canvas.ButtomsCombatTrue, path, [action](ManagerCanvas&) {
        if (LocalPlayerMovement* player = LocalPlayerMovement::instance.get()) action(*player);
    });
}

// The market's tab buttons and the operations they run.
struct MarketTab {
    std::string_view button;
    void (ManagerCanvas::*select)();
};
// The size is written out and must follow the entries: one too many does not compile, while one
// too few leaves a last row with an empty name and a null operation, which the loop in
// BindHudScreens would still bind.
constexpr std::array<MarketTab, 6> kMarketTabs{{
    {"buttonReward", &ManagerCanvas::MarketSelectReward},
    {"buttonRuby", &ManagerCanvas::MarketSelectRuby},
    {"buttonPromotion", &ManagerCanvas::MarketSelectPromotion},
    {"buttonResource", &ManagerCanvas::MarketSelectResource},
    {"buttonPremium", &ManagerCanvas::MarketSelectPremium},
    {"buttonGold", &ManagerCanvas::MarketSelectGold},
}};

}  // namespace

void BindHudScreens(ManagerCanvas& canvas) {
    // This button hangs on the controller and belongs to neither button set. Its neighbour
    // buttonInteractLoot gets its click in BuildDetector.
    Bind(canvas, canvas.moduleController, "buttonInteract", [](ManagerCanvas& c) { c.ActivePreCombat(); });
    Bind(canvas, canvas.ButtomsCombatFalse, "buttonFastPanel", [](ManagerCanvas& c) { c.ShowModuleFastPanel(); });
    BindAction(canvas, "buttonAttack", [](LocalPlayerMovement& p) { p.Attack(); });
    BindAction(canvas, "buttonAttackSlow", [](LocalPlayerMovement& p) { p.AttackSlow(); });
    BindAction(canvas, "buttonBlock", [](LocalPlayerMovement& p) { p.Block(); });
    BindAction(canvas, "buttonRoll", [](LocalPlayerMovement& p) { p.Evade(); });
    BindAction(canvas, "buttonShoot", [](LocalPlayerMovement& p) { p.AttackDistance(); });
    Bind(canvas, canvas.moduleFastPanel, "buttonStuckCharacter",
         [](ManagerCanvas& c) { c.ShowModuleStuckCharacter(); });

    Bind(canvas, canvas.moduleRessurection, "buttonRessurectionFree", [](ManagerCanvas& c) { c.RessurectionFree(); });
    Bind(canvas, canvas.moduleRessurection, "buttonRessurectionPaid",
         [](ManagerCanvas& c) { c.RessurectionPaidRubies(); });
    Bind(canvas, canvas.moduleRessurection, "buttonRessurectionAds",
         [](ManagerCanvas& c) { c.RessurectionPaidWatchAds(); });
    Bind(canvas, canvas.moduleStuckCharacter, "buttonKill", [](ManagerCanvas& c) { c.KillCharacter(); });

    Bind(canvas, canvas.moduleInventory, "buttonClose", [](ManagerCanvas& c) { c.ShowGameModule(); });
    Bind(canvas, canvas.moduleInventoryVault, "buttonClose", [](ManagerCanvas& c) { c.ShowGameModule(); });
    Bind(canvas, canvas.moduleQuest, "buttonClose", [](ManagerCanvas& c) { c.ShowQuestModule(false); });
    Bind(canvas, canvas.moduleBarman, "buttonClose", [](ManagerCanvas& c) { c.ShowBarmanModule(false); });
    Bind(canvas, canvas.moduleVendor, "buttonClose", [](ManagerCanvas& c) { c.ShowVendorModule(false); });
    Bind(canvas, canvas.moduleCraft, "buttonClose", [](ManagerCanvas& c) { c.ShowCraftModule(false); });

    // The map, the market with its tabs, the mail button and chat.
    Bind(canvas, canvas.ButtomsCombatFalse, "buttonMap", [](ManagerCanvas& c) { c.ShowModuleMap(); });
    Bind(canvas, canvas.moduleMap, "buttonClose", [](ManagerCanvas& c) { c.CloseModuleMap(); });
    Bind(canvas, canvas.ButtomsCombatFalse, "buttonMarket", [](ManagerCanvas& c) { c.ShowModuleMarket(); });
    Bind(canvas, canvas.moduleMarket, "buttonClose", [](ManagerCanvas& c) { c.CloseModuleMarket(); });
    // The handler copies the member pointer out of the row. A tap on buttonRuby, for example, runs
    // MarketSelectRuby on the canvas it is given.
    for (const MarketTab& tab : kMarketTabs)
        Bind(canvas, canvas.moduleMarket, tab.button, [select = tab.select](ManagerCanvas& c) { (c.*select)(); });
    // BuildGame creates this button directly under canvasGame without a handler, but gives the
    // mail window's close button its own.
    Bind(canvas, canvas.canvasGame, "button_mail", [](ManagerCanvas& c) { c.ShowModuleMail(); });
    Bind(canvas, canvas.moduleController, "localPlayerChat", [](ManagerCanvas& c) { c.OpenChatInput(); });
    Bind(canvas, canvas.inputChat, "buttonSend", [](ManagerCanvas& c) { c.SendChatMessage(c.inputChat.get()); });
    // Submitting the text sends it just as buttonSend does. The InputField sits on the inputChat
    // object itself, so no child lookup is needed, and a missing object or component only leaves
    // this shortcut out.
    if (engine::GameObject* chat = canvas.inputChat.get())
        if (auto* field = chat->GetComponent<engine::InputField>()) {
            const engine::Ref<ManagerCanvas> controller(&canvas);
            field->onSubmit.AddListener([controller](const std::string&) {
                // The submitted string is ignored, because SendChatMessage takes the input object,
                // the same argument the send button passes.
                if (ManagerCanvas* c = controller.get()) c->SendChatMessage(c->inputChat.get());
            });
        }
    Bind(canvas, canvas.questInformation, "buttomQuestAccept", [](ManagerCanvas& c) { c.QuestTake(); });
    Bind(canvas, canvas.questInformation, "buttomQuestDone", [](ManagerCanvas& c) { c.QuestGive(); });

    // The HUD's quick-use cells use what they hold.
    for (const auto& button : canvas.buttonsConsumableActive) BindCellTap(button.get(), &SlotData::ActivateConsumable);
}
