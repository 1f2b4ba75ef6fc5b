/*
 * Builds a humanoid model's body with its hair and beard variants, and the step buttons that alter
 * a preview's look. AddLookModel puts a capsule renderer and a FleshDrop on the model, then gives
 * the FleshDrop two child holders whose children are named by number. AddLookSteps lays out button
 * pairs whose clicks call a DemoCharacter method with "-" or "+".
 */
#include "scene/SceneLookModel.h"

#include <string>
#include <string_view>

#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "scene/UiBuilder.h"
#include "world/appearance/DemoCharacter.h"
#include "world/appearance/AppearanceTexts.h"

namespace {

// The last two characters of `bare` give way to the number, so "hair_00" with index 7 becomes
// "hair_07"; from 100 on the name grows by a digit.
std::string VariantName(std::string_view bare, int index) {
    // "hair_00", "hair_01", ...: the bare prefix with the number in two digits.
    std::string name(bare.substr(0, bare.size() - 2));
    if (index < 10) name += '0';
    name += std::to_string(index);
    return name;
}

// A count of zero still returns a holder, just without children.
engine::GameObject* VariantHolder(engine::Scene& scene, engine::Transform* model, std::string_view name,
                                  std::string_view bare, int count) {
    engine::GameObject* holder = scene.CreateObject(std::string(name), model);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* variant = scene.CreateObject(VariantName(bare, i), holder->transform());
        variant->AddComponent<engine::Renderer>(engine::RendererKind::Mesh, variant->name);
    }
    return holder;
}

}  // namespace

FleshDrop* AddLookModel(engine::Scene& scene, engine::GameObject* model, int hairs, int beards) {
    auto* body = model->AddComponent<engine::Renderer>(engine::RendererKind::Capsule);
    auto* look = model->AddComponent<FleshDrop>();
    look->characterRenderer = body;
    look->hairs = VariantHolder(scene, model->transform(), "hairs", AppearanceTexts::kNoHair, hairs);
    look->beards = VariantHolder(scene, model->transform(), "beards", AppearanceTexts::kNoBeard, beards);
    return look;
}

void AddLookSteps(engine::Scene& scene, engine::GameObject* screen, DemoCharacter& preview) {
    using Step = void (DemoCharacter::*)(std::string_view);
    struct Row {
        std::string_view name;
        Step step;
    };
    static constexpr Row kRows[] = {{"Skin", &DemoCharacter::ChangeSkin},
                                    {"Beard", &DemoCharacter::ChangeBeard},
                                    {"Hair", &DemoCharacter::ChangeHair},
                                    {"HairColor", &DemoCharacter::ChangeHairColor}};
    engine::Ref<DemoCharacter> target(&preview);
    float y = 520;
    for (const Row& row : kRows) {
        for (const std::string_view value : {std::string_view("-"), std::string_view("+")}) {
            const std::string name = "button" + std::string(row.name) + (value == "-" ? "Previous" : "Next");
            const ui_builder::UiBox box{value == "-" ? 410.0f : 806.0f, y, 64, 56};
            // `value` views a string literal, so it may outlive the loop, and the Ref makes a
            // click do nothing once the preview is gone.
            ui_builder::ButtonIn(scene, screen, name, box, value)->onClick.AddListener([target, step = row.step, value] {
                if (DemoCharacter* demo = target.get()) (demo->*step)(value);
            });
        }
        // Rows go down from 520 in steps of 80, so HairColor lands at 280.
        y -= 80;
    }
}
