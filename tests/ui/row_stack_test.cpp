/*
 * Builds a canvas with a holder stretched along its top edge, puts three rows under it and checks
 * the rectangles RowStack gives them after a frame. It then switches the same stack to horizontal
 * and checks again.
 */
#include <gtest/gtest.h>

#include "BareScene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/RowStack.h"

namespace {

class RowStackTest : public BareSceneTest {};

TEST_F(RowStackTest, RowStackHangsActiveRowsFromTheTop) {
    engine::GameObject* canvasObject = scene->CreateObject("canvas");
    canvasObject->AddComponent<engine::Canvas>();
    engine::GameObject* holder = scene->CreateObject("holder", canvasObject->transform());
    auto* rect = holder->AddComponent<engine::RectTransform>();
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
    // Heights count from the bottom of a 720 high screen: 720 - 100 = 620, then 620 - 10 - 100 =
    // 510. The inactive middle row takes no place.
    EXPECT_EQ(rows[0]->GetComponent<engine::RectTransform>()->screenRect(), (engine::Rect{0, 620, 1280, 100}));
    EXPECT_EQ(rows[2]->GetComponent<engine::RectTransform>()->screenRect(), (engine::Rect{0, 510, 1280, 100}));

    stack->horizontal = true;
    Frame();
    // The second visible row starts after one step and one gap: 100 + 10.
    EXPECT_EQ(rows[2]->GetComponent<engine::RectTransform>()->screenRect().x, 110.0f);
    EXPECT_EQ(rows[2]->GetComponent<engine::RectTransform>()->screenRect().width, 100.0f);
}

}  // namespace
