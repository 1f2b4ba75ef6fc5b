/*
 * Drives the overlay's blink by calling it directly, with no frames or ticks involved.
 * ActiveAnimation counts calls, and every third one moves `frame` on and puts that sprite on the
 * image, wrapping after the last. DeactiveAnimation goes back to the first sprite but leaves the
 * call count alone, so how soon the next change comes depends on the calls made before the stop.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/time/Time.h"
#include "itemcells/RepairSingleAnimation.h"

namespace {

engine::SpriteHandle Sprite(const char* name) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    return sprite;
}

// An overlay on its image in `scene`, with the sprites "a", "b" and "c".
RepairSingleAnimation* ThreeSpriteOverlay(engine::Scene& scene) {
    engine::GameObject* cell = scene.CreateObject("overlay");
    auto* overlay = cell->AddComponent<RepairSingleAnimation>();
    overlay->window = cell->AddComponent<engine::Image>();
    overlay->windowFrames = {Sprite("a"), Sprite("b"), Sprite("c")};
    return overlay;
}

TEST(RepairSingleAnimation, EveryThirdCallShowsTheNextSpriteAndStoppingShowsTheFirst) {
    engine::Time::Reset();
    engine::Scene scene;
    RepairSingleAnimation* overlay = ThreeSpriteOverlay(scene);

    std::vector<std::string> shown;
    for (int call = 0; call < 9; ++call) {
        overlay->ActiveAnimation();
        // "-" stands for an image that has no sprite yet, as the first two calls leave it.
        shown.push_back(overlay->window->sprite ? overlay->window->sprite->name : "-");
    }
    // `frame` starts at 0 and moves before the sprite is shown, so call 3 gives "b", call 6 "c"
    // and call 9 wraps to "a".
    EXPECT_EQ(shown, (std::vector<std::string>{"-", "-", "b", "b", "b", "c", "c", "c", "a"}));
    overlay->ActiveAnimation();
    overlay->ActiveAnimation();
    overlay->ActiveAnimation();
    EXPECT_EQ(overlay->frame, 1);
    overlay->DeactiveAnimation();
    EXPECT_EQ(overlay->frame, 0);
    EXPECT_EQ(overlay->window->sprite->name, "a");
}

TEST(RepairSingleAnimation, WithoutSpritesOrImageItOnlyCounts) {
    engine::Time::Reset();
    engine::Scene scene;
    auto* overlay = scene.CreateObject("overlay")->AddComponent<RepairSingleAnimation>();
    for (int call = 0; call < 4; ++call) overlay->ActiveAnimation();
    overlay->DeactiveAnimation();
    EXPECT_EQ(overlay->frame, 0);
    // Four calls count 1, 2, 0, 1, and the stop leaves that 1.
    EXPECT_EQ(overlay->delay, 1);
}

TEST(RepairSingleAnimation, StoppingKeepsTheCallCountSoTheNextCallMayAlreadyAdvance) {
    engine::Time::Reset();
    engine::Scene scene;
    RepairSingleAnimation* overlay = ThreeSpriteOverlay(scene);
    overlay->ActiveAnimation();
    overlay->ActiveAnimation();
    overlay->DeactiveAnimation();
    EXPECT_EQ(overlay->window->sprite->name, "a");
    // Two calls were counted before the stop, so this is the third.
    overlay->ActiveAnimation();
    EXPECT_EQ(overlay->window->sprite->name, "b");
}

}  // namespace
