/*
 * Paints the UI part of a frame, from the list of root canvases down to single widgets. Each
 * canvas tree is walked from the top, a parent handing its finished rectangle to its children, and
 * a parent is painted before them so that they lie over it. Rectangles are in screen space with y
 * up, while the clip rectangles given straight to SDL come from ClipOf. The clip belongs to the
 * shared renderer, so each text sets it and then removes it before anything else is drawn.
 */
#include <SDL.h>

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/window/FramePainter.h"

namespace engine {

namespace {

constexpr Color kPressedShade{0.0f, 0.0f, 0.0f, 0.35f};
constexpr Color kDisabledShade{0.5f, 0.5f, 0.5f, 0.45f};
constexpr Color kTileEdge{0.0f, 0.0f, 0.0f, 0.5f};
constexpr Color kFieldText{0.05f, 0.05f, 0.05f, 1.0f};
constexpr Color kCaret{0.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kTrack{0.3f, 0.3f, 0.3f, 0.9f};
constexpr Color kFill{0.2f, 0.6f, 0.9f, 1.0f};
constexpr Color kHandle{0.95f, 0.95f, 0.95f, 1.0f};
constexpr int kFieldTextSize = 16;

// One disabled canvas is enough to hide an object that has several. Both tree walks stop at a
// hidden object, so its whole subtree goes with it.
bool Shown(const GameObject& object) {
    if (object.destroyed() || !object.activeInHierarchy()) return false;
    for (const Canvas* canvas : object.GetComponents<Canvas>())
        if (!canvas->enabled()) return false;
    return true;
}

// The search ends at the first canvas on each branch. A canvas nested under another is therefore
// not listed, and gets painted as an ordinary element of its root.
void FindRootCanvases(const Transform& t, std::vector<const Canvas*>& out) {
    const GameObject& object = *t.gameObject();
    if (!Shown(object)) return;
    if (const Canvas* canvas = object.GetComponent<Canvas>()) {
        out.push_back(canvas);
        return;
    }
    for (int i = 0; i < t.childCount(); ++i) FindRootCanvases(*t.GetChild(i), out);
}

// Scales the alpha alone: an edge of alpha 0.5 on an image of alpha 0.5 is drawn at 0.25, so it
// fades along with its image.
Color Tinted(Color c, float a) { return {c.r, c.g, c.b, c.a * a}; }

}  // namespace

std::vector<const Transform*> FramePainter::RootCanvases(const Scene& scene) {
    std::vector<const Canvas*> canvases;
    for (const Transform* root : scene.roots()) FindRootCanvases(*root, canvases);
    // The sort must be stable to keep scene order among equals: A, B, C with orders 1, 0, 1 come
    // out as B, A, C.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<const Transform*> out;
    for (const Canvas* c : canvases) out.push_back(c->transform());
    return out;
}

void FramePainter::PaintCanvas(const Transform& canvas, const Selectable* pressed) {
    // A root canvas covers the whole picture, and no RectTransform of its own is consulted.
    const Rect screen{0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    PaintWidgets(*canvas.gameObject(), screen, pressed);
    for (int i = 0; i < canvas.childCount(); ++i) PaintElement(*canvas.GetChild(i), screen, pressed);
}

void FramePainter::PaintElement(const Transform& t, const Rect& parentRect, const Selectable* pressed) {
    const GameObject& object = *t.gameObject();
    if (!Shown(object)) return;
    const RectTransform* rt = object.GetComponent<RectTransform>();
    // An object without a RectTransform passes its parent's rectangle on unchanged, so it does not
    // disturb the layout below it.
    const Rect rect = rt ? rt->Within(parentRect) : parentRect;
    PaintWidgets(object, rect, pressed);
    for (int i = 0; i < t.childCount(); ++i) PaintElement(*t.GetChild(i), rect, pressed);
}

void FramePainter::PaintWidgets(const GameObject& object, const Rect& rect, const Selectable* pressed) {
    SDL_Renderer* r = target_.renderer();
    if (const Image* image = object.GetComponent<Image>(); image && image->isActiveAndEnabled()) {
        Rect filled = rect;
        // The fill shrinks from the right: a width of 200 at 0.25 paints the left 50 pixels, while
        // the edge still goes around the full rectangle.
        filled.width *= image->fillAmount();
        FillRect(filled, image->color);
        // No art yet: a plain tile in the image's colour with an edge. Its name is not written, as
        // the labels drawn over pictures (a button's caption) must stay readable.
        if (image->sprite) OutlineRect(rect, Tinted(kTileEdge, image->color.a));
    }
    if (const Toggle* toggle = object.GetComponent<Toggle>(); toggle && toggle->isActiveAndEnabled()) {
        // In a row 30 high the box is 20 wide and starts 5 above the bottom; the mark, inset by 4
        // on each side, is then 12 wide.
        const float side = std::min(rect.height, 20.0f);
        const Rect box{rect.x + 2, rect.y + (rect.height - side) * 0.5f, side, side};
        FillRect(box, kHandle);
        OutlineRect(box, kCaret);
        if (toggle->isOn()) FillRect({box.x + 4, box.y + 4, box.width - 8, box.height - 8}, kFill);
    }
    if (const Slider* slider = object.GetComponent<Slider>(); slider && slider->isActiveAndEnabled()) {
        const float span = slider->maxValue() - slider->minValue();
        // An empty or reversed range would divide by zero or flip the sign, so it counts as 0.
        // With a range of 10 to 20, a value of 15 gives 0.5.
        const float f = span > 0 ? std::clamp((slider->value() - slider->minValue()) / span, 0.0f, 1.0f) : 0.0f;
        const float thick = std::max(4.0f, rect.height * 0.25f);
        const Rect track{rect.x, rect.y + (rect.height - thick) * 0.5f, rect.width, thick};
        FillRect(track, kTrack);
        FillRect({track.x, track.y, track.width * f, track.height}, kFill);
        // The handle is centred on the end of the fill, so at either extreme half of it hangs
        // outside the rectangle.
        FillCircle(rect.x + rect.width * f, rect.y + rect.height * 0.5f, std::max(6.0f, rect.height * 0.4f), kHandle);
    }
    if (const Text* text = object.GetComponent<Text>(); text && text->isActiveAndEnabled() && !text->text.empty()) {
        const SDL_Rect clip = ClipOf(rect, 1);
        SDL_RenderSetClipRect(r, &clip);
        DrawRuns(*text, rect);
        SDL_RenderSetClipRect(r, nullptr);
    }
    if (const InputField* field = object.GetComponent<InputField>(); field && field->isActiveAndEnabled()) {
        const SDL_Rect clip = ClipOf(rect);
        SDL_RenderSetClipRect(r, &clip);
        const float end = DrawText(field->displayText(), kFieldTextSize, kFieldText, rect, false, 6.0f);
        SDL_RenderSetClipRect(r, nullptr);
        if (field->isSelected()) {
            const float h = static_cast<float>(texts_.LineHeight(kFieldTextSize));
            // The caret stands one pixel after the text but never past the right edge: with the
            // edge at 100 and text running to 150, it covers 98 to 100.
            FillRect({std::min(end + 1.0f, rect.xMax() - 2.0f), rect.y + (rect.height - h) * 0.5f, 2.0f, h}, kCaret);
        }
    }
    // Shading comes after the object's own widgets and before its children, so a child caption is
    // not darkened. The first enabled Selectable alone decides, and being pressed wins over being
    // disabled.
    for (const Selectable* s : object.GetComponents<Selectable>()) {
        if (!s->isActiveAndEnabled()) continue;
        if (s == pressed) FillRect(rect, kPressedShade);
        else if (!s->interactable) FillRect(rect, kDisabledShade);
        break;
    }
}

}  // namespace engine
