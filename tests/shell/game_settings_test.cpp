/*
 * Checks how a number picks the shadow mode of a light: 1 gives hard shadows, 2 soft ones, and the
 * other numbers tried give none. The scene is never run, because the choice takes effect within
 * the call.
 */
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Light.h"
#include "shell/GameSettings.h"

using engine::LightShadows;

TEST(GameSettings, ChooseShadowSetsTheSunsModeByNumber) {
    engine::Scene scene;
    engine::GameObject* sun = scene.CreateObject("Sun");
    auto* light = sun->AddComponent<engine::Light>();
    auto* chooser = sun->AddComponent<GameSettings>();
    chooser->Sun = light;
    const std::vector<std::pair<int, LightShadows>> cases = {
        {1, LightShadows::Hard}, {2, LightShadows::Soft}, {0, LightShadows::None}, {3, LightShadows::None},
        {-1, LightShadows::None}};
    for (const auto& [num, mode] : cases) {
        chooser->ChooseShadow(num);
        EXPECT_EQ(light->shadows, mode) << num;
    }
    // The last case left the mode at None, so a choice of 2 that still reached the light would
    // show up as Soft.
    chooser->Sun = nullptr;
    chooser->ChooseShadow(2);  // without a sun: nothing to change, no fault
    EXPECT_EQ(light->shadows, LightShadows::None);
}
