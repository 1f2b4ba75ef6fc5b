/*
 * Taps the HUD's quick-use cells and follows the effect into the character, the live quick slots,
 * the buffs, the combat manager and the sound log. A test fills slots with Hold, which also
 * redraws the cells, and lets the starting cool-down pass before tapping. Potions restore, cost a
 * piece and start or renew a buff; bolts only move or release the combat manager's choice. Ticks
 * run down cool-downs and buffs, while frames drive the overlay's blink.
 */
#include <memory>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "SoundPlays.h"
#include "engine/audio/AudioLog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "itemcells/RepairSingleAnimation.h"
#include "itemcells/SlotData.h"
#include "shell/ManagerSound.h"
#include "state/BuffData.h"
#include "state/ItemData.h"
#include "ui/BuffInformation.h"
#include "world/combat/BattleManager.h"

namespace {

using ActiveBuff = CustomComponents::Buff;

// A character in the world with the HUD's quick-use cells filled from the live quick slots.
class QuickUseTest : public TickTest {
protected:
    void SetUp() override {
        EnterWorld();
        canvas().moduleController->SetActive(true);  // the HUD that holds the quick-use cells
        // Drops whatever was played on the way into the world, so the sound counts start at 0.
        engine::AudioLog::Clear();
    }

    // Puts `count` of item `id` (or of `definition`) on quick slot `k` and redraws the HUD's cells.
    void Hold(size_t k, int id, int count) { Hold(k, Item(id), count); }
    void Hold(size_t k, ItemDataRef definition, int count) {
        live().inventorySupport.at(k)->item = std::move(definition);
        live().inventorySupport.at(k)->count = count;
        // Without this the cell would go on holding what it was last drawn with. The last test
        // relies on that when it changes a slot directly.
        data().RefreshMyInventory();
    }
    // Lets the cells' first five ticks in the world pass.
    void PastTheStartCoolDown() {
        for (int tick = 0; tick < 5; ++tick) Tick();
        // Sounds from these ticks must not count as sounds of a tap.
        engine::AudioLog::Clear();
    }

    SlotData& Cell(size_t k) const { return *canvas().buttonsConsumableActive.at(k)->GetComponent<SlotData>(); }
    // Taps quick-use cell `k` as the player does.
    void TapCell(size_t k) const {
        auto* button = canvas().buttonsConsumableActive.at(k)->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr);
        // This only proves that the button took the click. A cell on its cool-down takes it as
        // well and then does nothing, so each test has to check the effects itself.
        EXPECT_TRUE(button->Click()) << "quick-use cell " << k << " did not take the tap";
    }
    int SlotCount(size_t k) const { return live().inventorySupport.at(k)->count; }

    // The character's buffs of `name`.
    std::vector<std::shared_ptr<ActiveBuff>> BuffsNamed(const std::string& name) const {
        // Neither the time left nor the icon's visibility is looked at, so a buff that has run out
        // is still found while its entry exists.
        std::vector<std::shared_ptr<ActiveBuff>> found;
        for (const auto& buff : character().activeBuffs)
            if (buff->data && buff->data->nameBuff == name) found.push_back(buff);
        return found;
    }
    static std::string IconSprite(const ActiveBuff& buff) {
        auto* info = buff.gObject->GetComponent<BuffInformation>();
        return info->icon->sprite ? info->icon->sprite->name : "";
    }
    static int IconId(const ActiveBuff& buff) { return buff.gObject->GetComponent<BuffInformation>()->id; }

    // A reference into the combat manager, so every call reads the choice as it is now.
    Bolt& Chosen() const { return BattleManager::instance->selectedArrow; }
    // The overlay read here is the same object that the combat manager keeps as the `slot` of the
    // chosen bolt.
    std::string OverlaySprite(size_t k) const {
        const engine::Image* window = Cell(k).chieldAnimation->window.get();
        return window->sprite ? window->sprite->name : "";
    }
    size_t BottleSounds() const { return PlaysOf(ManagerSound::instance->activeBottle); }
    size_t BoltSounds() const { return PlaysOf(ManagerSound::instance->activeArrow); }
};

