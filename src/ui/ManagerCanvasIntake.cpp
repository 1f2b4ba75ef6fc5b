/*
 * Gives callers the canvas's own coin list by reference, so their changes reach it directly, and
 * shows texts as floating notices.
 */
#include "ui/ManagerCanvas.h"
#include "ui/TextLifeTime.h"

std::vector<Coin>& ManagerCanvas::Wallet() { return Coins; }

void ManagerCanvas::ShowIntakeNotice(const std::string& text) {
    TextLifeTime* notice = CreateFloatingNotice();
    if (!notice) return;
    if (engine::Text* label = notice->text.get()) label->text = text;
}
