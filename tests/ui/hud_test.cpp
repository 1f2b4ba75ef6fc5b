/*
 * Exercises the in-game HUD: the combat and free button sets, the stance and interaction buttons,
 * the windows, the fast panel and the attack buttons. The HUD draws its state from others, namely
 * the flags of BattleManager, the target of LootDetector and the stored tutorial step, so tests
 * set those first and then run one step and look at what is shown. That step is the canvas's own
 * Update, a refresh call, or a tap on a button by its path. Objects are often put in the opposite
 * state beforehand, so that a check cannot pass on a HUD that did nothing.
 */
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "SoundPlays.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/Component.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "shell/ManagerSound.h"
#include "state/EnumText.h"
#include "world/combat/BattleManager.h"
#include "world/interaction/CraftOrderState.h"
#include "world/interaction/LootDetector.h"

namespace {

// A craft master's order state as the interaction label reads it.
class CraftMasterStub : public engine::Component, public CraftOrderState {
public:
    // Set directly by the tests, so each combination can be tried, even one that FinishOrder would
    // not leave behind.
    bool lockNPC = false, orderDone = false;
    bool LockNPC() const override { return lockNPC; }
    bool OrderDone() const override { return orderDone; }
    void FinishOrder() override {
        orderDone = true;
        lockNPC = false;
    }
};

// The text sits on the button's first child, so that child must exist and carry a Text component.
std::string LabelOf(const engine::Ref<engine::GameObject>& button) {
    return button->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>()->text;
}

void SetLabelOf(const engine::Ref<engine::GameObject>& button, const std::string& text) {
    button->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>()->text = text;
}

}  // namespace

class Hud : public GameSceneTest {
protected:
    // The link is marked as down before Start, so the scene comes up without a connection.
    Hud() {
        link->connected = false;
        Start();
        EnterWorld();
        // The stance button and both button sets lie under this module and cannot be seen while it
        // is hidden.
        canvas().moduleController->SetActive(true);
        // The scene's own where it has them.
        if (!BattleManager::instance) scene->CreateObject("BattleManager")->AddComponent<BattleManager>();
        // Created only when missing, so the static instance keeps pointing at the scene's own
        // component where there is one.
        if (!LootDetector::instance) scene->CreateObject("LootDetector")->AddComponent<LootDetector>();
        // Borrowed from the scene, which owns both components; the pointers are good only as long
        // as it lives.
        battle = BattleManager::instance.get();
        detector = LootDetector::instance.get();
        // Drops the sounds of starting and entering, so tests count only their own.
        engine::AudioLog::Clear();
    }

    // The HUD's per-frame step alone, as the other components' frames would change the flags it reads.
    void HudFrame() { canvas().Update(); }

    BattleManager* battle = nullptr;
    LootDetector* detector = nullptr;
};

TEST_F(Hud, CombatShowsTheCombatSetConsumesPreCombatAndHidesTheStanceButton) {
    canvas().moduleTakeLoot->SetActive(true);
    canvas().buttonInteract->SetActive(true);
    // Both flags are set to show which wins: combat does, and preCombat is cleared in the same
    // frame. The stance button therefore does not appear.
    battle->combat = true;
    battle->preCombat = true;

    HudFrame();

    EXPECT_TRUE(Shown(canvas().ButtomsCombatTrue));
    EXPECT_FALSE(Shown(canvas().ButtomsCombatFalse));
    EXPECT_FALSE(Shown(canvas().moduleTakeLoot));
    EXPECT_FALSE(battle->preCombat);
    EXPECT_FALSE(Shown(canvas().buttonInteract));
}

TEST_F(Hud, WithNeitherFlagTheFreeSetShowsAndTheStanceButtonHides) {
    // All three start opposite to what is expected, so the frame has to change each of them.
    canvas().ButtomsCombatTrue->SetActive(true);
    canvas().ButtomsCombatFalse->SetActive(false);
    canvas().buttonInteract->SetActive(true);

    HudFrame();

    EXPECT_FALSE(Shown(canvas().ButtomsCombatTrue));
    EXPECT_TRUE(Shown(canvas().ButtomsCombatFalse));
    EXPECT_FALSE(Shown(canvas().buttonInteract));
}

