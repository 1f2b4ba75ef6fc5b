#include "engine/window/WorldView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {

// A plane through camera space: the points with a·x + b·y + c·z + d >= 0 are kept.
struct Plane {
    float a, b, c, d;
    float Side(Vector3 p) const { return a * p.x + b * p.y + c * p.z + d; }
};

// One Sutherland-Hodgman step: the part of `in` on the kept side of `plane`.
int ClipBy(const Plane& plane, const Vector3* in, int count, Vector3* out, int room) {
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const Vector3 p = in[i], q = in[(i + 1) % count];
        const float sp = plane.Side(p), sq = plane.Side(q);
        if (sp >= 0 && n < room) out[n++] = p;
        if ((sp >= 0) != (sq >= 0) && n < room) out[n++] = p + (q - p) * (sp / (sp - sq));
    }
    return n;
}

}  // namespace

WorldView::WorldView(const Camera& camera) {
    position = camera.transform()->position();
    inverse = Quaternion::Inverse(camera.transform()->rotation());
    const float fov = Mathf::Clamp(camera.fieldOfView, 1e-3f, 179.0f);
    width = static_cast<float>(Screen::width());
    height = static_cast<float>(Screen::height());
    focalY = 0.5f * height / std::tan(fov * 0.5f * Mathf::Deg2Rad);
    nearPlane = std::max(camera.nearClipPlane, 0.01f);
}

int WorldView::ClipAndProject(const Vector3* polygon, int count, Vector2* out) const {
    if (count < 3 || count > kMaxCorners) return 0;
    const float band = std::max(width, height);
    const float sideX = width * 0.5f + band, sideY = height * 0.5f + band;
    // The near plane, then the four sides of the band (planes through the eye).
    const Plane planes[] = {{0, 0, 1, -nearPlane},     {focalY, 0, sideX, 0}, {-focalY, 0, sideX, 0},
                            {0, -focalY, sideY, 0},    {0, focalY, sideY, 0}};
    Vector3 a[kMaxClipped], b[kMaxClipped];
    std::copy(polygon, polygon + count, a);
    int n = count;
    for (const Plane& plane : planes) {
        n = ClipBy(plane, a, n, b, kMaxClipped);
        if (n < 3) return 0;
        std::copy(b, b + n, a);
    }
    for (int i = 0; i < n; ++i) out[i] = Project(a[i]);
    return n;
}

}  // namespace engine
