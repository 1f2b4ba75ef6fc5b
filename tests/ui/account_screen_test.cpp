/*
 * Drives the canvas through choosing, showing and creating characters, then reads back labels,
 * visible panels, the selected character and the live equipment. Each test starts signed in with
 * an account that has no characters; those added fill the slots in order, so the first belongs to
 * slot 0. Some results are there at once, while others are the work of the screen's next frame, so
 * a test runs Frame before checking those. The creation tests share this set-up and also look at
 * the messages collected in link.
 */
#include <memory>
#include <string>

#include "GameSceneFixture.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "itemcells/SlotData.h"
#include "state/DefinitionLists.h"
#include "state/ItemData.h"
#include "engine/services/Analytics.h"
#include "world/player/LocalPlayerData.h"

using CustomComponents::Character;

namespace {

const char* kSkin = "texture_skin_02";

// Reads the text from the button's first child, so that child has to be the label.
std::string Label(const engine::Ref<engine::GameObject>& button) {
    return button->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>()->text;
}

// Null entries in the list are skipped. An unknown id gives null, which callers rule out before
// they compare, since an empty cell's item is null as well.
ItemDataRef Definition(int id) {
    for (const auto& item : ManagerData::instance->items)
        if (item && item->id == id) return item;
    return nullptr;
}

}  // namespace

class AccountScreen : public GameSceneTest {
protected:
    void SetUp() override {
        Start();
        // The creation test with a connection expects this login and token in the message it
        // sends.
        data().account->Authorization("walker1", "secret1", "tok");
    }
    // Returns the same object the account holds, so a test can compare it with selectedCharacter
    // by identity.
    std::shared_ptr<Character> AddCharacter(const std::string& name, const std::string& skin = kSkin) const {
        auto character = std::make_shared<Character>(name, skin);
        data().account->AddCharacter(character);
        return character;
    }
    // Finds the nth cell of a kind, counting from 0. The count goes down only on cells of that
    // kind, because && skips nth-- for the others: with nth 1 the first ring cell lowers it to 0
    // and the second is returned. Null when there are too few.
    InventoryEquipment* SlotOf(ItemTagEquip kind, int nth = 0) const {
        for (const auto& slot : LocalPlayerData::instance->inventoryEquipment)
            if (slot->slot->GetComponent<SlotData>()->type == kind && nth-- == 0) return slot.get();
        return nullptr;
    }
};

TEST_F(AccountScreen, LabelsTheSlotsUpToTheFirstThatCannotHoldACharacter) {
    auto& buttons = canvas().menuCharacterButtons;
    ASSERT_GE(buttons.size(), 2u);
    // This label is what marks the slot as unable to hold a character. The account has four, yet
    // the third, Charlie, must not overwrite it.
    buttons[2]->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>()->text = std::string("add a slot");
    for (const char* name : {"Alpha", "Bravo", "Charlie", "Delta"}) AddCharacter(name);
    canvas().SelectModuleMenuAccount();
    EXPECT_EQ(Label(buttons[0]), "Alpha");
    EXPECT_EQ(Label(buttons[1]), "Bravo");
    EXPECT_EQ(Label(buttons[2]), "add a slot");
    EXPECT_TRUE(Shown(canvas().moduleMenuAccount));
    EXPECT_TRUE(Shown(canvas().panelSelectCharacter));
    EXPECT_FALSE(canvas().cameraAuthorization->activeSelf());
    EXPECT_EQ(engine::Analytics::Sent().back(), "show_menu_account");
}

TEST_F(AccountScreen, AnAccountWithoutCharactersTurnsIntoTheCreationScreenAtTheNextFrame) {
    // Slot 0 is active but has no character; opening the account screen is allowed, and the frame
    // after it makes the switch to creation.
    canvas().menuActiveButton = 0;
    canvas().SelectModuleMenuAccount();
    Frame();
    EXPECT_FALSE(Shown(canvas().moduleMenuAccount));
    EXPECT_TRUE(Shown(canvas().moduleCreateCharacter));
}

