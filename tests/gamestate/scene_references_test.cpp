/*
 * Checks that records outlive the scene objects they refer to. A test destroys coin cells and
 * texts, or the NPC of a craft order, during play and then runs a tick or the state report. The
 * references are expected to read as null afterwards, while plain data such as counts and timers
 * is still saved. Destruction has to be followed by Frame() or Tick() before the references are
 * checked.
 */
#include <memory>
#include <string>

#include "GameSceneFixture.h"
#include "engine/core/Destroy.h"
#include "engine/core/Transform.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "state/SceneObjectId.h"
#include "state/Worker.h"

using engine::Prefs;

// Scene objects that records refer to die while the game runs; the tick and the state report then
// find none where the object was and go on.
class SceneReferencesInPlay : public TickTest {
protected:
    void SetUp() override { EnterWorld(); }
};

TEST_F(SceneReferencesInPlay, WalletWhoseCellsAndTextsAreGoneStillReachesTheCharacter) {
    ASSERT_EQ(canvas().Coins.size(), 4u);
    const int counts[4] = {5, 6, 7, 8};
    for (int i = 0; i < 4; ++i) {
        Coin& coin = canvas().Coins[static_cast<size_t>(i)];
        ASSERT_TRUE(coin.Slot && coin.textInventory && coin.textSale) << "coin " << i;
        coin.Count = counts[i];
        // The inventory text has no Destroy call of its own; it is expected to go together with
        // its slot.
        engine::Destroy(coin.Slot.get());
        engine::Destroy(coin.textSale->gameObject());
    }
    Frame();
    for (const Coin& coin : canvas().Coins) EXPECT_TRUE(!coin.Slot && !coin.textInventory && !coin.textSale);

    Tick();
    EXPECT_EQ(character().coinBronze, 5);
    EXPECT_EQ(character().coinSilver, 6);
    EXPECT_EQ(character().coinGold, 7);
    EXPECT_EQ(character().coinRubies, 8);
    // The report carries the rubies on from the character to the preferences, so the count
    // survives the whole way without its cell.
    player().SendUserData();
    EXPECT_EQ(Prefs::GetInt("local_data_rubies"), 8);
}

TEST_F(SceneReferencesInPlay, OrderWhoseNpcIsDestroyedIsSavedAsWaitingForItsNpc) {
    const ItemDataRef& definition = DefaultContent().items.front();
    engine::GameObject* npc = scene->CreateObject("CraftMaster", scene->Find("World")->transform());
    auto order = std::make_shared<CustomComponents::Worker>();
    order->worker = npc;
    order->item = std::make_shared<::Item>(definition, 2);
    order->timerStart = "14:5:9";
    order->timerAdd = "30.0";
    character().workers.push_back(order);
    // An order is saved as item id, count, NPC identifier, start time and added time, parted by
    // "~" and closed by "!". The prefix holds the first two parts.
    const std::string prefix = std::to_string(definition->id) + "~2~";
    player().SendUserData();
    EXPECT_EQ(Prefs::GetString("local_data_workers"),
              prefix + std::to_string(SceneObjectId::Of(npc)) + "~14:5:9~30.0!");

    engine::Destroy(npc);
    Tick();
    // The order is still in the character's list; just its reference has become null, and the next
    // report must write it all the same.
    EXPECT_EQ(order->worker, nullptr);
    player().SendUserData();
    // Without its NPC the order keeps the identifier it was read with: none here.
    EXPECT_EQ(Prefs::GetString("local_data_workers"), prefix + "~14:5:9~30.0!");
}