TEST_F(Hud, TheStanceButtonIsLabelledByStanceAndLanguage) {
    struct Case {
        Language language;
        bool inStance;
        std::string label;  // expected; "keep" leaves what it had
    };
    // Portuguese has no text of its own for this button, so whatever label was there stays, in the
    // stance and out of it.
    const std::vector<Case> cases{
        {Language::en, false, "Battle"}, {Language::ru, false, "В бой"}, {Language::pt, false, "keep"},
        {Language::en, true, "Out"},     {Language::ru, true, "Бег"},    {Language::pt, true, "keep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumText(c.language)) + (c.inStance ? " in the stance" : " free"));
        SetLanguage(c.language);
        SetLabelOf(canvas().buttonInteract, "keep");
        canvas().buttonInteract->SetActive(false);
        canvas().buttonInteractLoot->SetActive(true);
        // The HUD knows the stance by whether the combat set is active, not by a flag, so this
        // line is what puts the player in it.
        canvas().ButtomsCombatTrue->SetActive(c.inStance);
        battle->combat = false;
        battle->preCombat = true;

        HudFrame();

        EXPECT_TRUE(Shown(canvas().buttonInteract));
        EXPECT_EQ(LabelOf(canvas().buttonInteract), c.label);
        // In the stance the interaction button goes in every language; outside it stays.
        EXPECT_EQ(Shown(canvas().buttonInteractLoot), !c.inStance);
        // Without combat the frame leaves preCombat set and the combat set as it was, so the
        // button goes on showing until something else changes the flag.
        EXPECT_TRUE(battle->preCombat);
        EXPECT_EQ(Shown(canvas().ButtomsCombatTrue), c.inStance);
    }
}

TEST_F(Hud, TheStanceButtonTogglesTheCombatSetAndTheStance) {
    battle->preCombat = true;
    // With preCombat alone set, this frame brings up the stance button that is tapped next.
    HudFrame();
    canvas().moduleTakeLoot->SetActive(true);

    Tap("UI/canvasGame/moduleController/buttonInteract");
    EXPECT_TRUE(Shown(canvas().ButtomsCombatTrue));
    EXPECT_FALSE(Shown(canvas().moduleTakeLoot));
    EXPECT_TRUE(player().atarget);
    EXPECT_TRUE(Shown(canvas().ButtomsCombatFalse));  // left for the next frame to put in line

    // The same action called directly a second time takes back both the combat set and the
    // player's atarget flag.
    canvas().ActivePreCombat();
    EXPECT_FALSE(Shown(canvas().ButtomsCombatTrue));
    EXPECT_FALSE(player().atarget);
}

TEST_F(Hud, TheInteractionButtonIsLabelledInRussianByTheTargetsTag) {
    struct Case {
        std::string tag;
        bool lockNPC, orderDone;
        std::string label;  // "keep": the button is neither shown nor relabelled
    };
    // For a craft master lockNPC is looked at first: while it is true the button is left alone
    // even if the order is done. Otherwise orderDone chooses between collecting the order and
    // talking. A vault keeper's tag gets no label at all.
    const std::vector<Case> cases{
        {"Loot", false, false, "Подобрать"},        {"Resource", false, false, "Добыть"},
        {"Chest", false, false, "Открыть"},         {"QuestNPC", false, false, "Поговорить"},
        {"BarmanNPC", false, false, "Поговорить"},  {"AuctionNPC", false, false, "Поговорить"},
        {"VendorNPC", false, false, "Торговать"},   {"CraftNPC", false, true, "Забрать заказ"},
        {"CraftNPC", false, false, "Поговорить"},   {"CraftNPC", true, true, "keep"},
        {"CraftNPC", true, false, "keep"},          {"VaultNPC", false, false, "keep"},
    };
    // The interface is in English, yet the labels expected are the Russian ones, so they do not
    // depend on the chosen language.
    SetLanguage(Language::en);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag + (c.lockNPC ? " making" : "") + (c.orderDone ? " done" : ""));
        engine::GameObject* target = scene->CreateObject("target");
        target->tag = c.tag;
        // Every target gets the stub, but its flags are set only in rows tagged CraftNPC.
        auto* master = target->AddComponent<CraftMasterStub>();
        master->lockNPC = c.lockNPC;
        master->orderDone = c.orderDone;
        detector->interactiveTarget = target;
        // Label and visibility are both reset, so nothing from the row before can pass for a
        // result.
        SetLabelOf(canvas().buttonInteractLoot, "keep");
        canvas().buttonInteractLoot->SetActive(false);

        canvas().CheckInterfaceDetector();

        EXPECT_EQ(LabelOf(canvas().buttonInteractLoot), c.label);
        // The label doubles as the expectation for visibility: a row that keeps its text must also
        // keep the button hidden.
        EXPECT_EQ(Shown(canvas().buttonInteractLoot), c.label != "keep");
    }
}