TEST_F(AccountScreen, BackFromCreationGoesToAHeldSlotOrToTheSignIn) {
    canvas().SelectModuleCreateCharacter("0");
    canvas().LeaveCharacterCreation();
    Frame();
    EXPECT_FALSE(Shown(canvas().moduleCreateCharacter)) << "no character: back to the sign-in";
    EXPECT_FALSE(Shown(canvas().moduleMenuAccount));

    auto alpha = AddCharacter("Alpha");
    // Slot 1 is empty, so choosing it opens creation. Leaving has to move the active slot back to
    // 0, where Alpha is, and select her slot again.
    canvas().SelectModuleCreateCharacter("1");
    ASSERT_TRUE(Shown(canvas().moduleCreateCharacter));
    canvas().LeaveCharacterCreation();
    Frame();
    EXPECT_TRUE(Shown(canvas().moduleMenuAccount)) << "the empty slot would reopen creation at once";
    EXPECT_EQ(canvas().menuActiveButton, 0);
    EXPECT_EQ(data().selectedCharacter, alpha);
}

// The sign-in screen's panels leave with it: nothing of them shows behind the account or the
// creation screen, and they are back with the sign-in screen.
TEST_F(AccountScreen, TheSignInPanelsShowNeitherBehindTheAccountNorBehindTheCreationScreen) {
    AddCharacter("Alpha");
    // The list holds the addresses of the canvas's own references, so one list serves all three
    // rounds of checks and each round sees the state of that moment.
    const auto signInParts = {&canvas().panelAuthorization, &canvas().panelGameName, &canvas().moduleAuthorization};
    // Brings the sign-in panel up first; without this the later checks could pass on a panel that
    // had never been shown.
    canvas().ClosePanelSelectServer();
    ASSERT_TRUE(Shown(canvas().panelAuthorization));
    canvas().SelectModuleMenuAccount();
    Frame();
    ASSERT_TRUE(Shown(canvas().moduleMenuAccount));
    for (const auto* part : signInParts) EXPECT_FALSE(Shown(*part)) << (*part)->name << " behind the account screen";

    canvas().SelectModuleCreateCharacter("1");
    ASSERT_TRUE(Shown(canvas().moduleCreateCharacter));
    for (const auto* part : signInParts) EXPECT_FALSE(Shown(*part)) << (*part)->name << " behind the creation screen";
    EXPECT_FALSE(Shown(canvas().panelSelectServer));

    canvas().SelectModuleAuthorization();
    for (const auto* part : signInParts) EXPECT_TRUE(Shown(*part)) << (*part)->name << " with the sign-in screen";
}

TEST_F(AccountScreen, TheChosenSlotIsMarkedAndTheOthersAreNot) {
    // The colours are compared exactly, so a change to the slot colours in the interface has to be
    // repeated here.
    const engine::Color chosen{0.18f, 0.45f, 0.75f, 1.0f}, other{0.32f, 0.36f, 0.42f, 1.0f};
    auto colour = [this](int slot) { return canvas().menuCharacterButtons[slot]->GetComponent<engine::Image>()->color; };
    AddCharacter("Alpha");
    AddCharacter("Bravo");
    canvas().menuActiveButton = 0;
    canvas().SelectModuleMenuAccount();
    Frame();
    EXPECT_EQ(colour(0), chosen);
    EXPECT_EQ(colour(1), other);
    // A click on the second slot moves the mark.
    canvas().menuCharacterButtons[1]->GetComponent<engine::Button>()->Click();
    Frame();
    EXPECT_EQ(canvas().menuActiveButton, 1);
    EXPECT_EQ(colour(0), other);
    EXPECT_EQ(colour(1), chosen);
    // Slot 2 has no character and still gets the unmarked colour.
    EXPECT_EQ(colour(2), other);
}

