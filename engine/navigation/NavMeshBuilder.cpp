/*
 * Runs ground triangles and obstacle boxes through Recast's voxel pipeline and packs the result
 * for Detour. The settings are checked first, then each stage feeds the next: a solid heightfield,
 * an eroded compact one, regions, contours, polygons and detail heights. The stages' results sit
 * in owning pointers with matching deleters, so an early return from a failed step releases them.
 * Failure comes back as text beside a null mesh, and nothing is kept between calls.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include "engine/services/Log.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace engine {

namespace {

// Region and polygon shaping, in the ranges Recast's authors recommend.
constexpr float kMaxEdgeLength = 12.0f;  // world units
// In voxels: how far a simplified outline may stray from the raw one. At a cellSize of 0.3 that is
// 0.39 world units.
constexpr float kMaxSimplificationError = 1.3f;
constexpr int kMinRegionSize = 8;  // cells per side of the smallest island kept
// Regions below 20 * 20 = 400 cells are merged into a neighbour where possible.
constexpr int kMergeRegionSize = 20;
// Detour's own limit per polygon; packing fails above it.
constexpr int kMaxVertsPerPoly = 6;
// Multiplied by cellSize: height samples are 1.8 units apart at 0.3.
constexpr float kDetailSampleCells = 6.0f;
constexpr float kDetailSampleMaxErrorCells = 1.0f;
// Columns of voxels a build may take (memory is a few tens of bytes each).
constexpr double kMaxColumns = 16.0 * 1024 * 1024;

// Passes Recast's warnings and errors on to the engine log.
class RecastLog final : public rcContext {
public:
    RecastLog() : rcContext(true) {}

protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        if (category == RC_LOG_PROGRESS) return;
        // The text comes with its length, and a negative one is clamped so that the cast cannot
        // turn it into a huge size.
        Log::Warn("navmesh build: {}", std::string(msg, static_cast<size_t>(std::max(len, 0))));
    }
};

// Recast objects come from its own allocator, so each type needs its own free function rather than
// delete.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourDeleter {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailDeleter {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

// Also refuses NaN, through isfinite.
bool Positive(float v) { return std::isfinite(v) && v > 0.0f; }

// Returns the reason for refusal, or an empty string. It has to run before the conversion to
// voxels, which divides by the cell sizes.
std::string CheckSettings(const NavMeshBuildSettings& s) {
    if (!Positive(s.cellSize) || !Positive(s.cellHeight)) return "cell size and height must be positive";
    if (!Positive(s.agentHeight)) return "agent height must be positive";
    if (!std::isfinite(s.agentRadius) || s.agentRadius < 0 || !std::isfinite(s.agentMaxClimb) || s.agentMaxClimb < 0)
        return "agent radius and climb must not be negative";
    // Recast compares the normal's y with the cosine of this angle, so 90 would let near-vertical
    // faces through.
    if (!std::isfinite(s.agentMaxSlope) || s.agentMaxSlope < 0 || s.agentMaxSlope >= 90) return "slope must be in [0, 90)";
    return {};
}

// Fills the voxel columns inside an oriented box with solid, unwalkable spans. Each column is
// cut by the box along its vertical centre line.
bool FillObstacle(rcContext& ctx, rcHeightfield& hf, const NavMeshObstacleBox& box, int mergeThreshold) {
    const Vector3 axes[3] = {box.rotation * Vector3::right(), box.rotation * Vector3::up(), box.rotation * Vector3::forward()};
    // A negative size counts as its absolute value.
    const float half[3] = {std::fabs(box.size.x) * 0.5f, std::fabs(box.size.y) * 0.5f, std::fabs(box.size.z) * 0.5f};
    // Half size of the world-aligned box around the rotated one: each axis adds its absolute
    // components times its half length. Half lengths 2 and 1 turned 45 degrees about y reach 0.707
    // * 2 + 0.707 * 1 = 2.12 along x.
    Vector3 extent;
    for (int k = 0; k < 3; ++k)
        extent += Vector3{std::fabs(axes[k].x), std::fabs(axes[k].y), std::fabs(axes[k].z)} * half[k];
    // Clamped to the grid, so parts beyond the ground are cut off. For a box wholly outside, the
    // first index exceeds the last and the loops do nothing.
    const int x0 = std::max(0, static_cast<int>(std::floor((box.center.x - extent.x - hf.bmin[0]) / hf.cs)));
    const int x1 = std::min(hf.width - 1, static_cast<int>(std::floor((box.center.x + extent.x - hf.bmin[0]) / hf.cs)));
    const int z0 = std::max(0, static_cast<int>(std::floor((box.center.z - extent.z - hf.bmin[2]) / hf.cs)));
    const int z1 = std::min(hf.height - 1, static_cast<int>(std::floor((box.center.z + extent.z - hf.bmin[2]) / hf.cs)));
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            const double px = hf.bmin[0] + (x + 0.5) * hf.cs - box.center.x;
            const double pz = hf.bmin[2] + (z + 0.5) * hf.cs - box.center.z;
            // The line (px, t, pz) in the box's frame: a_k + t * u_k.y, inside when |.| <= half.
            double lo = -std::numeric_limits<double>::infinity(), hi = std::numeric_limits<double>::infinity();
            bool inside = true;
            for (int k = 0; k < 3 && inside; ++k) {
                // The column's centre line projected on axis k is a + t * up, where t is the
                // height above the box centre.
                const double a = px * axes[k].x + pz * axes[k].z, up = axes[k].y;
                // The line runs parallel to these two faces, so it is between them at every height
                // or at none. Dividing by up would be meaningless here.
                if (std::fabs(up) < 1e-9) {
                    inside = std::fabs(a) <= half[k];
                    continue;
                }
                // Heights where the line crosses the two faces. An axis pointing down gives them
                // in reverse, hence the swap. For an upright box 2 high, the y axis gives -1 and
                // 1.
                double t0 = (-half[k] - a) / up, t1 = (half[k] - a) / up;
                if (t0 > t1) std::swap(t0, t1);
                lo = std::max(lo, t0);
                hi = std::min(hi, t1);
                // The three ranges are intersected; once nothing is left, the line misses the box.
                inside = lo <= hi;
            }
            if (!inside) continue;
            const double ymin = box.center.y + lo - hf.bmin[1], ymax = box.center.y + hi - hf.bmin[1];
            // The bottom rounds down and the top up, so the obstacle is never thinner than
            // declared. With 0.1 voxels, 0.25 to 1.02 becomes 2 to 11.
            const int smin = std::max(0, static_cast<int>(std::floor(ymin / hf.ch)));
            const int smax = std::min(RC_SPAN_MAX_HEIGHT, static_cast<int>(std::ceil(ymax / hf.ch)));
            if (smax <= smin) continue;  // below the ground's floor or above the voxel range
            // Where this span merges with ground whose top is within mergeThreshold voxels, Recast
            // keeps the walkable area, so a low box can still be stepped on.
            if (!rcAddSpan(&ctx, hf, x, z, static_cast<unsigned short>(smin), static_cast<unsigned short>(smax), RC_NULL_AREA,
                           mergeThreshold))
                return false;
        }
    }
    return true;
}

}  // namespace

// Vertex indices are used without a range check; NavMeshWorld::AddGround does that when ground is
// declared.
BuiltNavMesh BuildNavMesh(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings) {
    BuiltNavMesh out;
    // Moves `out` away, so the caller must return the result at once.
    auto fail = [&](std::string why) {
        out.mesh.reset();
        out.error = std::move(why);
        return std::move(out);
    };
    if (std::string bad = CheckSettings(settings); !bad.empty()) return fail(bad);
    if (geometry.triangles.empty()) return fail("no ground declared");

    std::vector<float> verts;
    verts.reserve(geometry.vertices.size() * 3);
    for (const Vector3& v : geometry.vertices) verts.insert(verts.end(), {v.x, v.y, v.z});
    // Ground is walkable from above whichever way it was wound; Recast takes the normal from it.
    std::vector<int> tris = geometry.triangles;
    const int nv = static_cast<int>(geometry.vertices.size());
    const int nt = static_cast<int>(tris.size() / 3);
    for (int t = 0; t < nt; ++t) {
        const Vector3& a = geometry.vertices[size_t(tris[3 * t])];
        const Vector3& b = geometry.vertices[size_t(tris[3 * t + 1])];
        const Vector3& c = geometry.vertices[size_t(tris[3 * t + 2])];
        // A negative y means the triangle faces down, and swapping two corners flips it. For
        // (0,0,0), (1,0,0), (0,0,1) the cross product's y is -1, so the last two trade places.
        // Vertical triangles give 0 and stay as they are.
        if (Vector3::Cross(b - a, c - a).y < 0) std::swap(tris[3 * t + 1], tris[3 * t + 2]);
    }

    rcConfig cfg{};
    cfg.cs = settings.cellSize;
    cfg.ch = settings.cellHeight;
    cfg.walkableSlopeAngle = settings.agentMaxSlope;
    // Height and radius round up and climb rounds down, so voxels never make the agent smaller or
    // more able than asked. A radius of 0.5 with 0.3 cells takes 2 cells, or 0.6.
    cfg.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(kMaxEdgeLength / cfg.cs);
    cfg.maxSimplificationError = kMaxSimplificationError;
    // Recast wants areas in cells, hence the squares: 64 and 400.
    cfg.minRegionArea = kMinRegionSize * kMinRegionSize;
    cfg.mergeRegionArea = kMergeRegionSize * kMergeRegionSize;
    cfg.maxVertsPerPoly = kMaxVertsPerPoly;
    cfg.detailSampleDist = kDetailSampleCells * cfg.cs;
    cfg.detailSampleMaxError = kDetailSampleMaxErrorCells * cfg.ch;
    // Only the ground sets the bounds; obstacles do not enlarge the grid.
    rcCalcBounds(verts.data(), nv, cfg.bmin, cfg.bmax);
    // Borders of the grid are unusable (no neighbours), so pad by one cell beyond the ground.
    cfg.bmin[0] -= cfg.cs;
    cfg.bmin[2] -= cfg.cs;
    cfg.bmax[0] += cfg.cs;
    cfg.bmax[2] += cfg.cs;
    // Counted in double before rcCalcGridSize narrows to int. The limit is 16,777,216 columns, a
    // square of 4096 cells, or about 1229 units a side at 0.3.
    const double columns = std::ceil((double(cfg.bmax[0]) - cfg.bmin[0]) / cfg.cs) * std::ceil((double(cfg.bmax[2]) - cfg.bmin[2]) / cfg.cs);
    if (!std::isfinite(columns) || columns > kMaxColumns)
        return fail("the ground is too large for the cell size " + std::to_string(cfg.cs) + " (raise cellSize)");
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    RecastLog ctx;
    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return fail("out of memory for the heightfield");
    // Triangles start unwalkable and only those within the slope limit are marked. Steep ones are
    // still rasterized, as solid spans nobody can stand on.
    std::vector<unsigned char> areas(size_t(nt), RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nv, tris.data(), nt, areas.data());
    if (!rcRasterizeTriangles(&ctx, verts.data(), nv, tris.data(), areas.data(), nt, *solid, cfg.walkableClimb))
        return fail("could not rasterize the ground");
    // Must follow the ground: a merged span takes the newer span's area unless the tops are close,
    // so ground added later would make the tops of tall boxes walkable.
    for (const NavMeshObstacleBox& box : geometry.obstacles)
        if (!FillObstacle(ctx, *solid, box, cfg.walkableClimb)) return fail("could not add an obstacle");
    // Reopens spans that are a climbable step above walkable ground. It goes first so that they
    // still face the ledge and headroom tests below.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    // Closes ground with too little headroom, such as that under a box hanging 1.5 above it for an
    // agent 2 high.
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactDeleter> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
        return fail("could not build the compact heightfield");
    // Later stages read only the compact field, so this memory can go early.
    solid.reset();
    // Erosion comes before the distance field and regions, so that both are made from the narrowed
    // area.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return fail("could not erode the walkable area");
    if (!rcBuildDistanceField(&ctx, *chf)) return fail("could not build the distance field");
    if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return fail("could not build regions");

    std::unique_ptr<rcContourSet, ContourDeleter> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
        return fail("could not build contours");
    std::unique_ptr<rcPolyMesh, PolyMeshDeleter> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *pmesh)) return fail("could not build polygons");
    std::unique_ptr<rcPolyMeshDetail, DetailDeleter> dmesh(rcAllocPolyMeshDetail());
    // Takes heights from the compact field, which is why that has to live until here.
    if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
        return fail("could not build the detail mesh");
    // Recast can succeed with an empty result, and Detour's packing would then fail without saying
    // why.
    if (pmesh->npolys == 0) return fail("no walkable area is left (ground too small or covered)");
    // Detour stores vertex indices in 16 bits.
    if (pmesh->nverts >= 0xffff) return fail("too many vertices for one tile (raise cellSize)");

    // Detour's default query filter passes only polygons with a flag set, so a zero here would
    // make one impassable.
    for (int i = 0; i < pmesh->npolys; ++i) pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? 1 : 0;

    dtNavMeshCreateParams params{};
    // Vertices are in voxel units; bmin, cs and ch below let Detour turn them back into world
    // positions.
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // World units here, unlike the voxel counts in cfg.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) return fail("could not pack the navmesh");
    DetourMesh mesh(dtAllocNavMesh());
    if (!mesh) {
        dtFree(data);
        return fail("out of memory for the navmesh");
    }
    // On success the mesh owns the buffer and frees it with the tile. On failure it still belongs
    // to this function.
    if (dtStatusFailed(mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return fail("could not load the navmesh");
    }
    out.mesh = std::move(mesh);
    out.polygonCount = pmesh->npolys;
    return out;
}

}  // namespace engine
