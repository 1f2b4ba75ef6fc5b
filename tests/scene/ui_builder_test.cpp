/*
 * Checks how the interface builder turns a box in reference units into anchors, which are
 * fractions of the parent's size, and how it measures that size again. The size of a nested
 * element is worked out from its parents, up to a root canvas or a root with a fixed size. A
 * FixedReferenceSize holds one object's size for as long as it lives.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "scene/UiBuilder.h"

namespace {

class UiBuilderTest : public ::testing::Test {
protected:
    UiBuilderTest() {
        screen = scene.CreateObject("screen");
        screen->AddComponent<engine::RectTransform>();
        screen->AddComponent<engine::Canvas>();
        // The row has neither a parent nor a canvas, so its sizeDelta is the one source for its
        // size.
        row = scene.CreateObject("row");
        row->AddComponent<engine::RectTransform>()->sizeDelta = {760, 176};
    }

    static void ExpectSize(engine::Vector2 size, float width, float height) {
        EXPECT_FLOAT_EQ(size.x, width);
        EXPECT_FLOAT_EQ(size.y, height);
    }

    engine::Scene scene;
    engine::GameObject* screen = nullptr;
    engine::GameObject* row = nullptr;
};

}  // namespace

TEST_F(UiBuilderTest, AnElementMeasuresItsBoxWithinARootCanvasOrAFixedRoot) {
    engine::GameObject* panel = ui_builder::Element(scene, screen, "panel", {100, 50, 400, 300});
    engine::GameObject* inner = ui_builder::Element(scene, panel, "inner", {10, 10, 200, 100});
    ExpectSize(ui_builder::ReferenceSize(*screen), 1280, 720);
    ExpectSize(ui_builder::ReferenceSize(*panel), 400, 300);
    ExpectSize(ui_builder::ReferenceSize(*inner), 200, 100);

    engine::GameObject* take = ui_builder::Element(scene, row, "take", {580, 56, 160, 64});
    ExpectSize(ui_builder::ReferenceSize(*take), 160, 64);
    const auto* rect = take->GetComponent<engine::RectTransform>();
    // The left edge is 580 of 760, about 0.763. The box leaves 56 free above and below, so its
    // upper edge is at 56 + 64 = 120 of 176, about 0.682.
    EXPECT_FLOAT_EQ(rect->anchorMin.x, 580.0f / 760.0f);
    EXPECT_FLOAT_EQ(rect->anchorMax.y, 120.0f / 176.0f);
}

TEST_F(UiBuilderTest, AFixedSizeIsKeptWhileItLivesAndElementsArePlacedAsWithoutIt) {
    auto* rect = row->GetComponent<engine::RectTransform>();
    // Made before the size is kept, as the measure for the same box placed while it is.
    engine::GameObject* plain = ui_builder::Element(scene, row, "plain", {16, 40, 96, 96});
    {
        const ui_builder::FixedReferenceSize fixed(*row);
        engine::GameObject* placed = ui_builder::Element(scene, row, "placed", {16, 40, 96, 96});
        const auto* a = plain->GetComponent<engine::RectTransform>();
        const auto* b = placed->GetComponent<engine::RectTransform>();
        EXPECT_EQ(a->anchorMin, b->anchorMin);
        EXPECT_EQ(a->anchorMax, b->anchorMax);

        rect->sizeDelta = {100, 100};  // not seen while the size is kept
        ExpectSize(ui_builder::ReferenceSize(*row), 760, 176);
        {
            const ui_builder::FixedReferenceSize inner(*screen);
            // A second keeper, for another object, must leave the outer one in force.
            ExpectSize(ui_builder::ReferenceSize(*row), 760, 176);
            ExpectSize(ui_builder::ReferenceSize(*screen), 1280, 720);
        }
        // The end of the inner block releases the screen alone; the row is still kept until its
        // own block ends.
        ASSERT_NE(ui_builder::FixedReferenceSize::Kept(*row), nullptr);
        EXPECT_EQ(ui_builder::FixedReferenceSize::Kept(*screen), nullptr);
    }
    EXPECT_EQ(ui_builder::FixedReferenceSize::Kept(*row), nullptr);
    // Once released, the row shows the size it was given meanwhile: nothing writes the kept 760 by
    // 176 back.
    ExpectSize(ui_builder::ReferenceSize(*row), 100, 100);
}
