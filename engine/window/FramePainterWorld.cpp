#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexts.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/window/FramePainter.h"

namespace engine {

namespace {

constexpr Color kSky{0.55f, 0.70f, 0.85f, 1.0f};
constexpr Color kGroundA{0.33f, 0.47f, 0.25f, 1.0f};
constexpr Color kGroundB{0.30f, 0.43f, 0.23f, 1.0f};
constexpr Color kLabel{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kCell = 8.0f;
constexpr int kCellsEachWay = 20;
constexpr int kLabelSize = 13;

uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// The camera's view: camera-space points and their projection, as Camera::WorldToScreenPoint.
struct View {
    Vector3 position;
    Quaternion inverse;
    float focalY = 1;  // pixels per unit of height at depth 1
    float nearPlane = 0.3f;
    float width = 0, height = 0;

    explicit View(const Camera& c) {
        position = c.transform()->position();
        inverse = Quaternion::Inverse(c.transform()->rotation());
        const float fov = Mathf::Clamp(c.fieldOfView, 1e-3f, 179.0f);
        width = static_cast<float>(Screen::width());
        height = static_cast<float>(Screen::height());
        focalY = 0.5f * height / std::tan(fov * 0.5f * Mathf::Deg2Rad);
        nearPlane = std::max(c.nearClipPlane, 0.01f);
    }
    Vector3 Local(Vector3 world) const { return inverse * (world - position); }
    // SDL pixels (y down) of a camera-space point in front of the camera.
    SDL_FPoint Project(Vector3 local) const {
        return {width * 0.5f + local.x * focalY / local.z, height * 0.5f - local.y * focalY / local.z};
    }
};

Camera* MainCameraOf(const Scene& scene) {
    for (GameObject* object : scene.FindGameObjectsWithTag(kMainCameraTag)) {
        if (!object->activeInHierarchy()) continue;
        for (Camera* camera : object->GetComponents<Camera>())
            if (camera->enabled()) return camera;
    }
    return nullptr;
}

// Keeps the part of a camera-space polygon in front of the near plane.
std::vector<Vector3> ClipNear(const std::vector<Vector3>& in, float nearPlane) {
    std::vector<Vector3> out;
    for (size_t i = 0; i < in.size(); ++i) {
        const Vector3 a = in[i], b = in[(i + 1) % in.size()];
        const bool aIn = a.z >= nearPlane, bIn = b.z >= nearPlane;
        if (aIn) out.push_back(a);
        if (aIn != bIn) {
            const float t = (nearPlane - a.z) / (b.z - a.z);
            out.push_back(a + (b - a) * t);
        }
    }
    return out;
}

struct Drawn {
    const GameObject* object;
    const Renderer* renderer;
    Vector3 local;
};

void CollectRenderers(const Transform& t, const View& view, std::vector<Drawn>& out) {
    const GameObject& object = *t.gameObject();
    if (object.destroyed() || !object.activeInHierarchy()) return;
    for (const Renderer* r : object.GetComponents<Renderer>()) {
        if (!r->enabled() || r->shadowCastingMode == ShadowCastingMode::ShadowsOnly) continue;
        const Vector3 local = view.Local(t.position());
        if (local.z >= view.nearPlane) out.push_back({&object, r, local});
        break;
    }
    for (int i = 0; i < t.childCount(); ++i) CollectRenderers(*t.GetChild(i), view, out);
}

}  // namespace

void FramePainter::PaintWorld(const Scene& scene) {
    const Camera* camera = MainCameraOf(scene);
    if (!camera) return;
    SetColor(kSky);
    SDL_RenderClear(target_.renderer());
    PaintGround(*camera);
    PaintObjects(scene, *camera);
}

void FramePainter::PaintGround(const Camera& camera) {
    const View view(camera);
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
            SetColor(kGroundB);
            const SDL_FRect below{0.0f, top, view.width, view.height - top};
            SDL_RenderFillRectF(target_.renderer(), &below);
        }
        filled = true;
    }
    const float cx = std::floor(view.position.x / kCell) * kCell, cz = std::floor(view.position.z / kCell) * kCell;
    std::vector<SDL_Vertex> v;
    v.reserve(4 * kCellsEachWay * kCellsEachWay * 12);
    for (int i = -kCellsEachWay; i < kCellsEachWay; ++i) {
        for (int j = -kCellsEachWay; j < kCellsEachWay; ++j) {
            const bool light = ((i + j) & 1) != 0;
            if (filled && !light) continue;
            const float x0 = cx + static_cast<float>(i) * kCell, z0 = cz + static_cast<float>(j) * kCell;
            std::vector<Vector3> quad{view.Local({x0, 0, z0}), view.Local({x0 + kCell, 0, z0}),
                                      view.Local({x0 + kCell, 0, z0 + kCell}), view.Local({x0, 0, z0 + kCell})};
            const std::vector<Vector3> kept = ClipNear(quad, view.nearPlane);
            if (kept.size() < 3) continue;
            const Color c = light ? kGroundA : kGroundB;
            const SDL_Color col{Byte(c.r), Byte(c.g), Byte(c.b), 255};
            const SDL_FPoint first = view.Project(kept[0]);
            for (size_t k = 1; k + 1 < kept.size(); ++k) {
                v.push_back({first, col, {0, 0}});
                v.push_back({view.Project(kept[k]), col, {0, 0}});
                v.push_back({view.Project(kept[k + 1]), col, {0, 0}});
            }
        }
    }
    SDL_SetRenderDrawBlendMode(target_.renderer(), SDL_BLENDMODE_NONE);
    if (!v.empty()) SDL_RenderGeometry(target_.renderer(), nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

void FramePainter::PaintObjects(const Scene& scene, const Camera& camera) {
    const View view(camera);
    std::vector<Drawn> drawn;
    for (const Transform* root : scene.roots()) CollectRenderers(*root, view, drawn);
    // Far ones first, so near ones cover them.
    std::stable_sort(drawn.begin(), drawn.end(), [](const Drawn& a, const Drawn& b) { return a.local.z > b.local.z; });
    const float h = view.height;
    for (const Drawn& d : drawn) {
        const SDL_FPoint p = view.Project(d.local);
        const Vector3 s = d.object->transform()->lossyScale();
        const float px = view.focalY / d.local.z;  // pixels per unit at this depth
        const float sx = std::fabs(s.x) * px, sy = std::fabs(s.y) * px;
        // Nothing to see of a shape that fills the view many times over (or has no size).
        if (!(sx <= 4.0f * h && sy <= 4.0f * h) || !std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        const Color c = d.renderer->material.color;
        // Shapes are placed in the engine's screen space (y up).
        const float ex = p.x, ey = h - p.y;
        float top = ey;
        switch (d.renderer->kind) {
            case RendererKind::Box:
                FillRect({ex - sx * 0.5f, ey - sy * 0.5f, sx, sy}, c);
                OutlineRect({ex - sx * 0.5f, ey - sy * 0.5f, sx, sy}, {0, 0, 0, 0.4f});
                top = ey + sy * 0.5f;
                break;
            case RendererKind::Sphere:
                FillCircle(ex, ey, std::max(sx, sy) * 0.5f, c);
                top = ey + std::max(sx, sy) * 0.5f;
                break;
            case RendererKind::Capsule:
            case RendererKind::Mesh: {
                // A standing capsule: a unit wide, two high.
                const float r = sx * 0.5f, body = std::max(0.0f, sy * 2.0f - sx);
                FillRect({ex - r, ey - body * 0.5f, sx, body}, c);
                FillCircle(ex, ey + body * 0.5f, r, c);
                FillCircle(ex, ey - body * 0.5f, r, c);
                top = ey + body * 0.5f + r;
                break;
            }
        }
        if (!labeller_) continue;
        if (std::optional<std::string> label = labeller_(*d.object)) {
            const float lh = static_cast<float>(texts_.LineHeight(kLabelSize));
            DrawText(*label, kLabelSize, kLabel, {ex - 100.0f, top + 2.0f, 200.0f, lh}, true);
        }
    }
}

}  // namespace engine