TEST_F(AccountScreen, ChoosingACharacterSharesItsListsAndIsReappliedEveryFrame) {
    AddCharacter("Alpha");
    auto bravo = AddCharacter("Bravo");
    canvas().SelectModuleMenuAccount();
    canvas().SelectModuleCreateCharacter("1");
    EXPECT_EQ(canvas().menuActiveButton, 1);
    EXPECT_EQ(data().selectedCharacter, bravo);
    // The live inventory must be the character's own list and not an equal copy, so that what the
    // player picks up or spends lands in the character.
    EXPECT_EQ(LocalPlayerData::instance->inventoryMain, bravo->inventoryMain);
    EXPECT_EQ(LocalPlayerData::instance->inventoryResource, bravo->inventoryResource);
    EXPECT_EQ(canvas().menuCharacterDemoCharacter->characterDetail->textureBody, kSkin);

    // The selection is cleared by hand, so only the work of the next frame can bring Bravo back.
    data().selectedCharacter = nullptr;
    Frame();
    EXPECT_EQ(data().selectedCharacter, bravo) << "the account screen re-selects the active slot";
    EXPECT_TRUE(Shown(canvas().moduleMenuAccount));
}

TEST_F(AccountScreen, ACharacterWithAnUnknownSkinCannotBeChosen) {
    auto alpha = AddCharacter("Alpha");
    AddCharacter("Bravo", "no_such_skin");
    // Alpha is chosen first so that there is a selection to keep. The refused choice of slot 1
    // leaves the character and the live inventory alone but still moves the active button, so the
    // two disagree afterwards.
    canvas().SelectModuleCreateCharacter("0");
    canvas().SelectModuleCreateCharacter("1");
    EXPECT_EQ(data().selectedCharacter, alpha);
    EXPECT_EQ(LocalPlayerData::instance->inventoryMain, alpha->inventoryMain);
    EXPECT_EQ(canvas().menuActiveButton, 1);
}

TEST_F(AccountScreen, AnEmptySlotOrABadNumberOpensCreationOrChangesNothing) {
    AddCharacter("Alpha");
    canvas().SelectModuleMenuAccount();
    // "x1" is not a number and is ignored. "2" is a valid number, but the account has only slot 0
    // filled, so it opens creation.
    canvas().SelectModuleCreateCharacter("x1");
    EXPECT_EQ(canvas().menuActiveButton, 0);
    EXPECT_TRUE(Shown(canvas().moduleMenuAccount));
    canvas().SelectModuleCreateCharacter("2");
    EXPECT_FALSE(Shown(canvas().moduleMenuAccount));
    EXPECT_TRUE(Shown(canvas().moduleCreateCharacter));
}

