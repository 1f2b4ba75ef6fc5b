/*
 * Turns completed store purchases into goods for the selected character. The store's handler calls
 * OnPurchaseComplete, which either keeps the purchase until Update finds a character or passes it
 * to Grant. Grant looks the product up in a table and delivers currency or bundle stacks to the
 * mail, or switches on the pet. An empty string means success throughout, and that result decides
 * whether the store hears a confirmation or a failure.
 */
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "economy/shop/MailGrant.h"
#include "economy/shop/ManagerMarket.h"
#include "economy/shop/MarketTexts.h"
#include "engine/core/GameObject.h"
#include "engine/services/Log.h"
#include "state/Character.h"
#include "state/Item.h"
#include "state/PurchaseData.h"
#include "world/player/LocalPlayerMovement.h"
#include "world/player/PlayerSession.h"

namespace {

enum class Goods { Rubies, Gold, Bundle, BundleCopies, Pet };

// What a product grants: an amount of a currency, one of the market's bundles (new entries built from
// its stacks, or copies of them), or the pet.
struct ProductGrant {
    std::string_view id;
    Goods goods;
    int amount = 0;
    // A member pointer lets the constant table name a bundle without a market object; Grant
    // applies it to the market at hand. It stays null for currencies.
    PurchaseDataRef MarketItems::*bundle = nullptr;
};

using T = ShopTexts;
// The amounts here decide the grant, not the digits in an id: gold_2 grants 15. A product missing
// from this table is reported as unknown.
constexpr std::array<ProductGrant, 15> kProducts{{
    {T::kRuby780, Goods::Rubies, 780},
    {T::kRuby3440, Goods::Rubies, 3440},
    {T::kRuby9600, Goods::Rubies, 9600},
    {T::kRuby21600, Goods::Rubies, 21600},
    {T::kRuby61000, Goods::Rubies, 61000},
    {T::kGold1, Goods::Gold, 1},
    {T::kGold2, Goods::Gold, 15},
    {T::kGold3, Goods::Gold, 60},
    {T::kPromoNewbie, Goods::Bundle, 0, &MarketItems::promoNewbie},
    {T::kPromoAdventurer, Goods::Bundle, 0, &MarketItems::promoAdventurer},
    {T::kResourceSmall, Goods::Bundle, 0, &MarketItems::resourceSmall},
    {T::kResourceMedium, Goods::Bundle, 0, &MarketItems::resourceMedium},
    {T::kResourceLarge, Goods::Bundle, 0, &MarketItems::resourceLarge},
    {T::kPromoAlpha, Goods::BundleCopies, 0, &MarketItems::promoAlpha},
    {T::kPromoButterfly, Goods::Pet, 0, &MarketItems::promoButterfly},
}};

// The result points into the constant table, so it stays valid and must not be freed; null means
// no such product.
const ProductGrant* FindProduct(const std::string& id) {
    for (const ProductGrant& product : kProducts)
        if (product.id == id) return &product;
    return nullptr;
}

// An amount of 780 with the granted ending is stored as "780:1".
void Record(CustomComponents::Character& character, int number, std::string_view ending) {
    character.purchase.push_back(std::to_string(number) + std::string(ending));
}

// Without a coin definition nothing is mailed, but the failed attempt is still recorded.
std::string GrantCurrency(CustomComponents::Character& character, const ItemDataRef& coin, int amount) {
    if (!coin) {
        Record(character, amount, ShopTexts::kNotGranted);
        return "no coin definition";
    }
    GrantToMail(character, coin, amount);
    Record(character, amount, ShopTexts::kGranted);
    return {};
}

// Delivers the bundle's stacks in order; a stack without a definition ends the grant there, and what
// was delivered before it stays in the mail.
std::string GrantBundle(CustomComponents::Character& character, const PurchaseData& bundle, bool copies) {
    int delivered = 0;
    for (const std::shared_ptr<Item>& stack : bundle.items) {
        // A break at the third stack of a bundle numbered 5 records "5;2": two stacks were
        // delivered before it.
        if (!stack || !stack->config) {
            character.purchase.push_back(std::to_string(bundle.purchaseId) + std::string(ShopTexts::kBundleBrokeAfter) +
                                         std::to_string(delivered));
            return "bundle " + std::to_string(bundle.purchaseId) + " holds a stack without an item";
        }
        // Copies are new records too: taking them from the mail leaves the bundle as it was.
        if (copies) AppendToMail(character, std::make_shared<Item>(*stack));
        else GrantToMail(character, stack->config, stack->count);
        ++delivered;
    }
    Record(character, bundle.purchaseId, ShopTexts::kGranted);
    return {};
}

}  // namespace