// CloseAllModule refreshes the interaction button as its last use here shows. A target during
// combat changes nothing, nor does peace without a target; only a target outside combat relabels
// it.
TEST_F(Hud, TheInteractionButtonStaysDuringCombatOrWithoutATarget) {
    engine::GameObject* target = scene->CreateObject("chest");
    target->tag = "Chest";
    SetLabelOf(canvas().buttonInteractLoot, "before");

    battle->combat = true;
    detector->interactiveTarget = target;
    canvas().CloseAllModule();
    EXPECT_EQ(LabelOf(canvas().buttonInteractLoot), "before");

    battle->combat = false;
    detector->interactiveTarget = nullptr;
    canvas().CloseAllModule();
    EXPECT_EQ(LabelOf(canvas().buttonInteractLoot), "before");
    EXPECT_FALSE(Shown(canvas().buttonInteractLoot));

    detector->interactiveTarget = target;
    canvas().CloseAllModule();
    EXPECT_EQ(LabelOf(canvas().buttonInteractLoot), "Открыть");
}

TEST_F(Hud, NpcWindowsOpenWithTheirSoundsAndCloseSilently) {
    struct Case {
        const char* name;
        void (ManagerCanvas::*show)(bool);
        engine::Ref<engine::GameObject> ManagerCanvas::*module;
        // A null member pointer tests as false, which turns the expected number of plays to 0 and
        // skips the check by clip.
        engine::AudioClipHandle ManagerSound::*sound;  // none for the auction
    };
    const std::vector<Case> cases{
        {"barman", &ManagerCanvas::ShowBarmanModule, &ManagerCanvas::moduleBarman, &ManagerSound::openBarman},
        {"vendor", &ManagerCanvas::ShowVendorModule, &ManagerCanvas::moduleVendor, &ManagerSound::openVendor},
        {"craft", &ManagerCanvas::ShowCraftModule, &ManagerCanvas::moduleCraft, &ManagerSound::openCraft},
        {"auction", &ManagerCanvas::ShowAuctionModule, &ManagerCanvas::moduleAuction, nullptr},
    };
    ManagerSound& sound = *ManagerSound::instance;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::AudioLog::Clear();
        (canvas().*c.show)(true);
        EXPECT_TRUE(Shown(canvas().*c.module));
        // The total and the count by clip work together: one play in all, and it is the right
        // sound.
        EXPECT_EQ(engine::AudioLog::plays().size(), c.sound ? 1u : 0u);
        if (c.sound) {
            EXPECT_EQ(PlaysOf(sound.*c.sound), 1u);
        }

        // Emptied again so that the opening sound is not counted against the closing.
        engine::AudioLog::Clear();
        (canvas().*c.show)(false);
        EXPECT_FALSE(Shown(canvas().*c.module));
        EXPECT_TRUE(engine::AudioLog::plays().empty());
    }
}

TEST_F(Hud, TheQuestWindowClosesWithItsInformationButOpensWithoutIt) {
    canvas().ShowQuestModule(true);
    EXPECT_TRUE(Shown(canvas().moduleQuest));
    EXPECT_FALSE(Shown(canvas().questInformation));

    // Opened by hand, since showing the quest window does not open it. Closing the window must
    // then take it away as well.
    canvas().questInformation->SetActive(true);
    canvas().ShowQuestModule(false);
    EXPECT_FALSE(Shown(canvas().moduleQuest));
    EXPECT_FALSE(Shown(canvas().questInformation));
}

