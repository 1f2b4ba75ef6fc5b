#include <cmath>
#include <memory>

#include "FramePainterTest.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexts.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

TEST_F(FramePainterTest, PanelsFillTheirRectsInTheirColourUpFromTheBottomLeft) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* red = MakeWidget<Image>("Red", canvas, {0, 0}, {100, 50});
    red->color = Color::red();
    SurfacePtr s = Paint();
    ASSERT_EQ(s->w, 1280);
    ASSERT_EQ(s->h, 720);
    Rgb inside = PixelAt(s.get(), 10, 10), outside = PixelAt(s.get(), 10, 60);
    EXPECT_EQ(inside.r, 255);
    EXPECT_EQ(inside.g, 0);
    EXPECT_LT(outside.r, 100);

    // A later sibling covers an earlier one; a canvas of a higher order covers both, whatever
    // the scene order; a half-filled image fills its left half.
    auto* blue = MakeWidget<Image>("Blue", canvas, {50, 0}, {100, 50});
    blue->color = Color::blue();
    Canvas* top = MakeCanvas("Top", 3);
    Canvas* bottom = MakeCanvas("Bottom", -3);
    MakeWidget<Image>("Green", top, {0, 0}, {20, 20})->color = Color::green();
    MakeWidget<Image>("Hidden", bottom, {0, 0}, {200, 200})->color = Color::white();
    blue->SetFillAmount(0.5f);
    s = Paint();
    EXPECT_EQ(PixelAt(s.get(), 10, 10).g, 255);       // green on top
    EXPECT_EQ(PixelAt(s.get(), 60, 30).b, 255);       // blue over red
    EXPECT_EQ(PixelAt(s.get(), 120, 30).g, 255);      // beyond the filled half: the white beneath
    EXPECT_EQ(PixelAt(s.get(), 180, 180).r, 255);     // the low canvas beneath, where nothing covers it

    // Inactive objects and disabled canvases are not drawn.
    top->SetEnabled(false);
    red->gameObject()->SetActive(false);
    s = Paint();
    EXPECT_EQ(PixelAt(s.get(), 10, 10).r, 255);
    EXPECT_EQ(PixelAt(s.get(), 10, 10).g, 255);  // the white one beneath
}

TEST_F(FramePainterTest, SeeThroughPanelsBlendWithWhatLiesBeneath) {
    Canvas* canvas = MakeCanvas("Canvas");
    MakeWidget<Image>("White", canvas, {0, 0}, {1280, 360})->color = Color::white();
    // Small and large ones take different paths; both mix alike.
    MakeWidget<Image>("Small", canvas, {0, 0}, {20, 20})->color = {0, 0, 0, 0.5f};
    MakeWidget<Image>("Backdrop", canvas, {0, 100}, {1280, 620})->color = {0, 0, 0, 0.5f};
    SurfacePtr s = Paint();
    for (Vector2 at : {Vector2{10, 10}, Vector2{600, 200}}) {
        Rgb p = PixelAt(s.get(), static_cast<int>(at.x), static_cast<int>(at.y));
        EXPECT_NEAR(p.r, 128, 2) << at.x;
        EXPECT_EQ(p.r, p.g);
        EXPECT_EQ(p.g, p.b);
    }
    EXPECT_EQ(PixelAt(s.get(), 600, 50).r, 255);                           // beneath neither
    EXPECT_LT(PixelAt(s.get(), 600, 500).r, 40);                           // over the dark background
}

TEST_F(FramePainterTest, TextsHonourColourTagsOnlyInRichText) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* text = MakeWidget<Text>("Label", canvas, {0, 0}, {400, 60});
    text->fontSize = 30;
    text->color = Color::white();
    text->text = "<color=#ff0000>RED</color>";
    auto countRed = [](const SDL_Surface* s) {
        int n = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 400; ++x) {
                Rgb p = PixelAt(s, x, y);
                if (p.r > 200 && p.g < 60) ++n;
            }
        return n;
    };
    ASSERT_TRUE(painter.textError().empty()) << painter.textError();
    SurfacePtr rich = Paint();
    EXPECT_GT(countRed(rich.get()), 20);
    text->richText = false;
    SurfacePtr plain = Paint();
    EXPECT_EQ(countRed(plain.get()), 0);
    EXPECT_GT(Differing(rich, plain, {0, 0, 400, 60}), 100);  // the markup shows as typed
}

TEST_F(FramePainterTest, ALeftAlignedTextStartsAtItsLeftEdgeAndKeepsItsFirstLetters) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* text = MakeWidget<Text>("Facts", canvas, {0, 0}, {400, 40});
    text->fontSize = 20;
    text->color = Color::white();
    text->text = "OS: a system name";
    auto lit = [](const SDL_Surface* s, int x0, int x1) {
        int n = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = x0; x < x1; ++x) n += PixelAt(s, x, y).r > 128;
        return n;
    };
    SurfacePtr centred = Paint();
    EXPECT_EQ(lit(centred.get(), 0, 40), 0);
    text->alignment = TextAlignment::Left;
    SurfacePtr left = Paint();
    EXPECT_GT(lit(left.get(), 0, 40), 10);
    EXPECT_EQ(lit(left.get(), 300, 400), 0);
    // A line wider than its rectangle loses its end, never its beginning.
    text->text = "OS: " + std::string(80, 'x');
    EXPECT_GT(lit(Paint().get(), 0, 12), 5);
}

