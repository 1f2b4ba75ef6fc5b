/*
 * Checks that a popup hides itself after 3 seconds and that showing it again restarts the count.
 */
#include <gtest/gtest.h>

#include "BareScene.h"
#include "ui/ErrorMessage.h"

namespace {

class ErrorMessageTest : public BareSceneTest {};

TEST_F(ErrorMessageTest, ErrorMessageHidesThreeSecondsAfterEachShowing) {
    engine::GameObject* popup = scene->CreateObject("popup");
    auto* message = popup->AddComponent<ErrorMessage>();
    EXPECT_FLOAT_EQ(message->shutdownTime, 3.0f);
    // The two loops bracket the limit: still up after 170 frames, gone by the 190th. The second
    // stops as soon as the popup hides.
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

}  // namespace
