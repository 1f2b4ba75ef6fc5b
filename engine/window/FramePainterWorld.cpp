#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexts.h"
#include "engine/render/Renderer.h"
#include "engine/window/FramePainter.h"
#include "engine/window/WorldLighting.h"
#include "engine/window/WorldScan.h"
#include "engine/window/WorldView.h"

namespace engine {

namespace {

constexpr Color kGroundA{0.33f, 0.47f, 0.25f, 1.0f};
constexpr Color kGroundB{0.30f, 0.43f, 0.23f, 1.0f};
constexpr Color kLabel{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kCell = 8.0f;
constexpr int kCellsEachWay = 20;
constexpr int kLabelSize = 13;


// How bright a face looks by the way it faces (a unit world direction): a top fully, the sides
// less and unalike, so that the edges of a solid show, a bottom least.
Color Shaded(Color c, Vector3 normal) {
    const float s = std::clamp(0.70f + 0.30f * normal.y + 0.15f * normal.x, 0.0f, 1.0f);
    return {c.r * s, c.g * s, c.b * s, c.a};
}

// Hands the visible part of a convex camera-space polygon, projected, to `fill`.
template <typename Fill>
void Polygon(const WorldView& view, const Vector3* corners, int count, Color c, Fill& fill) {
    Vector2 p[WorldView::kMaxClipped];
    const int n = view.ClipAndProject(corners, count, p);
    if (n >= 3) fill(p, n, c);
}

// The rectangle centred at `centre` spanned by the half sides `u` and `v` (camera space).
template <typename Fill>
void Rectangle(const WorldView& view, Vector3 centre, Vector3 u, Vector3 v, Color c, Fill& fill) {
    const Vector3 corners[] = {centre - u - v, centre + u - v, centre + u + v, centre - u + v};
    Polygon(view, corners, 4, c, fill);
}

// A box's faces that turn towards the camera (at most three, which never overlap).
template <typename Fill>
void Box(const WorldView& view, const Transform& t, Vector3 centre, Color c, Fill& fill) {
    const Quaternion rotation = t.rotation();
    const Vector3 s = t.lossyScale();
    const Vector3 world[3] = {rotation * Vector3::right(), rotation * Vector3::up(), rotation * Vector3::forward()};
    const float half[3] = {std::fabs(s.x) * 0.5f, std::fabs(s.y) * 0.5f, std::fabs(s.z) * 0.5f};
    Vector3 axis[3], reach[3];  // camera-space unit axes and half sides
    for (int i = 0; i < 3; ++i) {
        axis[i] = view.LocalDirection(world[i]);
        reach[i] = axis[i] * half[i];
    }
    for (int i = 0; i < 3; ++i) {
        for (const float side : {1.0f, -1.0f}) {
            const Vector3 faceCentre = centre + reach[i] * side;
            // The eye is at the origin: a face turns towards it when it looks back along the line.
            if (Vector3::Dot(axis[i] * side, faceCentre) >= 0.0f) continue;
            Rectangle(view, faceCentre, reach[(i + 1) % 3], reach[(i + 2) % 3], Shaded(c, world[i] * side), fill);
        }
    }
}

// A plane, seen from either side, shaded by the side that faces the camera.
template <typename Fill>
void Plane(const WorldView& view, const Transform& t, Vector3 centre, Color c, Fill& fill) {
    const Quaternion rotation = t.rotation();
    const Vector3 s = t.lossyScale();
    Vector3 normal = rotation * Vector3::up();
    if (Vector3::Dot(view.LocalDirection(normal), centre) > 0.0f) normal = -normal;
    const Vector3 u = view.LocalDirection(rotation * Vector3::right()) * (std::fabs(s.x) * 0.5f);
    const Vector3 v = view.LocalDirection(rotation * Vector3::forward()) * (std::fabs(s.z) * 0.5f);
    Rectangle(view, centre, u, v, Shaded(c, normal), fill);
}

}  // namespace

void FramePainter::PaintWorld(const Scene& scene) {
    const Camera* camera = Camera::MainOf(scene);
    if (!camera) return;
    const WorldView view(*camera);
    const WorldScan scan = ScanWorld(scene, view);
    const WorldLighting lighting = scan.light ? WorldLighting(*scan.light) : WorldLighting();
    SetColor(lighting.sky());
    SDL_RenderClear(target_.renderer());
    PaintGround(view, *camera, lighting);
    for (const WorldShape& shape : scan.shapes) PaintShape(view, lighting, shape);
}

void FramePainter::PaintGround(const WorldView& view, const Camera& camera, const WorldLighting& lighting) {
    const Color groundA = lighting.Apply(kGroundA), groundB = lighting.Apply(kGroundB);
    // The ground below the horizon in one plain fill (cheap), then the checkerboard's other
    // squares on top; with the view rolled or from below the ground, every square is drawn.
    const Vector3 forward = camera.transform()->forward(), right = camera.transform()->right();
    bool filled = false;
    if (std::fabs(right.y) < 1e-3f && view.position.y > 0.0f) {
        const float flat = std::sqrt(forward.x * forward.x + forward.z * forward.z);
        float horizon = 0.0f;  // SDL's y of the horizon: ground below it
        bool visible = true;
        if (flat > 1e-4f) {
            const Vector3 d = view.inverse * Vector3{forward.x / flat, 0.0f, forward.z / flat};
            horizon = view.height * 0.5f - d.y * view.focalY / d.z;
            visible = horizon < view.height;
        } else if (forward.y > 0.0f) {
            visible = false;  // straight up
        }
        if (visible) {
            const float top = std::clamp(horizon, 0.0f, view.height);
            SetColor(groundB);
            const SDL_FRect below{0.0f, top, view.width, view.height - top};
            SDL_RenderFillRectF(target_.renderer(), &below);
        }
        filled = true;
    }
    const float cx = std::floor(view.position.x / kCell) * kCell, cz = std::floor(view.position.z / kCell) * kCell;
    auto fill = [this](const Vector2* p, int n, Color c) { FillPolygon(p, n, c); };
    for (int i = -kCellsEachWay; i < kCellsEachWay; ++i) {
        for (int j = -kCellsEachWay; j < kCellsEachWay; ++j) {
            const bool light = ((i + j) & 1) != 0;
            if (filled && !light) continue;
            const float x0 = cx + static_cast<float>(i) * kCell, z0 = cz + static_cast<float>(j) * kCell;
            const Vector3 quad[] = {view.Local({x0, 0, z0}), view.Local({x0 + kCell, 0, z0}),
                                    view.Local({x0 + kCell, 0, z0 + kCell}), view.Local({x0, 0, z0 + kCell})};
            Polygon(view, quad, 4, light ? groundA : groundB, fill);
        }
    }
}

void FramePainter::PaintShape(const WorldView& view, const WorldLighting& lighting, const WorldShape& shape) {
    const Transform& t = *shape.object->transform();
    const Color c = lighting.Apply(shape.renderer->material.color);
    const float h = view.height;
    const bool inFront = shape.local.z >= view.nearPlane;
    float ex = 0, top = 0;  // where a label goes, in the engine's screen space (y up)
    switch (shape.renderer->kind) {
        case RendererKind::Box:
        case RendererKind::Plane: {
            float highest = std::numeric_limits<float>::max();  // the least SDL row reached
            auto fill = [this, &highest](const Vector2* p, int n, Color face) {
                for (int k = 0; k < n; ++k) highest = std::min(highest, p[k].y);
                FillPolygon(p, n, face);
            };
            if (shape.renderer->kind == RendererKind::Box) Box(view, t, shape.local, c, fill);
            else Plane(view, t, shape.local, c, fill);
            // Labelled only when some of it shows and its centre lies ahead.
            if (highest == std::numeric_limits<float>::max() || !inFront) return;
            ex = view.Project(shape.local).x;
            top = h - highest;
            break;
        }
        case RendererKind::Sphere:
        case RendererKind::Capsule:
        case RendererKind::Mesh: {
            const Vector2 p = view.Project(shape.local);
            const Vector3 s = t.lossyScale();
            const float px = view.focalY / shape.local.z;  // pixels per unit at this depth
            const float sx = std::fabs(s.x) * px, sy = std::fabs(s.y) * px;
            // Nothing to see of a shape that fills the view many times over (or has no size).
            if (!(sx <= 4.0f * h && sy <= 4.0f * h) || !std::isfinite(p.x) || !std::isfinite(p.y)) return;
            // Shapes are placed in the engine's screen space (y up).
            const float ey = h - p.y;
            ex = p.x;
            if (shape.renderer->kind == RendererKind::Sphere) {
                FillCircle(ex, ey, std::max(sx, sy) * 0.5f, c);
                top = ey + std::max(sx, sy) * 0.5f;
                break;
            }
            // A standing capsule: a unit wide, two high.
            const float r = sx * 0.5f, body = std::max(0.0f, sy * 2.0f - sx);
            FillRect({ex - r, ey - body * 0.5f, sx, body}, c);
            FillCircle(ex, ey + body * 0.5f, r, c);
            FillCircle(ex, ey - body * 0.5f, r, c);
            top = ey + body * 0.5f + r;
            break;
        }
    }
    if (!labeller_) return;
    if (std::optional<std::string> label = labeller_(*shape.object)) {
        const float lh = static_cast<float>(texts_.LineHeight(kLabelSize));
        DrawText(*label, kLabelSize, kLabel, {ex - 100.0f, top + 2.0f, 200.0f, lh}, true);
    }
}

}  // namespace engine
