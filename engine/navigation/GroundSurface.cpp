/*
 * Finds ground heights through a uniform grid over x and z. Build keeps the triangles that have
 * area from above, sizes the grid to their bounds and files each triangle under every cell its
 * bounding box touches. The filed indices share one flat array, in which cellStart_[c] and
 * cellStart_[c + 1] bound the run of cell c. HeightAt then searches a single cell, so it depends
 * on that filing being complete.
 */
#include "engine/navigation/GroundSurface.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

// The origin and cell size may stay stale, since HeightAt returns on an empty triangle list before
// reading them.
void GroundSurface::Clear() {
    triangles_.clear();
    cellStart_.clear();
    cellTriangles_.clear();
    columns_ = rows_ = 0;
}

void GroundSurface::Build(const std::vector<Vector3>& vertices, const std::vector<int>& triangles) {
    Clear();
    // Each index must be valid in vertices; one or two left over at the end are ignored.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Triangle t{vertices[size_t(triangles[i])], vertices[size_t(triangles[i + 1])], vertices[size_t(triangles[i + 2])]};
        // Seen from above a wall has no area: it holds no ground.
        const double area = (double(t.b.x) - t.a.x) * (double(t.c.z) - t.a.z) - (double(t.c.x) - t.a.x) * (double(t.b.z) - t.a.z);
        if (std::fabs(area) > 1e-12) triangles_.push_back(t);
    }
    if (triangles_.empty()) return;

    float maxX = triangles_[0].a.x, maxZ = triangles_[0].a.z;
    minX_ = maxX;
    minZ_ = maxZ;
    for (const Triangle& t : triangles_)
        for (const Vector3& v : {t.a, t.b, t.c}) {
            minX_ = std::min(minX_, v.x);
            minZ_ = std::min(minZ_, v.z);
            maxX = std::max(maxX, v.x);
            maxZ = std::max(maxZ, v.z);
        }
    // About four cells per triangle, so that a few huge triangles do not fill a fine grid.
    const double spanX = std::max(1e-3, double(maxX) - minX_), spanZ = std::max(1e-3, double(maxZ) - minZ_);
    const double cells = 4.0 * static_cast<double>(triangles_.size());
    // 25 triangles over 100 by 100 ask for 100 cells, so a cell is 10 wide. The second term limits
    // a long thin strip to about 2048 cells along its length. The extra column and row below take
    // in points on the far edge.
    cell_ = static_cast<float>(std::max(std::sqrt(spanX * spanZ / cells), std::max(spanX, spanZ) / 2048.0));
    columns_ = static_cast<int>(spanX / cell_) + 1;
    rows_ = static_cast<int>(spanZ / cell_) + 1;

    auto range = [&](const Triangle& t, int& x0, int& x1, int& z0, int& z1) {
        const float lx = std::min({t.a.x, t.b.x, t.c.x}), hx = std::max({t.a.x, t.b.x, t.c.x});
        const float lz = std::min({t.a.z, t.b.z, t.c.z}), hz = std::max({t.a.z, t.b.z, t.c.z});
        x0 = std::clamp(static_cast<int>((lx - minX_) / cell_), 0, columns_ - 1);
        x1 = std::clamp(static_cast<int>((hx - minX_) / cell_), 0, columns_ - 1);
        z0 = std::clamp(static_cast<int>((lz - minZ_) / cell_), 0, rows_ - 1);
        z1 = std::clamp(static_cast<int>((hz - minZ_) / cell_), 0, rows_ - 1);
    };
    // Counts go one slot late so that the running sum turns them into starts: cells holding 2, 0
    // and 3 triangles are stored as 0, 2, 0, 3 and become 0, 2, 2, 5.
    cellStart_.assign(size_t(columns_) * rows_ + 1, 0);
    for (const Triangle& t : triangles_) {
        int x0, x1, z0, z1;
        range(t, x0, x1, z0, z1);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) ++cellStart_[size_t(z) * columns_ + x + 1];
    }
    for (size_t i = 1; i < cellStart_.size(); ++i) cellStart_[i] += cellStart_[i - 1];
    cellTriangles_.resize(cellStart_.back());
    // Each cell's write position advances in this copy, leaving cellStart_ intact for the queries.
    std::vector<uint32_t> cursor(cellStart_.begin(), cellStart_.end() - 1);
    for (uint32_t i = 0; i < triangles_.size(); ++i) {
        int x0, x1, z0, z1;
        range(triangles_[i], x0, x1, z0, z1);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) cellTriangles_[cursor[size_t(z) * columns_ + x]++] = i;
    }
}

std::optional<float> GroundSurface::HeightAt(float x, float z, float nearY) const {
    if (triangles_.empty()) return std::nullopt;
    // A plain cast would round -0.5 to 0 and accept a point outside the grid; floor gives -1,
    // which is rejected.
    const int cx = static_cast<int>(std::floor((x - minX_) / cell_)), cz = static_cast<int>(std::floor((z - minZ_) / cell_));
    if (cx < 0 || cz < 0 || cx >= columns_ || cz >= rows_) return std::nullopt;
    const size_t cell = size_t(cz) * columns_ + cx;
    std::optional<float> best;
    for (uint32_t k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) {
        const Triangle& t = triangles_[cellTriangles_[k]];
        // Barycentric coordinates in the x-z plane; a hair of slack keeps shared edges covered.
        const double e1x = double(t.b.x) - t.a.x, e1z = double(t.b.z) - t.a.z;
        const double e2x = double(t.c.x) - t.a.x, e2z = double(t.c.z) - t.a.z;
        const double px = double(x) - t.a.x, pz = double(z) - t.a.z;
        // The same expression as the area in Build, which dropped triangles where it is almost
        // zero, so the division holds.
        const double det = e1x * e2z - e2x * e1z;
        const double u = (px * e2z - e2x * pz) / det, v = (e1x * pz - px * e1z) / det;
        constexpr double kSlack = 1e-6;
        if (u < -kSlack || v < -kSlack || u + v > 1.0 + kSlack) continue;
        const float y = static_cast<float>(t.a.y + u * (double(t.b.y) - t.a.y) + v * (double(t.c.y) - t.a.y));
        // With ground at 0 and 5 under the same point, a nearY of 4 picks 5. On a tie the first
        // one found stays.
        if (!best || std::fabs(y - nearY) < std::fabs(*best - nearY)) best = y;
    }
    return best;
}

}  // namespace engine
