#include "scene/SceneHudBindings.h"

#include "scene/BindButton.h"
#include "ui/ManagerCanvas.h"
#include "world/player/LocalPlayerMovement.h"

namespace {

// A combat button runs `action` on the player's controller while there is one.
template <typename Action>
void BindAction(ManagerCanvas& canvas, std::string_view path, Action action) {
    Bind(canvas, canvas.ButtomsCombatTrue, path, [action](ManagerCanvas&) {
        if (LocalPlayerMovement* player = LocalPlayerMovement::instance.get()) action(*player);
    });
}

}  // namespace

void BindHudScreens(ManagerCanvas& canvas) {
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
    Bind(canvas, canvas.questInformation, "buttomQuestAccept", [](ManagerCanvas& c) { c.QuestTake(); });
    Bind(canvas, canvas.questInformation, "buttomQuestDone", [](ManagerCanvas& c) { c.QuestGive(); });
}