TEST_F(AccountScreen, EachWornItemTakesItsOwnCellAndCellsTheCharacterLeavesEmptyAreCleared) {
    // A second ring cell, as a scene with two may have.
    auto& slots = LocalPlayerData::instance->inventoryEquipment;
    InventoryEquipment* firstRing = SlotOf(ItemTagEquip::EqRing);
    ASSERT_NE(firstRing, nullptr);
    engine::GameObject* cell = scene->CreateObject("EqRing2");
    cell->AddComponent<SlotData>()->type = ItemTagEquip::EqRing;
    // Appended behind the existing cells, which makes it the ring cell that SlotOf finds with nth
    // 1.
    slots.push_back(std::make_shared<InventoryEquipment>(cell, nullptr));

    const ItemDataRef ring = Definition(111), sword = Definition(101), helm = Definition(102);
    ASSERT_TRUE(ring && sword && helm);
    auto first = AddCharacter("Alpha");
    first->inventoryEquip->push_back(std::make_shared<Item>(helm, 1, 30));
    auto second = AddCharacter("Bravo");
    // Both rings share one definition, so only the durabilities 11 and 22 tell them apart. The
    // sword between them shows that rings are matched to ring cells in order, whatever else stands
    // in the list.
    second->inventoryEquip->push_back(std::make_shared<Item>(ring, 1, 11));
    second->inventoryEquip->push_back(std::make_shared<Item>(sword, 1, 40));
    second->inventoryEquip->push_back(std::make_shared<Item>(ring, 1, 22));

    canvas().SelectModuleCreateCharacter("0");
    // Proves that the helm was worn, so the null at the end means the cell was cleared and not
    // that it was never filled.
    EXPECT_EQ(SlotOf(ItemTagEquip::EqHelm)->item, helm);
    canvas().SelectModuleCreateCharacter("1");
    EXPECT_EQ(SlotOf(ItemTagEquip::EqRing, 0)->durability, 11);
    EXPECT_EQ(SlotOf(ItemTagEquip::EqRing, 1)->durability, 22);
    EXPECT_EQ(SlotOf(ItemTagEquip::EqRing, 1)->item, ring);
    EXPECT_EQ(SlotOf(ItemTagEquip::EqWeapon)->item, sword);
    EXPECT_EQ(SlotOf(ItemTagEquip::EqWeapon)->durability, 40);
    EXPECT_EQ(SlotOf(ItemTagEquip::EqHelm)->item, nullptr) << "the helm of the character chosen before is gone";
    EXPECT_EQ(SlotOf(ItemTagEquip::EqHelm)->durability, 0);
}

// Adds nothing to the set-up; it only gives the creation tests a suite name of their own.
class CharacterCreation : public AccountScreen {};

TEST_F(CharacterCreation, NamesAreCheckedForCharactersThenLength) {
    struct Case {
        std::string name;
        std::string_view en, ru;
    };
    // Each name should break one rule. "Bad-Name" has a fitting length of 8, so its hyphen is what
    // refuses it; "abc" and the sixteen letters use allowed characters but lie just outside 4 to
    // 15.
    const Case cases[] = {
        {"", "Invalid characters nickname valid range < a-Z 0-9>", "Некорректный никнейм допустимый диапазон < a-Z 0-9>"},          {"Bad-Name", "Invalid characters nickname valid range < a-Z 0-9>", "Некорректный никнейм допустимый диапазон < a-Z 0-9>"},
        {"Имя123", "Invalid characters nickname valid range < a-Z 0-9>", "Некорректный никнейм допустимый диапазон < a-Z 0-9>"},    {"abc", "Character name must be 4-15 characters", "Имя персонажа должно быть 4-15 символов"},
        {std::string(16, 'a'), "Character name must be 4-15 characters", "Имя персонажа должно быть 4-15 символов"},
    };
    // With a connection an accepted name would be sent, so the empty link at the end shows that
    // every case was refused before that point.
    Connected(true);
    for (const Case& c : cases)
        for (const Language language : {Language::en, Language::ru, Language::pt}) {
            SCOPED_TRACE(c.name);
            SetLanguage(language);
            Type(canvas().createCharacterInputName, c.name);
            canvas().CreateCharacter();
            EXPECT_EQ(MessageShown(), language == Language::en   ? c.en
                                      : language == Language::ru ? c.ru
                                                                 : "");
            // Clears the message so that the next pass reads its own and not the one left from
            // this pass.
            DismissMessage();
        }
    EXPECT_TRUE(link->sent.empty());
    EXPECT_TRUE(data().account->GetAllCharacters()->empty());
}

