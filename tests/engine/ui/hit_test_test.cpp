#include "UiScene.h"

#include "engine/ui/Button.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Image.h"

using namespace engine;

class HitTestTest : public UiTest {};

TEST_F(HitTestTest, ScreenRectsFollowAnchorsAndPivotsUpTheParentChain) {
    Canvas* canvas = MakeCanvas("Canvas");
    // A bar along the top of the screen, 80 px high.
    GameObject* bar = scene.CreateObject("Bar", canvas->transform());
    auto* rt = bar->AddComponent<RectTransform>();
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 1};
    rt->sizeDelta = {0, 80};
    EXPECT_EQ(rt->screenRect(), (Rect{0, 640, 1280, 80}));

    // A button in its bottom-left corner, through an object without a rect.
    GameObject* group = scene.CreateObject("Group", bar->transform());
    Button* b = MakeWidget<Button>("Menu", group->transform(), {10, 5}, {60, 40});
    auto* brt = b->GetComponent<RectTransform>();
    brt->anchorMin = brt->anchorMax = brt->pivot = {0, 0};
    EXPECT_EQ(brt->screenRect(), (Rect{10, 645, 60, 40}));
    EXPECT_EQ(ScreenRectOf(*canvas->gameObject()), (Rect{0, 0, 1280, 720}));

    Screen::SetSize(1000, 500);
    EXPECT_EQ(brt->screenRect(), (Rect{10, 425, 60, 40}));
}

TEST_F(HitTestTest, TheTopmostInteractableWidgetTakesTheClick) {
    Canvas* hud = MakeCanvas("Hud", 0);
    Button* under = MakeWidget<Button>("Under", hud);
    Button* over = MakeWidget<Button>("Over", hud, {20, 0});  // later sibling: on top
    const Vector2 centre{640, 360};
    const Vector2 overlapOnly{600, 360};  // inside Under only
    EXPECT_EQ(HitTest(scene, centre), over);
    EXPECT_EQ(HitTest(scene, overlapOnly), under);
    EXPECT_EQ(HitTest(scene, {10, 10}), nullptr);

    // A canvas with a higher order lies above, whatever the scene order.
    Canvas* popup = MakeCanvas("Popup", 5);
    Button* ok = MakeWidget<Button>("Ok", popup, {}, {10, 10});
    EXPECT_EQ(HitTest(scene, centre), ok);
    popup->sortingOrder = -1;
    EXPECT_EQ(HitTest(scene, centre), over);

    // Hidden or locked widgets take no click; a locked one on top blocks the one beneath.
    over->gameObject()->SetActive(false);
    EXPECT_EQ(HitTest(scene, centre), under);
    over->gameObject()->SetActive(true);
    over->interactable = false;
    EXPECT_EQ(HitTest(scene, centre), nullptr);
    hud->SetEnabled(false);
    EXPECT_EQ(HitTest(scene, centre), ok);
}

TEST_F(HitTestTest, ClicksOnAButtonsPictureReachItAndAPanelOnTopBlocks) {
    Canvas* canvas = MakeCanvas("Canvas");
    Button* button = MakeWidget<Button>("Attack", canvas, {}, {200, 200});
    Image* icon = MakeWidget<Image>("Icon", button, {}, {50, 50});
    EXPECT_EQ(HitTest(scene, {640, 360}), button);

    Image* panel = MakeWidget<Image>("Modal", canvas, {}, {1280, 720});
    EXPECT_EQ(HitTest(scene, {640, 360}), nullptr);
    panel->raycastTarget = false;
    EXPECT_EQ(HitTest(scene, {640, 360}), button);
    (void)icon;
}
