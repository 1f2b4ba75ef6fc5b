/*
 * Calls TapObject and TypeInto directly on a small scene with a camera, colliders and UI widgets,
 * without a client runtime. Both return false on refusal and put the reason, with the object's
 * path or the bad input, into `error`. A tap respects what lies in front of its target: a nearer
 * collider or a UI element over it stops the press, and a button takes the tap instead of the
 * world behind it.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/WidgetCommands.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/MouseButtons.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace {

// Counts the presses it hears and whether the primary button was down at each.
class PressCounter : public engine::Component {
public:
    int presses = 0;
    int heldAtPress = 0;
    void OnMouseDown() override {
        ++presses;
        // Read inside the callback, since the button is up again by the time TapObject returns.
        if (engine::MouseButtons::GetButton(engine::MouseButtons::kPrimary)) ++heldAtPress;
    }
};

// A camera at the origin looking along +z, and a crate straight ahead of it.
class TapInWorldTest : public ::testing::Test {
protected:
    TapInWorldTest() {
        // Time, screen and mouse buttons are global state, so values left by an earlier test would
        // change where and how a tap lands.
        engine::Time::Reset();
        engine::Screen::Reset();
        engine::MouseButtons::Reset();
        engine::GameObject* eye = scene.CreateObject("Camera");
        // The tag marks this as the main camera, the one that the view errors speak of.
        eye->tag = "MainCamera";
        eye->AddComponent<engine::Camera>();
        crate = Crate("Crate", {0, 0, 10});
    }
    ~TapInWorldTest() override {
        engine::MouseButtons::Reset();
        engine::Screen::Reset();
    }

    PressCounter* Crate(const std::string& name, engine::Vector3 at) {
        engine::GameObject* o = scene.CreateObject(name);
        o->transform()->SetPosition(at);
        o->AddComponent<engine::SphereCollider>();
        return o->AddComponent<PressCounter>();
    }
    // A full-screen canvas with one element of type T over the middle of the screen.
    template <typename T>
    T* OverTheMiddle(const std::string& name) {
        engine::GameObject* canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* o = scene.CreateObject(name, canvas->transform());
        auto* rt = o->AddComponent<engine::RectTransform>();
        // Centred anchors and pivot put the 200 x 200 element 100 units to each side of the
        // screen's middle, which is where the crate straight ahead appears.
        rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
        rt->sizeDelta = {200, 200};
        return o->AddComponent<T>();
    }

    engine::Scene scene;
    PressCounter* crate = nullptr;
    std::string error;
};

}  // namespace

TEST_F(TapInWorldTest, ATapOnAColliderPressesItOnceWithThePrimaryButtonDown) {
    ASSERT_TRUE(TapObject(*crate->gameObject(), error)) << error;
    EXPECT_EQ(crate->presses, 1);
    EXPECT_EQ(crate->heldAtPress, 1);
    EXPECT_FALSE(engine::MouseButtons::GetButton(engine::MouseButtons::kPrimary));  // and let go
}

TEST_F(TapInWorldTest, WhatTheCameraCannotShowOrTheScreensCoverIsNotPressed) {
    // On the same line of sight as the crate but at 30 instead of 10, so the crate is met first.
    PressCounter* behind = Crate("Behind", {0, 0, 30});
    EXPECT_FALSE(TapObject(*behind->gameObject(), error));
    EXPECT_EQ(error, "hidden behind another object: /Behind");
    PressCounter* back = Crate("Back", {0, 0, -10});
    EXPECT_FALSE(TapObject(*back->gameObject(), error));
    EXPECT_EQ(error, "not in the main camera's view: /Back");

    // Added last, because from here on it covers the middle of the screen for the world objects.
    OverTheMiddle<engine::Image>("Panel");
    EXPECT_FALSE(TapObject(*crate->gameObject(), error));
    EXPECT_EQ(error, "covered by the screens: /Crate");
    EXPECT_EQ(crate->presses + behind->presses + back->presses, 0);
}

TEST_F(TapInWorldTest, ATapOnAButtonClicksItAloneNotTheWorldBehind) {
    int clicks = 0;
    auto* button = OverTheMiddle<engine::Button>("Attack");
    button->onClick.AddListener([&] { ++clicks; });
    ASSERT_TRUE(TapObject(*button->gameObject(), error)) << error;
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(crate->presses, 0);
}

TEST_F(TapInWorldTest, TypingANumberIntoASliderSetsItsValueWithinItsRange) {
    auto* slider = OverTheMiddle<engine::Slider>("Count");
    slider->SetWholeNumbers(true);
    // Whole numbers up to 5: typing 3 is kept as it is, while typing 9 succeeds and ends at 5.
    slider->SetMaxValue(5);
    float heard = -1;
    slider->onValueChanged.AddListener([&](float value) { heard = value; });

    ASSERT_TRUE(TypeInto(*slider->gameObject(), "3", error)) << error;
    EXPECT_EQ(slider->value(), 3);
    EXPECT_EQ(heard, 3);
    ASSERT_TRUE(TypeInto(*slider->gameObject(), "9", error)) << error;
    EXPECT_EQ(slider->value(), 5);

    // The entire text has to be a finite number: "1x" is refused despite its leading digit, and so
    // are nan and an empty text.
    for (const char* bad : {"", "two", "1x", "nan"}) {
        EXPECT_FALSE(TypeInto(*slider->gameObject(), bad, error)) << bad;
        EXPECT_EQ(error, std::string("not a number for a slider: ") + bad);
    }
    slider->interactable = false;
    EXPECT_FALSE(TypeInto(*slider->gameObject(), "1", error));
    EXPECT_EQ(error, "hidden or not editable: /Canvas/Count");
    // Still 5 from the clamped 9: neither the bad texts nor the locked slider changed it.
    EXPECT_EQ(slider->value(), 5);
}
