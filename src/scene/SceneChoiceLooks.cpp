/*
 * Attaches a ChosenLook to the language and character slot buttons, each with a predicate that
 * reads the current setting or active slot when it is asked, rather than a result stored here. The
 * buttons must exist before the call, since a missing one is skipped without notice.
 */
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "scene/SceneChoiceLooks.h"
#include "scene/UiBuilder.h"
#include "shell/ManagerSettings.h"
#include "ui/ChosenLook.h"
#include "ui/ManagerCanvas.h"

namespace {

// Refresh comes last because it needs both colours and the predicate in place to show the right
// state at once.
void Mark(engine::GameObject* button, std::function<bool()> chosen) {
    if (!button) return;
    auto* look = button->AddComponent<ChosenLook>();
    look->chosenColor = ui_builder::kChosenColor;
    look->otherColor = ui_builder::kButtonColor;
    look->chosen = std::move(chosen);
    look->Refresh();
}

void MarkLanguage(const engine::Ref<engine::GameObject>& screen, std::string_view name, Language language) {
    engine::Transform* found = screen ? screen->transform()->Find(name) : nullptr;
    if (!found) return;
    Mark(found->gameObject(), [language] {
        const ManagerSettings* settings = ManagerSettings::instance.get();
        return settings && settings->language == language;
    });
}

}  // namespace

void MarkChosenButtons(ManagerCanvas& canvas) {
    MarkLanguage(canvas.moduleSystemLanguage, "buttonLanguageRu", Language::ru);
    MarkLanguage(canvas.moduleSystemLanguage, "buttonLanguageEn", Language::en);
    MarkLanguage(canvas.moduleSystemLanguage, "buttonLanguagePt", Language::pt);
    const engine::Ref<ManagerCanvas> controller(&canvas);
    // The index is captured by value, so each button keeps comparing its own slot number after the
    // loop ends.
    for (size_t i = 0; i < canvas.menuCharacterButtons.size(); ++i)
        Mark(canvas.menuCharacterButtons[i].get(), [controller, i] {
            const ManagerCanvas* c = controller.get();
            return c && c->menuActiveButton == static_cast<int>(i);
        });
}
