/*
 * Carries full hundreds up to the next coin before any label is written, so 250 bronze shows as 50
 * and adds 2 to silver.
 */
#include "engine/ui/Text.h"
#include "state/NumberText.h"
#include "ui/ManagerCanvas.h"
#include "ui/Wallet.h"

void ManagerCanvas::LoadMyCoins() {
    CarryCoins(Coins);
    for (const Coin& coin : Coins) {
        const std::string count = NumberText::FormatInt(coin.Count);
        if (engine::Text* text = coin.textInventory.get()) text->text = count;
        if (engine::Text* text = coin.textSale.get()) text->text = count;
    }
}