TEST_F(QuickUseTest, NoCellAnswersDuringTheFirstFiveTicksInTheWorld) {
    Hold(0, 301, 3);
    Hold(1, 401, 20);
    for (int tick = 0; tick < 5; ++tick) {
        // Set again in each round, so that a change made by a tick cannot pass for the effect of a
        // tap.
        character().currentHp = 20;
        TapCell(0);
        TapCell(1);
        EXPECT_EQ(character().currentHp, 20) << "after " << tick << " ticks";
        EXPECT_EQ(SlotCount(0), 3);
        EXPECT_TRUE(BuffsNamed("health_potion").empty());
        EXPECT_FALSE(Chosen().config) << "after " << tick << " ticks";
        Tick();
    }
    EXPECT_EQ(BottleSounds() + BoltSounds(), 0u);

    // The loop's last tick was the fifth, so the same two taps now work: health goes from 20 to
    // 70, the potion from 3 to 2, and the bolt is chosen.
    character().currentHp = 20;
    TapCell(0);
    TapCell(1);
    EXPECT_EQ(character().currentHp, 70);
    EXPECT_EQ(SlotCount(0), 2);
    EXPECT_EQ(Chosen().config, Item(401));
}

TEST_F(QuickUseTest, APotionRestoresTakesAPieceAndStartsItsBuffWithItsIcon) {
    Hold(0, 301, 3);
    PastTheStartCoolDown();
    // The potion restores 50, so 80 would become 130 without the limit of 100.
    character().currentHp = 80;
    character().currentEnergy = 40;
    TapCell(0);

    EXPECT_EQ(character().currentHp, 100) << "restored up to the maximum";
    EXPECT_EQ(character().currentEnergy, 40) << "this potion restores no energy";
    EXPECT_EQ(SlotCount(0), 2);
    // The cell's stack and the quick slot each have a count, and a use must lower both.
    EXPECT_EQ(Cell(0).loot->count, 2);
    const auto buffs = BuffsNamed("health_potion");
    ASSERT_EQ(buffs.size(), 1u);
    const ActiveBuff& buff = *buffs[0];
    EXPECT_EQ(buff.duratation, 5) << "a new buff starts at its shortest time";
    EXPECT_EQ(buff.id, 1);
    EXPECT_EQ(buff.icon, "icon_buff_health_potion");
    EXPECT_FALSE(buff.name);
    ASSERT_TRUE(buff.gObject);
    EXPECT_TRUE(buff.gObject->activeSelf());
    EXPECT_EQ(buff.gObject->transform()->parent(), canvas().moduleBuffParent->transform());
    // The seconds are not padded with a zero: 5 reads "0:5" and 10 reads "0:10".
    EXPECT_EQ(Label(buff), "0:5");
    EXPECT_EQ(IconSprite(buff), "icon_buff_health_potion");
    EXPECT_EQ(IconId(buff), 1);
    EXPECT_EQ(Cell(0).coldown, 5);
    EXPECT_EQ(BottleSounds(), 1u);

    TapCell(0);
    EXPECT_EQ(SlotCount(0), 2) << "the new buff put the cell on its cool-down";
}

TEST_F(QuickUseTest, UsingItAgainRenewsTheBuffToItsMaximumWithoutCoolDownOrSound) {
    Hold(0, 301, 4);
    PastTheStartCoolDown();
    TapCell(0);
    // The first use set both the buff and the cell's cool-down to 5, so these ticks end both
    // together and the next tap is accepted.
    for (int tick = 0; tick < 5; ++tick) Tick();
    // Held across the next tap, so the checks below prove that this very entry was renewed and not
    // replaced.
    const std::shared_ptr<ActiveBuff> buff = BuffsNamed("health_potion").at(0);
    EXPECT_FALSE(buff->gObject->activeSelf()) << "five seconds ran the buff out";
    engine::AudioLog::Clear();

    TapCell(0);
    EXPECT_EQ(BuffsNamed("health_potion").size(), 1u) << "the run-out entry is reused";
    EXPECT_EQ(buff->duratation, 10);
    EXPECT_TRUE(buff->gObject->activeSelf());
    EXPECT_EQ(Label(*buff), "0:10");
    EXPECT_EQ(Cell(0).coldown, 0);
    EXPECT_EQ(BottleSounds(), 0u);

    Tick();
    TapCell(0);
    EXPECT_EQ(buff->duratation, 10) << "with no cool-down the next use renews it at once";
    // Three taps out of 4 pieces leave 1, so renewing a buff costs a piece just as starting it
    // does.
    EXPECT_EQ(SlotCount(0), 1);
}