void ManagerMarket::Start() {
    if (!store) return;
    // The handler captures a reference it can test rather than a bare `this`, because the store is
    // shared and may call back after the market is gone.
    engine::Ref<ManagerMarket> self(this);
    store->SetHandlers(
        [self](const engine::Product& product) {
            if (ManagerMarket* market = self.get()) market->OnPurchaseComplete(product);
            else engine::Log::Debug("shop: purchase of {} completed with no market to grant it", product.id);
        },
        [](const engine::Product& product, const std::string& reason) {
            engine::Log::Debug("shop: purchase of {} failed: {}", product.id, reason);
        });
}

void ManagerMarket::Update() {
    if (kept_.empty()) return;
    PlayerSession* session = PlayerSession::instance.get();
    if (!session || !session->SelectedCharacter()) return;
    // The list is emptied before the loop because OnPurchaseComplete can append to `kept_` again;
    // iterating over `kept_` itself could then invalidate the iterators. The clear makes the
    // moved-from vector certainly empty.
    std::vector<engine::Product> kept = std::move(kept_);
    kept_.clear();
    for (const engine::Product& product : kept) OnPurchaseComplete(product);
}

void ManagerMarket::OnPurchaseComplete(const engine::Product& product) {
    PlayerSession* session = PlayerSession::instance.get();
    CustomComponents::Character* character = session ? session->SelectedCharacter().get() : nullptr;
    if (!character) {
        engine::Log::Debug("shop: purchase of {} kept until a character is selected", product.id);
        // The store is told nothing yet; it gets its answer when Update replays the purchase.
        kept_.push_back(product);
        return;
    }
    const std::string problem = Grant(*character, product.id);
    // Confirmation follows the grant, so a purchase that failed is never reported to the store as
    // delivered.
    if (problem.empty()) {
        if (store) store->Confirm(product);
        return;
    }
    engine::Log::Debug("shop: purchase of {} not granted: {}", product.id, problem);
    if (store) store->ReportUndelivered(product, problem);
}

std::string ManagerMarket::Grant(CustomComponents::Character& character, const std::string& productId) {
    const ProductGrant* product = FindProduct(productId);
    if (!product) return "unknown product";
    switch (product->goods) {
        case Goods::Rubies: return GetRubies(character, product->amount);
        case Goods::Gold: return GetGold(character, product->amount);
        case Goods::Pet: return GetPromoButterfly(character);
        // Both bundle kinds leave the switch for the shared code below, the only place that
        // follows the member pointer; a currency row would be null there.
        case Goods::Bundle:
        case Goods::BundleCopies: break;
    }
    const PurchaseDataRef& bundle = this->*(product->bundle);
    if (!bundle) return "no bundle for " + productId;
    // The flag chooses between copying each stack whole and building a new entry from its
    // definition and count.
    return GrantBundle(character, *bundle, product->goods == Goods::BundleCopies);
}

std::string ManagerMarket::GetRubies(CustomComponents::Character& character, int amount) {
    return GrantCurrency(character, configRubies, amount);
}

std::string ManagerMarket::GetGold(CustomComponents::Character& character, int amount) {
    return GrantCurrency(character, configGold, amount);
}

std::string ManagerMarket::GetPromoButterfly(CustomComponents::Character& character) {
    // Checked first because both records below need the bundle's number; its stacks are not
    // mailed.
    if (!promoButterfly) return "no pet bundle";
    LocalPlayerMovement* player = LocalPlayerMovement::instance.get();
    engine::GameObject* pet = player ? player->petButterfly.get() : nullptr;
    if (!pet) {
        Record(character, promoButterfly->purchaseId, ShopTexts::kNotGranted);
        return "no pet in the scene";
    }
    // The pet is an object already in the scene, so granting it means activating it.
    pet->SetActive(true);
    Record(character, promoButterfly->purchaseId, ShopTexts::kGranted);
    return {};
}
