/*
 * Checks the day and night cycle of Sun by setting a phase and a light intensity by hand, running
 * frames of a sixtieth of a second and reading both back. The fixture builds a small scene holding
 * the player, the pet's light and the sun's light, and the tests reach the cycle only through the
 * four flags that SetPhase writes and CurrentPhase reads. One test steps a single frame from
 * chosen starting points; another lets the phases follow each other until sunrise returns.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/Light.h"
#include "engine/time/Time.h"
#include "world/environment/Sun.h"
#include "world/player/LocalPlayerMovement.h"

namespace {

enum class Phase { Sunrise, Sunset, Moonrise, Moonset, None };

const engine::Color kDay{1.0f, 0.9f, 0.8f, 1.0f};
const engine::Color kNight{0.2f, 0.3f, 0.6f, 1.0f};

class SunTest : public ::testing::Test {
protected:
    SunTest() {
        engine::Time::Reset();
        engine::GameObject* player = scene.CreateObject("Player");
        auto* movement = player->AddComponent<LocalPlayerMovement>();
        engine::GameObject* pet = scene.CreateObject("PetLight");
        petLight = pet->AddComponent<engine::Light>();
        // The fixture hands the pet's light only to the movement component, so the switching
        // expected in the step cases has to reach it through the player.
        movement->petButterflyLight = petLight;

        engine::GameObject* object = scene.CreateObject("Sun");
        light = object->AddComponent<engine::Light>();
        sun = object->AddComponent<Sun>();
        sun->sun = light;
        sun->sunColor = kDay;
        sun->moonColor = kNight;
        sun->maxSunIntensivity = 1.0f;
        // The moon's peak is half the sun's, so a moonrise turns at 0.5 while a sunrise goes on to
        // 1.
        sun->maxMoonIntensivity = 0.5f;
        sun->speedX = 1.0f;
    }

    // Writes all four flags at once, so a phase left from an earlier case cannot stay set beside
    // the new one; None clears them all.
    void SetPhase(Phase p) const {
        sun->sunIncreace = p == Phase::Sunrise;
        sun->sunDecreace = p == Phase::Sunset;
        sun->moonIncreace = p == Phase::Moonrise;
        sun->moonDecreace = p == Phase::Moonset;
    }
    Phase CurrentPhase() const {
        if (sun->sunIncreace) return Phase::Sunrise;
        if (sun->sunDecreace) return Phase::Sunset;
        if (sun->moonIncreace) return Phase::Moonrise;
        if (sun->moonDecreace) return Phase::Moonset;
        return Phase::None;
    }
    // Adds the flags as 0 or 1. CurrentPhase stops at the first one set and would hide a second,
    // so the step test also needs this count.
    int PhasesSet() const { return sun->sunIncreace + sun->sunDecreace + sun->moonIncreace + sun->moonDecreace; }
    void Frame() { scene.RunFrame(1.0f / 60.0f); }

    engine::Scene scene;
    engine::Light* light = nullptr;
    engine::Light* petLight = nullptr;
    Sun* sun = nullptr;
};

// One frame's start and expected end. Where petBefore and petAfter differ, the frame itself must
// have switched the pet's light.
struct StepCase {
    const char* name;
    Phase phase;
    float intensity;
    bool petBefore;
    float intensityAfter;
    Phase phaseAfter;
    bool petAfter;
};

TEST_F(SunTest, EachPhaseStepsOnceAFrameAndSwitchesAtItsBound) {
    // Steps are 0.05 or 0.01 for the sun and 0.04 for the moon. Bounds are tested after the step
    // and the overshoot is kept: 0.995 ends at 1.005, not 1. A sunset already hands over at 0.004,
    // a little above zero.
    const StepCase cases[] = {
        {"dim sunrise climbs five times as fast", Phase::Sunrise, 0.2f, true, 0.25f, Phase::Sunrise, true},
        {"bright sunrise climbs slowly and puts the pet's light out", Phase::Sunrise, 0.7f, true, 0.71f,
         Phase::Sunrise, false},
        {"sunrise reaching the peak turns to sunset", Phase::Sunrise, 0.995f, true, 1.005f, Phase::Sunset, false},
        {"bright sunset sinks slowly and leaves the pet's light", Phase::Sunset, 0.8f, false, 0.79f, Phase::Sunset,
         false},
        {"dusk sinks fast and lights the pet's light", Phase::Sunset, 0.6f, false, 0.55f, Phase::Sunset, true},
        {"sunset going out turns to moonrise", Phase::Sunset, 0.054f, false, 0.004f, Phase::Moonrise, true},
        {"moonrise climbs", Phase::Moonrise, 0.2f, true, 0.24f, Phase::Moonrise, true},
        {"moonrise reaching the moon's peak turns to moonset", Phase::Moonrise, 0.47f, true, 0.51f, Phase::Moonset,
         true},
        {"moonset sinks", Phase::Moonset, 0.3f, true, 0.26f, Phase::Moonset, true},
        {"moonset going out turns to sunrise", Phase::Moonset, 0.04f, true, 0.0f, Phase::Sunrise, true},
        {"no phase: nothing moves", Phase::None, 0.3f, true, 0.3f, Phase::None, true},
    };
    // The cases share one Sun, so each sets phase, intensity and pet light again before its frame.
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetPhase(c.phase);
        light->intensity = c.intensity;
        petLight->SetEnabled(c.petBefore);
        Frame();
        EXPECT_NEAR(light->intensity, c.intensityAfter, 1e-5f);
        EXPECT_EQ(CurrentPhase(), c.phaseAfter);
        EXPECT_EQ(PhasesSet(), c.phaseAfter == Phase::None ? 0 : 1);
        EXPECT_EQ(petLight->enabled(), c.petAfter);
    }
}

TEST_F(SunTest, ASunsetStartInTheDarkTakesTheMoonColourOnTheFirstFrame) {
    SetPhase(Phase::Sunset);
    // Zero is already below the sunset's bound, so a single frame must both change the colour and
    // start the moonrise.
    light->intensity = 0;
    light->color = kDay;
    Frame();
    EXPECT_EQ(light->color, kNight);
    EXPECT_EQ(CurrentPhase(), Phase::Moonrise);
}

TEST_F(SunTest, AWholeDayCyclesThroughTheFourPhasesAndBackToTheSunColour) {
    SetPhase(Phase::Sunrise);
    light->intensity = 0.5f;
    light->color = kDay;
    std::vector<Phase> seen{Phase::Sunrise};
    bool nightColour = false;
    // At the steps in the table above a day takes well under 200 frames, so the limit of 2000 only
    // ends a cycle that has stalled. The fifth entry is the second sunrise.
    for (int frame = 0; frame < 2000 && seen.size() < 5; ++frame) {
        Frame();
        // Records changes only, so the many frames spent in one phase give one entry; the list
        // starts with Sunrise, which keeps back() valid.
        if (CurrentPhase() != seen.back()) seen.push_back(CurrentPhase());
        if (CurrentPhase() == Phase::Moonset) nightColour = nightColour || light->color == kNight;
    }
    const std::vector<Phase> expected{Phase::Sunrise, Phase::Sunset, Phase::Moonrise, Phase::Moonset, Phase::Sunrise};
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(nightColour) << "the night is lit in the moon's colour";
    EXPECT_EQ(light->color, kDay) << "morning gives the sun's colour back";
}

TEST_F(SunTest, TheFirstActiveSunIsTheInstance) { EXPECT_EQ(Sun::instance.get(), sun); }

}  // namespace