TEST_F(CharacterCreation, ConnectedTheNameAndLookGoToTheServer) {
    Connected(true);
    data().createdCharacter->skin = "texture_skin_03";
    data().createdCharacter->hair = 2;
    // Numbers travel as text: x 4 is expected as "4" and z -2 as "-2", like the hair index 2
    // above.
    data().startPoint->transform()->SetPosition({4, 0, -2});
    // Lengths 4 and 15 are the two ends of the allowed range, and the second name shows that a dot
    // and an at sign are accepted.
    for (const std::string& name : {std::string("abcd"), std::string("a.b@"), std::string(15, 'z')}) {
        // Emptied for each name, so that the count of 1 and the first message belong to this pass.
        link->sent.clear();
        Type(canvas().createCharacterInputName, name);
        canvas().CreateCharacter();
        ASSERT_EQ(link->Count("createCharacter"), 1u) << name;
        const auto& message = link->sent[0].message;
        EXPECT_EQ(message["name"], name);
        EXPECT_EQ(message["login"], "walker1");
        EXPECT_EQ(message["token"], "tok");
        EXPECT_EQ(message["location"], "map_10");
        EXPECT_EQ(message["skin"], "texture_skin_03");
        EXPECT_EQ(message["hair"], "2");
        EXPECT_EQ(message["posx"], "4");
        EXPECT_EQ(message["posz"], "-2");
    }
    EXPECT_TRUE(data().account->GetAllCharacters()->empty()) << "the server's reply adds it";
}

TEST_F(CharacterCreation, OfflineOrAsAGuestTheCharacterIsCreatedHere) {
    // The first pass is offline and not a guest, the second is connected but a guest. Either
    // condition alone keeps the creation local, so nothing may be sent in either pass.
    for (const bool guest : {false, true}) {
        Connected(guest);
        data().flagGuestEntrace = guest;
        Type(canvas().createCharacterInputName, guest ? "Guesty" : "Loner");
        canvas().CreateCharacter();
    }
    ASSERT_EQ(data().account->GetAllCharacters()->size(), 2u);
    EXPECT_EQ(data().account->GetAllCharacters()->at(1)->name, "Guesty");
    // A character created here starts on map_06, whereas the request to the server names map_10.
    EXPECT_EQ(data().account->GetAllCharacters()->at(0)->location, "map_06");
    EXPECT_TRUE(link->sent.empty());
    EXPECT_TRUE(Shown(canvas().moduleMenuAccount));
}

TEST_F(AccountScreen, TheAccountAndCreationScreensSpeakTheChosenLanguage) {
    const std::string account = "UI/canvasMenu/moduleMenuAccount/";
    const std::string creation = "UI/canvasMenu/moduleCreateCharacter/";
    // Each row is a path followed by the Russian, English and Portuguese text, in that order; the
    // name cases above put English before Russian.
    ExpectLabels({
        {account + "startButton/label", "Играть", "Start", "Jogar"},
        {account + "buttonBack/label", "Назад", "Back", "Voltar"},
        // The slot that cannot hold a character is known by its label, in every language.
        {account + "panelSelectCharacter/slot3/label", "add a slot", "add a slot", "add a slot"},
        {account + "panelSelectCharacter/slot0/label", "+", "+", "+"},
        {creation + "title", "Новый персонаж", "New character", "Novo personagem"},
        {creation + "createCharacterInputName/placeholder", "Имя персонажа", "Character name", "Nome do personagem"},
        {creation + "buttonCreate/label", "Создать", "Create", "Criar"},
        {creation + "buttonBack/label", "Назад", "Back", "Voltar"},
    });
}

TEST_F(AccountScreen, ALanguageSwitchKeepsTheCharactersNamesOnTheSlots) {
    AddCharacter("Alpha");
    canvas().SelectModuleMenuAccount();
    // Two switches make the labels be set again and end in English, so the start button's text can
    // be checked along with the slots. Alpha's name has to survive both, and the empty slot 1
    // keeps its plus sign.
    ManagerSettings::instance->SelectLanguagePT();
    ManagerSettings::instance->SelectLanguageEN();
    EXPECT_EQ(Label(canvas().menuCharacterButtons[0]), "Alpha");
    EXPECT_EQ(Label(canvas().menuCharacterButtons[1]), "+");
    EXPECT_EQ(TextAt("UI/canvasMenu/moduleMenuAccount/startButton/label"), "Start");
}
