/*
 * Turns the count chosen in the craft window into an order at the craft master the player is
 * talking to. The craft button checks the order, then opens the option panel or goes straight to
 * the ad order. The three option handlers share one routine, which checks again, takes rubies for
 * the premium option and the required items for every option, writes the order to the character's
 * worker entry, starts the bar and locks the master. Everything that can refuse an order comes
 * before the items are taken.
 */
#include <cmath>
#include <memory>
#include <string>

#include "economy/ads/ManagerAds.h"
#include "economy/ads/NoAdsBuff.h"
#include "economy/craft/ButtonCraft.h"
#include "economy/craft/CraftBar.h"
#include "economy/craft/CraftLive.h"
#include "economy/craft/CraftManager.h"
#include "economy/craft/CraftOrderTime.h"
#include "economy/craft/CraftRequirements.h"
#include "economy/craft/CraftTexts.h"
#include "engine/services/Clock.h"
#include "engine/services/Log.h"
#include "state/BuffData.h"
#include "state/NumberText.h"
#include "state/RecipeData.h"
#include "state/WorkerTime.h"
#include "ui/ManagerCanvas.h"
#include "ui/ModuleVisibility.h"
#include "ui/Wallet.h"
#include "world/interaction/InteractiveBar.h"
#include "world/interaction/LootDetector.h"

namespace {

using T = CraftTexts;

// The craft master being talked to, when it can take an order: neither making one nor holding a
// finished one. A second order would otherwise replace the first and lose its resources.
CraftManager* FreeMaster(engine::GameObject*& npc) {
    LootDetector* detector = LootDetector::instance.get();
    npc = detector ? detector->interactiveTarget.get() : nullptr;
    CraftManager* master = npc ? npc->GetComponent<CraftManager>() : nullptr;
    // The lock alone is not enough: finishing an order releases the lock and sets `orderDone`, and
    // the finished item still sits in `order`.
    if (!master || master->lockNPC || master->orderDone || master->order) return nullptr;
    return master;
}

// Why the order cannot be placed; none when it can.
const char* Refusal(const RecipeDataRef& recipe, int count, engine::GameObject*& npc, CraftManager*& master) {
    // Cheap tests come first, and the recipe test must precede the coverage test, which
    // dereferences the recipe. `npc` and `master` are outputs, to be used only when the result is
    // null.
    if (count < 1) return "no count";
    if (!recipe || !recipe->createItem) return "no recipe";
    master = FreeMaster(npc);
    if (!master) return "the craft master is busy or absent";
    if (!CraftRequirements::Covered(*recipe, count, craft_live::Resource(), craft_live::Main()))
        return "the held items do not cover the count";
    return nullptr;
}

// The no-ads buff is on for the played character.
bool NoAdsOn() {
    const ManagerAds* ads = ManagerAds::instance.get();
    const CustomComponents::Character* character = craft_live::Played();
    return ads && character && NoAdsBuffShown(*character, ads->noAdsBuff.get());
}

}  // namespace

void ButtonCraft::CraftItems() {
    if (createCount <= 0) return;
    engine::GameObject* npc = nullptr;
    CraftManager* master = nullptr;
    if (const char* why = Refusal(data, createCount, npc, master)) {
        engine::Log::Debug(T::kRefused, why);
        return;
    }
    // This branch skips the option panel. The ad order runs the same refusal tests again, because
    // it can also be started on its own.
    if (NoAdsOn()) {
        CraftAdsTime();
        return;
    }
    ManagerCanvas* canvas = ManagerCanvas::instance.get();
    if (!canvas) return;
    SetModuleShown(canvas->craftModuleReward, true);
    FillOptionTexts(CraftOrderTime::Seconds(*data, createCount));
}

void ButtonCraft::FillOptionTexts(float seconds) const {
    // For 400 seconds the free option shows 6 minutes, the ad option 2 (6 whole minutes divided by
    // 3) and the premium price is 6. Below 60 seconds all three are 0.
    const std::string minutes = NumberText::FormatInt(CraftOrderTime::FreeMinutes(seconds));
    const std::string adMinutes = NumberText::FormatInt(CraftOrderTime::AdMinutes(seconds));
    const std::string count = NumberText::FormatInt(createCount);
    const bool en = craft_live::PlayersLanguage() == Language::en;
    // Only English and Russian texts are written here; for another language the labels keep what
    // they had.
    if (!en && craft_live::PlayersLanguage() != Language::ru) return;
    craft_live::Show(buttonCraftFreeText, std::string(en ? T::kFreeEn : T::kFreeRu));
    const std::string time(en ? T::kTimeEn : T::kTimeRu);
    const std::string unit(en ? T::kMinutesEn : T::kMinutesRu);
    craft_live::Show(buttonCraftFreeDescriptionText, time + minutes + unit);
    craft_live::Show(buttonCraftRewardText, std::string(en ? T::kRewardEn : T::kRewardRu));
    craft_live::Show(buttonCraftRewardDescriptionText, time + adMinutes + unit);
    craft_live::Show(buttonCraftPremiumText, NumberText::FormatInt(CraftOrderTime::PremiumPrice(seconds)));
    craft_live::Show(buttonCraftPremiumDescriptionText, std::string(en ? T::kInstantEn : T::kInstantRu));
    const std::string itemName =
        data && data->createItem ? (en ? data->createItem->nameEn : data->createItem->nameRu) : std::string();
    craft_live::Show(createdItemDescriptionText,
                     std::string(en ? T::kCreateEn : T::kCreateRu) + itemName + std::string(T::kTimes) + count);
}

