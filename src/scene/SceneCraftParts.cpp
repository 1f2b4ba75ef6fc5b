/*
 * Wires the craft window to a ButtonCraft and gives a craft master its progress bar.
 * BuildCraftOrderParts puts the ButtonCraft on the craft button first, because the slider, the
 * three order options and their texts all refer to that one component. Clicks and slider changes
 * go through a Ref that is checked on each call, so a handler does nothing once the component is
 * gone. AttachCraftBar is independent of this and also works when no ManagerCanvas exists.
 */
#include "scene/SceneCraftParts.h"

#include <string>

#include "economy/craft/ButtonCraft.h"
#include "economy/craft/CraftManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/RectTransform.h"
#include "scene/InterfaceTexts.h"
#include "scene/UiBuilder.h"
#include "ui/ButtonLabel.h"
#include "ui/ManagerCanvas.h"
#include "world/interaction/InteractiveBar.h"

using namespace ui_builder;

namespace {

using T = InterfaceTexts;

// A click on `button` runs `operation` on `craft` while it lives.
void OnClick(engine::Button* button, ButtonCraft* craft, void (ButtonCraft::*operation)()) {
    // Either pointer may be null, in which case no listener is added.
    if (!button || !craft) return;
    button->onClick.AddListener([self = engine::Ref<ButtonCraft>(craft), operation] {
        if (ButtonCraft* c = self.get()) (c->*operation)();
    });
}

// An order option: its button (caption as the first child) and its description beside it.
void Option(engine::Scene& scene, engine::GameObject* panel, const std::string& name, float y, ButtonCraft* craft,
            void (ButtonCraft::*operation)(), engine::Ref<engine::Text>& caption,
            engine::Ref<engine::Text>& description) {
    // The button and its description start with empty texts. The references write the two text
    // widgets straight into the caller's fields, through which they can be filled later.
    engine::Button* button = ButtonIn(scene, panel, name, {20, y, 200, 56}, "");
    OnClick(button, craft, operation);
    caption = ButtonLabel(button->gameObject());
    description = Label(scene, panel, name + "Description", {230, y, 250, 56}, "", 16);
}

}  // namespace

void BuildCraftOrderParts(engine::Scene& scene, engine::GameObject* craft, ManagerCanvas& canvas) {
    engine::GameObject* craftButton = canvas.buttonCraftItem.get();
    // Without the window or its button there is nothing to attach to, so the slider and the option
    // panel are left as they are too.
    if (!craft || !craftButton) return;
    auto* chosen = craftButton->AddComponent<ButtonCraft>();
    // The component names itself as its own craft button, so code that follows this field arrives
    // back at the same object.
    chosen->buttonCraft = chosen;
    OnClick(craftButton->GetComponent<engine::Button>(), chosen, &ButtonCraft::CraftItems);
    if (engine::Slider* slider = canvas.craftSlider.get()) {
        slider->SetWholeNumbers(true);
        // A maximum of 0 leaves no count to pick until something raises it. The range is set
        // before the listener is added, so this setup can't call ChangeCreateCount.
        slider->SetMaxValue(0);
        slider->onValueChanged.AddListener([self = engine::Ref<ButtonCraft>(chosen)](float) {
            if (ButtonCraft* c = self.get()) c->ChangeCreateCount();
        });
    }

    engine::GameObject* panel = canvas.craftModuleReward.get();
    // A missing option panel ends the work here, with the craft button and slider already wired.
    if (!panel) return;
    Place(*panel, {480, 20, 500, 380});
    panel->SetActive(false);
    chosen->createdItemDescriptionText = Label(scene, panel, "createdItemDescriptionText", {20, 310, 460, 50}, "", 20);
    // The three options are 56 high and 70 apart, at 240, 170 and 100, which leaves a gap of 14
    // between them.
    Option(scene, panel, "buttonCraftFree", 240, chosen, &ButtonCraft::CraftDefaultTime, chosen->buttonCraftFreeText,
           chosen->buttonCraftFreeDescriptionText);
    Option(scene, panel, "buttonCraftReward", 170, chosen, &ButtonCraft::CraftAdsTime, chosen->buttonCraftRewardText,
           chosen->buttonCraftRewardDescriptionText);
    Option(scene, panel, "buttonCraftPremium", 100, chosen, &ButtonCraft::CraftPremiumTime,
           chosen->buttonCraftPremiumText, chosen->buttonCraftPremiumDescriptionText);
    CloseButton(scene, panel, "buttonClose", {20, 20, 200, 56}, T::kClose, panel);
}

void AttachCraftBar(engine::GameObject& npc, CraftManager& master) {
    engine::Scene* scene = npc.scene();
    if (!scene) return;
    const ManagerCanvas* canvas = ManagerCanvas::instance.get();
    // The bars share the game screen's layer with the craft bar panel; without the screens the bar
    // still counts the order down, unseen.
    engine::GameObject* layer = nullptr;
    // The holder goes beside the craft bar panel, under the panel's parent, so hiding that panel
    // does not hide this bar. With no panel or no parent the layer stays null.
    if (engine::GameObject* panel = canvas ? canvas->moduleInteractiveBarCraft.get() : nullptr)
        if (engine::Transform* above = panel->transform()->parent()) layer = above->gameObject();
    engine::GameObject* holder = Element(*scene, layer, "craftBar_" + npc.name, {490, 250, 300, 40});
    auto* bar = holder->AddComponent<InteractiveBar>();
    // The component sits on the active holder while the visible part is a hidden child, so the bar
    // can be shown and hidden without switching off the component.
    engine::GameObject* shown = Panel(*scene, holder, "chield", {0, 0, 300, 40}, kWindowColor, false);
    bar->chield = shown;
    // The fill is inset by 4 on each side: 4 + 292 + 4 = 300 and 4 + 32 + 4 = 40.
    bar->bar = Icon(*scene, shown, T::kFill, {4, 4, 292, 32});
    bar->bar->color = engine::Color::green();
    // A child of the holder and not of the hidden panel, so it can show while the bar itself is
    // hidden. It is centred across the bar: 130 + 40 + 130 = 300.
    bar->craftDoneImage = Icon(*scene, holder, "craftDoneImage", {130, 0, 40, 40}, false);
    if (canvas) {
        bar->mainCamera = canvas->GameCamera();
        bar->craftDoneImage->sprite = canvas->craftItemDoneImage;
    }
    master.bar = bar;
}
