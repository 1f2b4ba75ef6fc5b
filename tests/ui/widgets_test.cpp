/*
 * Steps small interface components frame by frame in a bare scene and checks where they are and
 * when they disappear. Some effects advance per frame and others with the game's time, and several
 * tests change the frame time or the time scale to tell the two apart. Objects that destroy
 * themselves are watched through an engine::Ref, which turns false once its object is gone.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "BareScene.h"
#include "engine/core/Destroy.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/ErrorMessage.h"
#include "ui/RotationUi.h"
#include "ui/RowStack.h"
#include "ui/TextLifeTime.h"

namespace {

class Widgets : public BareSceneTest {
protected:
    TextLifeTime* Notice() {
        engine::GameObject* object = scene->CreateObject("notice");
        object->AddComponent<engine::RectTransform>();
        auto* text = object->AddComponent<engine::Text>();
        text->color = engine::Color::white();
        auto* life = object->AddComponent<TextLifeTime>();
        // The text is linked by hand; the component fades whatever it points to. The scene owns
        // the object, so the returned pointer is valid only until the notice's life ends.
        life->text = text;
        return life;
    }
};

TEST_F(Widgets, NoticeRisesAndFadesEachFrameAndDiesAfterItsLife) {
    TextLifeTime* life = Notice();
    EXPECT_FLOAT_EQ(life->lifeTime, 1.2f);
    engine::Ref<engine::GameObject> object(life->gameObject());
    engine::Text* text = life->text.get();

    Frame();
    EXPECT_FLOAT_EQ(object->transform()->localPosition().y, 0.4f);
    EXPECT_FLOAT_EQ(object->GetComponent<engine::RectTransform>()->anchoredPosition.y, 0.4f);
    EXPECT_FLOAT_EQ(text->color.a, 0.998f);
    EXPECT_FLOAT_EQ(text->color.r, 1.0f);

    // 1.2 s at 60 frames a second: 72 frames of rise and fade, destroyed after them.
    int frames = 1;
    // Read before each frame, because the text may be gone after it. The limit of 100 frames ends
    // the loop even if the notice were never destroyed.
    float alphaAtEnd = text->color.a;
    while (object && frames < 100) {
        alphaAtEnd = text->color.a;
        Frame();
        ++frames;
    }
    EXPECT_GE(frames, 73);
    EXPECT_LE(frames, 74);
    EXPECT_NEAR(alphaAtEnd, 1.0f - 0.002f * 72, 0.0025f) << "still partly visible when it goes";
}

TEST_F(Widgets, NoticeDoesNotAgeWhileTimeStandsStill) {
    TextLifeTime* life = Notice();
    engine::Ref<engine::GameObject> object(life->gameObject());
    engine::Time::SetTimeScale(0);
    for (int i = 0; i < 200; ++i) Frame();
    ASSERT_TRUE(object);
    EXPECT_FLOAT_EQ(life->lifeTime, 1.2f);
    // Rise and fade go on per frame although the clock is stopped: 200 * 0.4 = 80 units up and 1 -
    // 200 * 0.002 = 0.6 alpha. Only the remaining life depends on time.
    EXPECT_NEAR(object->transform()->localPosition().y, 80.0f, 0.01f);
    EXPECT_NEAR(life->text->color.a, 0.6f, 0.001f);
}

TEST_F(Widgets, NoticeWithoutTextStillRisesAndDies) {
    TextLifeTime* life = Notice();
    life->text = nullptr;
    // 0.05 s is 3 frames at 60 a second, so 5 frames are enough. The missing text must stop
    // neither the movement nor the countdown.
    life->lifeTime = 0.05f;
    engine::Ref<engine::GameObject> object(life->gameObject());
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_FALSE(object);
}

TEST_F(Widgets, ErrorMessageHidesThreeSecondsAfterEachShowing) {
    engine::GameObject* popup = scene->CreateObject("popup");
    auto* message = popup->AddComponent<ErrorMessage>();
    EXPECT_FLOAT_EQ(message->shutdownTime, 3.0f);
    // 3 s are 180 frames: still shown after 170, hidden by 190 at the latest. The margin on both
    // sides absorbs rounding of the frame time.
    for (int i = 0; i < 170; ++i) Frame();
    EXPECT_TRUE(popup->activeSelf());
    for (int i = 0; i < 20 && popup->activeSelf(); ++i) Frame();
    EXPECT_FALSE(popup->activeSelf());

    // Shown again: a fresh 3 seconds.
    popup->SetActive(true);
    EXPECT_FLOAT_EQ(message->shutdownTime, 3.0f);
    for (int i = 0; i < 170; ++i) Frame();
    EXPECT_TRUE(popup->activeSelf());
}

TEST_F(Widgets, SpinnerTurnsOneDegreeClockwisePerFrame) {
    engine::GameObject* spinner = scene->CreateObject("spinner");
    spinner->AddComponent<RotationUi>();
    // 30 frames turn it by -30 degrees, read back as 330.
    for (int i = 0; i < 30; ++i) Frame(0.5f);  // per frame, whatever the frame time
    EXPECT_NEAR(spinner->transform()->localEulerAngles().z, 330.0f, 0.05f);
}

TEST_F(Widgets, RowStackHangsActiveRowsFromTheTop) {
    engine::GameObject* canvasObject = scene->CreateObject("canvas");
    canvasObject->AddComponent<engine::Canvas>();
    engine::GameObject* holder = scene->CreateObject("holder", canvasObject->transform());
    auto* rect = holder->AddComponent<engine::RectTransform>();
    // Anchors and pivot at the top edge stretch the holder over the canvas width, so rows are
    // placed downwards from the top.
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    rect->pivot = {0.5f, 1};
    rect->sizeDelta = {0, 0};
    auto* stack = holder->AddComponent<RowStack>();
    stack->step = 100;
    stack->gap = 10;
    engine::GameObject* rows[3];
    for (int i = 0; i < 3; ++i) {
        rows[i] = scene->CreateObject("row", holder->transform());
        rows[i]->AddComponent<engine::RectTransform>();
    }
    rows[1]->SetActive(false);
    Frame();
    // Screen y counts from the bottom. The first row spans 620 to 720, and the next starts step +
    // gap = 110 lower, at 510. The inactive row between them takes up no place.
    EXPECT_EQ(rows[0]->GetComponent<engine::RectTransform>()->screenRect(), (engine::Rect{0, 620, 1280, 100}));
    EXPECT_EQ(rows[2]->GetComponent<engine::RectTransform>()->screenRect(), (engine::Rect{0, 510, 1280, 100}));

    stack->horizontal = true;
    Frame();
    // Laid out sideways, the same 110 becomes the x offset of the second visible row, and step
    // becomes its width.
    EXPECT_EQ(rows[2]->GetComponent<engine::RectTransform>()->screenRect().x, 110.0f);
    EXPECT_EQ(rows[2]->GetComponent<engine::RectTransform>()->screenRect().width, 100.0f);
}

}  // namespace