void ButtonCraft::CraftDefaultTime() { PlaceOrder(Option::Default); }
void ButtonCraft::CraftAdsTime() { PlaceOrder(Option::Ads); }
void ButtonCraft::CraftPremiumTime() { PlaceOrder(Option::Premium); }

void ButtonCraft::PlaceOrder(Option option) {
    engine::GameObject* npc = nullptr;
    CraftManager* master = nullptr;
    // The state is tested again at the moment of ordering, since the count, the held items or the
    // master may have changed while the option panel was open.
    if (const char* why = Refusal(data, createCount, npc, master)) {
        engine::Log::Debug(T::kRefused, why);
        return;
    }
    ManagerCanvas* canvas = ManagerCanvas::instance.get();
    const RecipeData& recipe = *data;
    const float whole = CraftOrderTime::Seconds(recipe, createCount);
    float seconds = whole;
    if (option == Option::Ads) seconds = whole / T::kAdsDivisor;
    if (option == Option::Premium) {
        seconds = T::kPremiumSeconds;
        // The price comes from the whole time. Taken from the shortened time it would be 0 whole
        // minutes, and so free.
        const int price = CraftOrderTime::PremiumPrice(whole);
        // A premium order needs the canvas, which holds the wallet, and a rubies slot in it. The
        // other two options go on without a canvas.
        if (!canvas || canvas->Coins.size() <= WalletIndex::kRubies) return;
        // Payment is tried before the items are taken, so a failed payment leaves the inventory,
        // the worker entry and the master as they were.
        if (!PayRubies(canvas->Coins, price)) {
            canvas->ShowMessageBuyRubiesFail();
            return;
        }
        engine::Log::Debug(T::kRubiesPaid, price);
    }
    if (option == Option::Default)
        engine::Log::Debug(T::kDefaultNeeds, CraftRequirements::Need(recipe, 0, createCount),
                           CraftRequirements::Need(recipe, 1, createCount),
                           CraftRequirements::Need(recipe, 2, createCount));
    // Nothing below this point refuses the order, so the items are taken just once for each order
    // placed.
    CraftRequirements::Take(recipe, createCount, craft_live::Resource(), craft_live::Main());

    if (CustomComponents::Character* character = craft_live::Played()) {
        const engine::DateTime now = engine::Clock::LocalNow();
        for (const std::shared_ptr<CustomComponents::Worker>& worker : character->workers) {
            // Entries not linked to a scene object are skipped; the order is written to the one
            // linked to this master.
            if (!worker || worker->worker == nullptr || worker->worker != npc) continue;
            // The entry gets its own Item, separate from the one given to the master below, so a
            // later change to one does not show in the other.
            worker->item = std::make_shared<Item>(recipe.createItem, createCount);
            worker->status = std::string(T::kWorkerCraft);
            // Only the time of day is written, without a date. RestoredBarTimes relies on this
            // together with the length in seconds to rebuild the bar.
            worker->timerStart = WorkerTime::WriteTimerStart(now.Hour(), now.Minute(), now.Second());
            worker->timerAdd = WorkerTime::WriteTimerAdd(seconds);
        }
    }
    // Equal values mean that the whole order is still to run; a restored order passes the seconds
    // left as the first.
    if (InteractiveBar* bar = master->bar.get()) StartCraftBar(*bar, npc, seconds, seconds);
    // These fields are the ones FreeMaster tests, so from here a second order at this master is
    // refused.
    master->order = std::make_shared<Item>(recipe.createItem, createCount);
    master->orderDone = false;
    master->lockNPC = true;
    if (option == Option::Default)
        engine::Log::Debug(T::kDefaultItem, recipe.createItem->nameEn);
    if (canvas) {
        SetModuleShown(canvas->craftModuleReward, false);
        canvas->ShowCraftModule(false);
    }
}
