/*
 * Writes the place and size of the UI's rectangles to the text file named by the UI_DUMP
 * environment variable, and is skipped when that is not set. It builds the scene once, then for a
 * run of screens switches the wanted objects on, walks the active tree down from UI and switches
 * them off again. It expects nothing of the layout, so it serves for comparing dumps.
 */
#include <cstdlib>
#include <fstream>
#include <functional>
#include "UiFixture.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Button.h"
namespace {
class Dump : public GameSceneTest {};
TEST_F(Dump, Rects) {
    const char* out = std::getenv("UI_DUMP");
    if (!out) GTEST_SKIP();
    Build();
    std::ofstream f(out);
    auto show = [&](const char* screenName, std::vector<const char*> on) {
        for (auto* n : on) Object(n)->SetActive(true);
        f << "SCREEN " << screenName << "\n";
        std::function<void(engine::Transform*)> walk = [&](engine::Transform* t) {
            auto* g = t->gameObject();
            // An inactive object ends the walk for its whole subtree.
            if (!g->activeInHierarchy()) return;
            if (auto* r = g->GetComponent<engine::RectTransform>()) {
                auto rc = r->screenRect();
                // The order of the tests decides: a button that also has an image is written as 2,
                // and a bare rectangle as 0.
                int kind = g->GetComponent<engine::Button>() ? 2 : g->GetComponent<engine::Text>() ? 3 : g->GetComponent<engine::Image>() ? 1 : 0;
                std::string txt;
                if (auto* tx = g->GetComponent<engine::Text>()) txt = tx->text;
                f << kind << " " << rc.x << " " << rc.y << " " << rc.width << " " << rc.height << " " << g->name << "|" << txt << "\n";
            }
            for (int i = 0; i < t->childCount(); ++i) walk(t->GetChild(i));
        };
        walk(Object("UI")->transform());
        // The screens share one scene, so what is left on here would also appear in the next dump.
        for (auto* n : on) Object(n)->SetActive(false);
    };
    Object("UI/canvasMenu/moduleSystemLanguage")->SetActive(false);
    show("signin", {});
    Object("UI/canvasMenu")->SetActive(false);
    Object("UI/canvasGame")->SetActive(true);
    show("hud", {"UI/canvasGame/moduleController"});
    show("inventory", {"UI/canvasGame/moduleInventory", "UI/canvasGame/ItemInformation"});
    show("vendor", {"UI/canvasGame/moduleVendor"});
    show("sale", {"UI/canvasGame/moduleVendor", "UI/canvasGame/moduleVendor/panelSale"});
    show("vault", {"UI/canvasGame/moduleInventoryVault"});
    show("quest", {"UI/canvasGame/moduleQuest", "UI/canvasGame/questInformation"});
    show("craft", {"UI/canvasGame/moduleCraft"});
}
}