TEST_F(QuickUseTest, ConsumablesOfOneBuffNameShareOneBuffAndAPermanentOneShowsItsCount) {
    // The copy keeps `nameBuff`, and buffs are matched by that name, so a different id and icon
    // still lead to the same entry.
    auto strong = std::make_shared<BuffData>(*Buff(1));
    strong->id = 77;
    strong->icon = "icon_buff_strong";
    // With this negative time the label shows the buff's `count`, here 9, in place of a time.
    strong->maxDuratation = -100;
    strong->count = 9;
    auto elixir = std::make_shared<ItemData>(*Item(301));
    elixir->id = 377;
    elixir->activateBuff = strong;
    Hold(0, 301, 1);
    Hold(1, elixir, 1);
    PastTheStartCoolDown();

    TapCell(0);
    // Cool-downs belong to single cells, so this tap works at once although cell 0 has just begun
    // its own. It hands the running buff the new data, id, icon and time.
    TapCell(1);
    const auto buffs = BuffsNamed("health_potion");
    ASSERT_EQ(buffs.size(), 1u);
    const ActiveBuff& buff = *buffs[0];
    EXPECT_EQ(buff.data, strong);
    EXPECT_EQ(buff.id, 77);
    EXPECT_EQ(buff.duratation, -100);
    EXPECT_EQ(Label(buff), "9");
    EXPECT_EQ(IconSprite(buff), "icon_buff_strong");
    EXPECT_EQ(IconId(buff), 77);
}

TEST_F(QuickUseTest, BoltsAreChosenMovedAndReleasedWithoutCoolDownOrCount) {
    Hold(0, 401, 20);
    Hold(1, 402, 7);
    PastTheStartCoolDown();

    TapCell(0);
    EXPECT_EQ(Chosen().config, Item(401));
    EXPECT_EQ(Chosen().countArrow, 20);
    EXPECT_EQ(Chosen().slot, Cell(0).chieldAnimation);
    EXPECT_EQ(SlotCount(0), 20);
    EXPECT_EQ(Cell(0).coldown, 0);
    EXPECT_EQ(BoltSounds(), 1u);
    // The combat manager blinks the chosen cell's overlay from the next frames on.
    for (int frame = 0; frame < 3; ++frame) Frame();
    // Three frames are three calls of the overlay's animation, enough to go from its first sprite
    // to the second.
    EXPECT_EQ(OverlaySprite(0), "quick_use_overlay_1");
    EXPECT_EQ(OverlaySprite(1), "quick_use_overlay_0");

    TapCell(1);
    EXPECT_EQ(Chosen().config, Item(402));
    EXPECT_EQ(Chosen().countArrow, 7);
    EXPECT_EQ(Chosen().slot, Cell(1).chieldAnimation);
    EXPECT_EQ(OverlaySprite(0), "quick_use_overlay_0") << "the choice moved: the old overlay rests";

    // Tapping the cell that is already chosen releases the choice.
    TapCell(1);
    EXPECT_FALSE(Chosen().config);
    EXPECT_EQ(Chosen().countArrow, 0);
    EXPECT_FALSE(Chosen().slot);
    // Had the overlay still been driven, these three frames would have moved it to its second
    // sprite.
    for (int frame = 0; frame < 3; ++frame) Frame();
    EXPECT_EQ(OverlaySprite(1), "quick_use_overlay_0");
    // Choosing, moving and releasing each play the sound once.
    EXPECT_EQ(BoltSounds(), 3u);
    EXPECT_TRUE(BuffsNamed("health_potion").empty());
}

TEST_F(QuickUseTest, AnEmptyOrSpentCellDoesNothingAndAnItemOnNoQuickSlotCostsNothing) {
    Hold(0, 301, 2);
    PastTheStartCoolDown();
    character().currentHp = 10;
    TapCell(1);  // holds nothing
    // Empties only the stack the cell holds; the quick slot's count stays 2.
    Cell(0).loot->count = 0;
    TapCell(0);
    EXPECT_EQ(character().currentHp, 10);
    EXPECT_TRUE(BuffsNamed("health_potion").empty());
    EXPECT_EQ(BottleSounds(), 0u);

    // The potion left its quick slot since the cell was drawn: it still works, and nothing is taken.
    Cell(0).loot->count = 2;
    // The cells are not redrawn here, so cell 0 still holds item 301 while its slot names 302. The
    // use finds no slot to take from, yet health goes from 10 to 60 and the buff starts.
    live().inventorySupport.at(0)->item = Item(302);
    TapCell(0);
    EXPECT_EQ(character().currentHp, 60);
    EXPECT_EQ(Cell(0).loot->count, 2);
    EXPECT_EQ(SlotCount(0), 2);
    EXPECT_EQ(BuffsNamed("health_potion").size(), 1u);
}

}  // namespace
