/*
 * Provides the canvas's general services: messages, floating notices, buff icons and the switch
 * between menu and world. Objects made from prefabs are returned to the caller, with null when
 * they could not be made.
 */
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "shell/ManagerSettings.h"
#include "state/AssetLookup.h"
#include "state/Buff.h"
#include "ui/BuffInformation.h"
#include "ui/ManagerCanvas.h"
#include "ui/ModuleVisibility.h"
#include "ui/PlayersLanguage.h"
#include "ui/TextLifeTime.h"
#include "ui/UiTexts.h"

namespace {

// A notice with its text in ru or en; other languages keep the template's text.
void ShowLocalizedNotice(ManagerCanvas& canvas, std::string_view en, std::string_view ru) {
    TextLifeTime* notice = canvas.CreateFloatingNotice();
    // Checked after the notice is created, so without settings it still appears, with the
    // template's text.
    if (!notice || !ManagerSettings::instance) return;
    engine::Text* text = notice->text.get();
    if (!text) return;
    if (const auto chosen = InPlayersLanguage(en, ru)) text->text = std::string(*chosen);
}

}  // namespace

void ManagerCanvas::ServerError(std::string msg) {
    SetModuleShown(moduleMessage, true);
    if (engine::Text* text = moduleMessageText.get()) text->text = std::move(msg);
}

// When InPlayersLanguage gives no text, no message opens at all, unlike a floating notice, which
// appears with its template text.
void ManagerCanvas::ServerErrorInLanguage(std::string_view en, std::string_view ru) {
    if (const auto chosen = InPlayersLanguage(en, ru)) ServerError(std::string(*chosen));
}

// A missing parent does not stop the icon from being created, nor does a missing BuffInformation;
// in the latter case it is returned unfilled.
engine::GameObject* ManagerCanvas::CreateBuffIcon(const CustomComponents::Buff& buff, const std::string& label) {
    if (!buffPrefab) return nullptr;
    engine::GameObject* parent = moduleBuffParent.get();
    engine::GameObject* icon = engine::Instantiate(buffPrefab, parent ? parent->transform() : nullptr);
    if (!icon) return nullptr;
    if (auto* info = icon->GetComponent<BuffInformation>()) info->Fill(label, SpriteNamed(buff.icon), buff.id);
    return icon;
}

// Unlike a buff icon, a notice needs its parent layer. Null is also returned when the copy has no
// TextLifeTime.
TextLifeTime* ManagerCanvas::CreateFloatingNotice() {
    engine::Transform* layer = parentItemBuyText.get();
    if (!prefabItemBuyText || !layer) return nullptr;
    engine::GameObject* copy = engine::Instantiate(prefabItemBuyText, layer);
    return copy ? copy->GetComponent<TextLifeTime>() : nullptr;
}

void ManagerCanvas::ShowMessageTakeLootFail() {
    ShowLocalizedNotice(*this, UiTexts::kTakeLootFailEn, UiTexts::kTakeLootFailRu);
}

void ManagerCanvas::ShowMessageBuyRubiesFail() {
    ShowLocalizedNotice(*this, UiTexts::kBuyRubiesFailEn, UiTexts::kBuyRubiesFailRu);
}

// A toggle: two calls cancel out. Use CloseAllModule to hide the panel whatever its state.
void ManagerCanvas::ShowModuleWaiting() { SetModuleShown(moduleWaiting, !ModuleShown(moduleWaiting)); }

void ManagerCanvas::ChangeCanvas() {
    // Read once before anything changes, because canvasGame is altered below. If it is shown, the
    // menu turns on and the controller, game canvas and world turn off; otherwise the reverse.
    const bool inWorld = ModuleShown(canvasGame);
    SetModuleShown(moduleController, !inWorld);
    SetModuleShown(canvasGame, !inWorld);
    SetModuleShown(canvasMenu, inWorld);
    SetModuleShown(world, !inWorld);
}

void ManagerCanvas::CloseAllModule() {
    SetModuleShown(moduleBarman, false);
    SetModuleShown(moduleVendor, false);
    SetModuleShown(moduleWaiting, false);
    SetModuleShown(moduleRessurection, false);
    SetModuleShown(moduleCraft, false);
    SetModuleShown(moduleTakeLoot, false);
    CheckInterfaceDetector();
}