TEST_F(FramePainterTest, ButtonsLookPressedAndFieldsMaskPasswordsAndShowTheirCaret) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* button = MakeWidget<Button>("Ok", canvas, {0, 0}, {100, 40});
    button->gameObject()->AddComponent<Image>()->color = {0.6f, 0.6f, 0.6f, 1};
    SurfacePtr up = Paint(), down = Paint(button);
    EXPECT_LT(PixelAt(down.get(), 50, 20).r, PixelAt(up.get(), 50, 20).r);

    const Rect fieldRect{0, 100, 300, 40};
    auto* field = MakeWidget<InputField>("Password", canvas, {fieldRect.x, fieldRect.y}, {fieldRect.width, fieldRect.height});
    field->gameObject()->AddComponent<Image>()->color = Color::white();
    field->contentType = InputContentType::Password;
    field->SetText("secret");
    SurfacePtr masked = Paint();
    field->contentType = InputContentType::Standard;
    field->SetText("******");
    SurfacePtr stars = Paint();
    EXPECT_EQ(Differing(masked, stars, fieldRect), 0);
    field->SetText("secret");
    EXPECT_GT(Differing(masked, Paint(), fieldRect), 0);

    SurfacePtr unfocused = Paint();
    field->Select();
    EXPECT_GT(Differing(unfocused, Paint(), fieldRect), 0);
}

TEST_F(FramePainterTest, SpritesWithoutArtShowAsPlainTilesWithoutTheirName) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* image = MakeWidget<Image>("Icon", canvas, {0, 0}, {120, 60});
    image->color = Color::yellow();
    SurfacePtr plain = Paint();
    image->sprite = std::make_shared<Sprite>(Sprite{"button_pressed"});
    SurfacePtr tile = Paint();
    EXPECT_GT(Differing(plain, tile, {0, 0, 120, 60}), 20);  // its edge
    EXPECT_EQ(PixelAt(tile.get(), 3, 30).g, PixelAt(plain.get(), 3, 30).g);  // still its colour
    // Inside the edge the tile is its colour alone: no name is written across it.
    EXPECT_EQ(Differing(plain, tile, {2, 2, 116, 56}), 0);

    // A caption over the tile reads the same as over a plain panel.
    auto* caption = MakeWidget<Text>("Caption", image, {0, 0}, {120, 60});
    caption->text = "Low";
    caption->fontSize = 18;
    SurfacePtr captionOnTile = Paint();
    image->sprite = nullptr;
    EXPECT_EQ(Differing(captionOnTile, Paint(), {2, 2, 116, 56}), 0);
}

TEST_F(FramePainterTest, TheWorldIsDrawnThroughTheMainCamera) {
    GameObject* eye = scene.CreateObject("Camera");
    eye->tag = kMainCameraTag;
    Camera* camera = eye->AddComponent<Camera>();
    eye->transform()->SetPosition({0, 6, -12});
    eye->transform()->SetEulerAngles({20, 0, 0});

    GameObject* box = scene.CreateObject("Crate");
    box->transform()->SetPosition({2, 1, 4});
    box->transform()->SetLocalScale({2, 2, 2});
    box->AddComponent<Renderer>(RendererKind::Box)->material.color = Color::blue();
    GameObject* behind = scene.CreateObject("Behind");
    behind->transform()->SetPosition({0, 6, -20});
    behind->transform()->SetLocalScale({50, 50, 50});
    behind->AddComponent<Renderer>(RendererKind::Sphere)->material.color = Color::red();

    SurfacePtr s = Paint();
    const Vector3 at = camera->WorldToScreenPoint(box->transform()->position());
    // The box's face at its centre: blue, shaded by the way the face turns.
    Rgb p = PixelAt(s.get(), static_cast<int>(at.x), static_cast<int>(at.y));
    EXPECT_GT(p.b, 120);
    EXPECT_EQ(p.r, 0);
    EXPECT_EQ(p.g, 0);
    // The ground below the horizon, the sky above it; nothing from behind the camera.
    Rgb ground = PixelAt(s.get(), 640, 5), sky = PixelAt(s.get(), 640, 715);
    EXPECT_GT(ground.g, ground.b);
    EXPECT_GT(sky.b, sky.r);
    EXPECT_LT(PixelAt(s.get(), 100, 700).r, 200);

    // The labeller names what it knows, above its shape.
    SurfacePtr unlabelled = Paint();
    painter.SetLabeller([](const GameObject& g) { return g.name == "Crate" ? std::optional<std::string>("Crate") : std::nullopt; });
    const float half = 1.0f * 0.5f * 720.0f / std::tan(30.0f * Mathf::Deg2Rad) / at.z;  // half the box, in pixels
    EXPECT_GT(Differing(unlabelled, Paint(), {at.x - 60, at.y + half, 120, 20}), 10);

    // Disabled renderers are not drawn.
    box->GetComponent<Renderer>()->SetEnabled(false);
    p = PixelAt(Paint().get(), static_cast<int>(at.x), static_cast<int>(at.y));
    EXPECT_LT(p.b, 100);
    EXPECT_GT(p.g, p.b);  // the ground beneath
}

TEST_F(FramePainterTest, ThePictureFollowsTheScreenSize) {
    MakeWidget<Image>("Full", MakeCanvas("Canvas"), {0, 0}, {10, 10});
    EXPECT_EQ(Paint()->w, 1280);
    Screen::SetSize(640, 360);
    SurfacePtr s = Paint();
    EXPECT_EQ(s->w, 640);
    EXPECT_EQ(s->h, 360);
}

}  // namespace
