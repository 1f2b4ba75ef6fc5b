#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Rect.h"
#include "engine/window/FrameTarget.h"
#include "engine/window/TextCache.h"

struct SDL_Rect;

namespace engine {

class Camera;
class GameObject;
class Scene;
class Selectable;
class Text;
class Transform;
class WorldLighting;
struct WorldShape;
struct WorldView;

// Draws a scene's frame in software: the world through the main camera (the sky and the ground,
// and each object with a renderer as a simple shape of its kind, all lit by the scene's
// brightest light), then every shown root canvas in drawing order (the order HitTest searches).
// The picture is the size of `Screen`.
class FramePainter {
public:
    // The name to write over an object in the world, or none (the game says which objects are
    // creatures and players).
    using Labeller = std::function<std::optional<std::string>(const GameObject&)>;

    FramePainter();
    FramePainter(const FramePainter&) = delete;
    FramePainter& operator=(const FramePainter&) = delete;

    // Draws the frame; `pressed` is the widget held down under the mouse (drawn pressed).
    // False with a reason when the picture could not be made.
    bool Paint(const Scene& scene, const Selectable* pressed, std::string& error);

    const FrameTarget& target() const { return target_; }
    void SetLabeller(Labeller labeller) { labeller_ = std::move(labeller); }
    // Why texts are missing from the picture, or empty.
    const std::string& textError() const { return texts_.error(); }

private:
    // Shown root canvases, lowest sortingOrder first (equal orders in scene order).
    static std::vector<const Transform*> RootCanvases(const Scene& scene);
    void PaintWorld(const Scene& scene);
    void PaintGround(const WorldView& view, const Camera& camera, const WorldLighting& lighting);
    // One shape, with its label.
    void PaintShape(const WorldView& view, const WorldLighting& lighting, const WorldShape& shape);
    void PaintCanvas(const Transform& canvas, const Selectable* pressed);
    void PaintElement(const Transform& t, const Rect& parentRect, const Selectable* pressed);
    void PaintWidgets(const GameObject& object, const Rect& rect, const Selectable* pressed);

    // Primitives, in the engine's screen space (pixels, y up from the bottom-left).
    void FillRect(const Rect& r, Color c);
    void OutlineRect(const Rect& r, Color c);
    void FillCircle(float cx, float cy, float radius, Color c);
    // A convex polygon of up to 32 corners in SDL's pixels (y down), written straight into the picture.
    void FillPolygon(const Vector2* points, int count, Color c);
    // Text lines within `r`: centred, or left-aligned with `padding`. Returns the right end of
    // the last line (for a caret).
    float DrawText(const std::string& text, int size, Color c, const Rect& r, bool centred, float padding = 0);
    float DrawRuns(const Text& text, const Rect& r);
    void SetColor(Color c);
    // A layout coordinate as a whole pixel; not-a-number and far-off values are held in range.
    static int Pixel(float v);
    // The SDL clip rectangle (y down) of a screen rectangle.
    SDL_Rect ClipOf(const Rect& r, int grow = 0) const;
    // Where drawing may go (the clip rectangle, or the whole picture), in SDL's pixels.
    SDL_Rect Bounds() const;

    FrameTarget target_;
    TextCache texts_;
    Labeller labeller_;
};

}  // namespace engine
