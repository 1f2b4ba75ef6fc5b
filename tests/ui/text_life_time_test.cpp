/*
 * Checks a floating notice that rises and fades by a fixed step per frame while its life runs down
 * in scaled time. Each test builds one notice, steps frames and watches a Ref to its object, which
 * turns false once the object is destroyed.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "BareScene.h"
#include "engine/core/Destroy.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/TextLifeTime.h"

namespace {

class TextLifeTimeTest : public BareSceneTest {
protected:
    TextLifeTime* Notice() {
        engine::GameObject* object = scene->CreateObject("notice");
        object->AddComponent<engine::RectTransform>();
        auto* text = object->AddComponent<engine::Text>();
        text->color = engine::Color::white();
        auto* life = object->AddComponent<TextLifeTime>();
        life->text = text;
        return life;
    }
};

TEST_F(TextLifeTimeTest, NoticeRisesAndFadesEachFrameAndDiesAfterItsLife) {
    TextLifeTime* life = Notice();
    EXPECT_FLOAT_EQ(life->lifeTime, 1.2f);
    engine::Ref<engine::GameObject> object(life->gameObject());
    engine::Text* text = life->text.get();

    // One step moves y by 0.4 and takes 0.002 off the alpha, leaving the other colour channels
    // alone.
    Frame();
    EXPECT_FLOAT_EQ(object->transform()->localPosition().y, 0.4f);
    EXPECT_FLOAT_EQ(object->GetComponent<engine::RectTransform>()->anchoredPosition.y, 0.4f);
    EXPECT_FLOAT_EQ(text->color.a, 0.998f);
    EXPECT_FLOAT_EQ(text->color.r, 1.0f);

    // 1.2 s at 60 frames a second: 72 frames of rise and fade, destroyed after them.
    int frames = 1;
    float alphaAtEnd = text->color.a;
    // The cap ends the loop if the notice never dies. Alpha is read before each frame because that
    // frame may destroy the text.
    while (object && frames < 100) {
        alphaAtEnd = text->color.a;
        Frame();
        ++frames;
    }
    EXPECT_GE(frames, 73);
    EXPECT_LE(frames, 74);
    EXPECT_NEAR(alphaAtEnd, 1.0f - 0.002f * 72, 0.0025f) << "still partly visible when it goes";
}

TEST_F(TextLifeTimeTest, NoticeDoesNotAgeWhileTimeStandsStill) {
    TextLifeTime* life = Notice();
    engine::Ref<engine::GameObject> object(life->gameObject());
    engine::Time::SetTimeScale(0);
    // Rise and fade ignore the time scale: 200 frames give 200 * 0.4 = 80 and 1 - 200 * 0.002 =
    // 0.6.
    for (int i = 0; i < 200; ++i) Frame();
    ASSERT_TRUE(object);
    EXPECT_FLOAT_EQ(life->lifeTime, 1.2f);
    EXPECT_NEAR(object->transform()->localPosition().y, 80.0f, 0.01f);
    EXPECT_NEAR(life->text->color.a, 0.6f, 0.001f);
}

TEST_F(TextLifeTimeTest, NoticeWithoutTextStillRisesAndDies) {
    TextLifeTime* life = Notice();
    life->text = nullptr;
    // About three frames at 60 a second, so five are enough.
    life->lifeTime = 0.05f;
    engine::Ref<engine::GameObject> object(life->gameObject());
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_FALSE(object);
}

}  // namespace
