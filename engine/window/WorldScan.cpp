/*
 * Walks the scene's transforms depth first, gathering drawable shapes and the strongest light in
 * one pass, then sorts the shapes for painting back to front without a depth buffer.
 */
#include "engine/window/WorldScan.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/window/WorldView.h"

namespace engine {

namespace {

// A plane whose up leans less than about 45 degrees from the world's up lies level.
constexpr float kLevel = 0.7f;

// Returning early skips the whole subtree, children included.
void Collect(const Transform& t, const WorldView& view, WorldScan& scan) {
    const GameObject& object = *t.gameObject();
    if (object.destroyed() || !object.activeInHierarchy()) return;
    // Lights are taken wherever they stand, even behind the camera; of two equally strong ones the
    // first met wins.
    if (object.GetComponent<Light>())
        for (const Light* light : object.GetComponents<Light>())
            if (light->enabled() && (!scan.light || light->intensity > scan.light->intensity)) scan.light = light;
    // An object yields at most one shape: the first renderer that is enabled and not shadows-only
    // decides, and if it is culled no later one is tried.
    for (const Renderer* r : object.GetComponents<Renderer>()) {
        if (!r->enabled() || r->shadowCastingMode == ShadowCastingMode::ShadowsOnly) continue;
        WorldShape shape{&object, r, view.Local(t.position())};
        // A NaN depth would break the strict ordering that the sort in ScanWorld needs.
        if (!std::isfinite(shape.local.x) || !std::isfinite(shape.local.y) || !std::isfinite(shape.local.z)) break;
        if (r->kind == RendererKind::Box || r->kind == RendererKind::Plane) {
            // Drawn clipped: kept while any part of it may lie in front of the near plane.
            const Vector3 s = t.lossyScale();
            // Half the diagonal of the scale bounds the shape at any rotation: a scale of (3, 4,
            // 0) reaches 2.5, so a centre at depth -2 is kept with a near plane of 0.3.
            const float reach = 0.5f * std::sqrt(s.x * s.x + s.y * s.y + s.z * s.z);
            // Written as a negation so that a NaN reach is dropped as well.
            if (!(shape.local.z + reach >= view.nearPlane)) break;
        } else if (!(shape.local.z >= view.nearPlane)) {
            break;
        }
        // The absolute value lets a plane facing down count as level too.
        if (r->kind == RendererKind::Plane && std::fabs(t.up().y) >= kLevel) {
            const Vector3 s = t.lossyScale();
            shape.flat = true;
            shape.height = t.position().y;
            shape.area = std::fabs(s.x * s.z);
        }
        scan.shapes.push_back(shape);
        break;
    }
    // Children are visited even when their parent's own shape was culled.
    for (int i = 0; i < t.childCount(); ++i) Collect(*t.GetChild(i), view, scan);
}

}  // namespace

WorldScan ScanWorld(const Scene& scene, const WorldView& view) {
    WorldScan scan;
    for (const Transform* root : scene.roots()) Collect(*root, view, scan);
    // Stable, so shapes that tie on everything keep their hierarchy order from frame to frame.
    std::stable_sort(scan.shapes.begin(), scan.shapes.end(), [](const WorldShape& a, const WorldShape& b) {
        if (a.flat != b.flat) return a.flat;
        if (a.flat) {
            if (a.height != b.height) return a.height < b.height;
            if (a.area != b.area) return a.area > b.area;
        }
        return a.local.z > b.local.z;
    });
    return scan;
}

}  // namespace engine