TEST_F(Hud, TheFastPanelTogglesAndAdvancesTheTutorialOnlyAtStepSeven) {
    struct Case {
        int step, after;
    };
    // Only step 7 moves, and it goes straight to 999; the steps 6 and 3 stay put.
    for (const Case& c : std::vector<Case>{{6, 6}, {7, 999}, {3, 3}}) {
        SCOPED_TRACE(c.step);
        // Two taps for each step leave the panel closed again for the next. The step is written
        // anew before each tap, so closing must advance it just as opening does.
        for (bool opening : {true, false}) {
            engine::Prefs::SetInt("tutorial_1", c.step);
            Tap("UI/canvasGame/moduleController/ButtomsCombatFalse/buttonFastPanel");
            EXPECT_EQ(Shown(canvas().moduleFastPanel), opening);
            EXPECT_EQ(engine::Prefs::GetInt("tutorial_1"), c.after);
        }
    }
}

TEST_F(Hud, ThePlainHudReturnsAndAdvancesTheTutorialOnlyAtStepSix) {
    using Module = engine::Ref<engine::GameObject> ManagerCanvas::*;
    const std::vector<Module> closed{&ManagerCanvas::moduleInventory,    &ManagerCanvas::ItemInformation,
                                     &ManagerCanvas::ItemInformationSale, &ManagerCanvas::moduleRessurection,
                                     &ManagerCanvas::moduleTakeLoot,      &ManagerCanvas::moduleQuest,
                                     &ManagerCanvas::moduleVendor,        &ManagerCanvas::moduleInventoryVault};
    // Everything expected to close is opened first. That includes moduleInventory, which also
    // holds the close button tapped below.
    for (Module module : closed) (canvas().*module)->SetActive(true);
    // Opened as well, to show that returning to the plain HUD does not close every window.
    canvas().moduleBarman->SetActive(true);
    canvas().moduleCraft->SetActive(true);
    // The two parts of the plain HUD start hidden, so the tap has to bring them back.
    canvas().moduleController->SetActive(false);
    canvas().moduleStatus->SetActive(false);
    engine::Prefs::SetInt("tutorial_1", 6);

    Tap("UI/canvasGame/moduleInventory/buttonClose");

    for (Module module : closed) EXPECT_FALSE(Shown(canvas().*module));
    EXPECT_TRUE(Shown(canvas().moduleController));
    EXPECT_TRUE(Shown(canvas().moduleStatus));
    // The barman's and craft master's windows stay.
    EXPECT_TRUE(Shown(canvas().moduleBarman));
    EXPECT_TRUE(Shown(canvas().moduleCraft));
    EXPECT_EQ(engine::Prefs::GetInt("tutorial_1"), 7);

    // Returning to the HUD takes step 6 to 7 and no further. Step 7 is left to the fast panel's
    // button, which moves it to 999.
    engine::Prefs::SetInt("tutorial_1", 7);
    canvas().ShowGameModule();
    EXPECT_EQ(engine::Prefs::GetInt("tutorial_1"), 7);
}

// Entering the world leaves the menu canvas hidden, so the first check makes sure the call is what
// shows it.
TEST_F(Hud, TheMenuCanvasShowsOverTheWorld) {
    EXPECT_FALSE(Shown(canvas().canvasMenu));
    canvas().ShowModuleMenu();
    EXPECT_TRUE(Shown(canvas().canvasMenu));
}

TEST_F(Hud, TheCombatButtonsRunThePlayersActionsInTheStance) {
    struct Case {
        std::string button;
        float energyLeft, cooldown;
        bool blocking;
    };
    // Energy starts at 100, so the quick attack costs 15 and the slow one 25, each with its own
    // cooldown. Blocking costs nothing, starts no cooldown and only raises the defending stance.
    const std::vector<Case> cases{
        {"buttonAttack", 85, 1.0f, false},
        {"buttonAttackSlow", 75, 1.1f, false},
        {"buttonBlock", 100, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Undoes what the button before left behind: a running cooldown or a lock could stop the
        // next action, and spent energy would spoil the sums.
        player().attackCooldown = 0;
        player().lockAttack = player().defenderStance = player().lockMove = false;
        character().currentEnergy = 100;
        // ActivePreCombat is a toggle, and the last pass left the combat set shown. Without hiding
        // it first, the call would leave the stance instead of entering it.
        canvas().ButtomsCombatTrue->SetActive(false);
        canvas().ActivePreCombat();

        Tap("UI/canvasGame/moduleController/ButtomsCombatTrue/" + c.button);

        EXPECT_FLOAT_EQ(character().currentEnergy, c.energyLeft);
        EXPECT_FLOAT_EQ(player().attackCooldown, c.cooldown);
        EXPECT_EQ(player().defenderStance, c.blocking);
    }
}
