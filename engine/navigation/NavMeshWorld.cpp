/*
 * Keeps a scene's declared ground and obstacles, builds the navmesh from them, answers position
 * and path queries, and steps the agents. Build assembles the mesh, its query and the ground
 * surface in one object and installs it only when complete; without it, queries return nothing.
 * Agents are held by raw pointer, each knowing its index in the list. One that leaves turns its
 * entry into null, and the gaps are closed at the start of the next step.
 */
#include "engine/navigation/NavMeshWorld.h"

#include "engine/core/Scene.h"

#include "engine/navigation/DetourHandles.h"
#include "engine/navigation/GroundSurface.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/services/Log.h"

#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A search that runs out of nodes ends with a path to the best point found so far.
constexpr int kMaxSearchNodes = 16384;
// A longer route is cut off here and reported as partial.
constexpr int kMaxPathPolys = 4096;
constexpr int kMaxCorners = 1024;
// How far off the mesh a point may lie: first near, then a wider look.
constexpr float kNearReach = 2.0f;
constexpr float kFarReach = 16.0f;

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

// What exists only while there is a navmesh. The query points into the mesh, so the mesh is
// declared first and destroyed last.
struct NavMeshWorld::Detour {
    DetourMesh mesh;
    DetourQuery query;
    dtQueryFilter filter;
    GroundSurface ground;
    float agentHeight = 2.0f;

    // `ref` is 0 when nothing was found. `over` means the asked point's x and z lie within the
    // polygon, so only its height differs.
    struct Nearest {
        dtPolyRef ref = 0;
        Vector3 point;
        bool over = false;
    };
    Nearest FindNearest(Vector3 p) const {
        Nearest n;
        // The wide box is tried only when the near one finds nothing, which keeps the usual search
        // small.
        for (float reach : {kNearReach, kFarReach}) {
            // Half sizes. For an agent 2 high, the vertical reach is max(2, 1) = 2 and then max(2,
            // 8) = 8.
            const float extents[3] = {reach, std::max(agentHeight, reach * 0.5f), reach};
            float nearest[3];
            // The call also succeeds when no polygon is in the box, leaving the ref at 0, so the
            // ref is what decides.
            if (dtStatusFailed(query->findNearestPoly(&p.x, extents, &filter, &n.ref, nearest, &n.over))) n.ref = 0;
            if (n.ref) {
                n.point = {nearest[0], nearest[1], nearest[2]};
                return n;
            }
        }
        return n;
    }
    // The point on the ground where the mesh is (the mesh floats up to a voxel above it).
    Vector3 OnGround(Vector3 p) const {
        // Where the ground gives no height, the point keeps the one it has.
        if (auto y = ground.HeightAt(p.x, p.z, p.y)) p.y = *y;
        return p;
    }
};

NavMeshWorld::NavMeshWorld() = default;

// Agents may outlive the world, so their pointers back to it are cleared.
NavMeshWorld::~NavMeshWorld() {
    for (NavMeshAgent* a : agents_)
        if (a) a->world_ = nullptr;
}

// Everything is checked before anything is appended, so refused ground leaves the geometry as it
// was.
bool NavMeshWorld::AddGround(const std::vector<Vector3>& vertices, const std::vector<int>& triangles) {
    if (triangles.size() % 3 != 0) {
        Log::Error("NavMeshWorld: ground refused: {} indices is not whole triangles", triangles.size());
        return false;
    }
    for (int i : triangles)
        if (i < 0 || static_cast<size_t>(i) >= vertices.size()) {
            Log::Error("NavMeshWorld: ground refused: index {} is out of range of {} vertices", i, vertices.size());
            return false;
        }
    for (const Vector3& v : vertices)
        if (!Finite(v)) {
            Log::Error("NavMeshWorld: ground refused: a vertex is not finite");
            return false;
        }
    // Indices count from the caller's own first vertex and are shifted past those already stored:
    // index 2 added after 4 vertices becomes 6.
    const int base = static_cast<int>(geometry_.vertices.size());
    geometry_.vertices.insert(geometry_.vertices.end(), vertices.begin(), vertices.end());
    for (int i : triangles) geometry_.triangles.push_back(base + i);
    return true;
}

// Two triangles sharing the diagonal from corner 0 to corner 2. A size that is not finite is
// refused by AddGround.
bool NavMeshWorld::AddGroundRect(Vector3 center, float sizeX, float sizeZ) {
    const float hx = std::fabs(sizeX) * 0.5f, hz = std::fabs(sizeZ) * 0.5f;
    return AddGround({center + Vector3{-hx, 0, -hz}, center + Vector3{hx, 0, -hz}, center + Vector3{hx, 0, hz},
                      center + Vector3{-hx, 0, hz}},
                     {0, 2, 1, 0, 3, 2});
}

bool NavMeshWorld::AddObstacleBox(Vector3 center, Vector3 size, Quaternion rotation) {
    if (!Finite(center) || !Finite(size) || !std::isfinite(rotation.x) || !std::isfinite(rotation.y) ||
        !std::isfinite(rotation.z) || !std::isfinite(rotation.w)) {
        Log::Error("NavMeshWorld: obstacle refused: not finite");
        return false;
    }
    // The builder takes the box's axes from this rotation and needs them to be of unit length.
    geometry_.obstacles.push_back({center, size, rotation.normalized()});
    return true;
}

void NavMeshWorld::ClearGeometry() { geometry_ = {}; }

bool NavMeshWorld::built() const { return detour_ != nullptr; }

bool NavMeshWorld::Build() {
    // Dropped before building, so that a failure cannot leave the old mesh in use.
    detour_.reset();
    polygonCount_ = 0;
    BuiltNavMesh result = BuildNavMesh(geometry_, settings);
    if (!result.mesh) {
        Log::Error("NavMeshWorld: no navmesh: {}", result.error);
        return false;
    }
    auto d = std::make_unique<Detour>();
    d->mesh = std::move(result.mesh);
    d->query.reset(dtAllocNavMeshQuery());
    if (!d->query || dtStatusFailed(d->query->init(d->mesh.get(), kMaxSearchNodes))) {
        Log::Error("NavMeshWorld: no navmesh: the path query could not be made");
        return false;
    }
    d->ground.Build(geometry_.vertices, geometry_.triangles);
    // Copied, because `settings` may change after the build.
    d->agentHeight = settings.agentHeight;
    detour_ = std::move(d);
    polygonCount_ = result.polygonCount;
    Log::Info("NavMeshWorld: navmesh built: {} polygons, {} obstacles", polygonCount_, geometry_.obstacles.size());
    return true;
}

void NavMeshWorld::OnSceneLoaded(Scene& scene) {
    (void)scene;
    // A scene that has already called Build is not built twice, and one without ground logs no
    // error.
    if (!built() && !geometry_.empty()) Build();
}

std::optional<Vector3> NavMeshWorld::SamplePosition(Vector3 position) const {
    if (!detour_ || !Finite(position)) return std::nullopt;
    const Detour::Nearest n = detour_->FindNearest(position);
    if (!n.ref) return std::nullopt;
    // Over the mesh only the height is replaced; otherwise the nearest mesh point is used. Its y
    // tells OnGround which level is meant.
    return detour_->OnGround(n.over ? Vector3{position.x, n.point.y, position.z} : n.point);
}

// Finds the polygons leading to the target first, then pulls a straight-cornered line through
// them.
std::optional<NavMeshPath> NavMeshWorld::CalculatePath(Vector3 from, Vector3 to) const {
    if (!detour_ || !Finite(from) || !Finite(to)) return std::nullopt;
    const Detour& d = *detour_;
    const Detour::Nearest start = d.FindNearest(from);
    const Detour::Nearest end = d.FindNearest(to);
    if (!start.ref || !end.ref) return std::nullopt;

    // Keep the exact points where they lie over the mesh: Detour keeps them as given.
    const Vector3 startPos = start.over ? from : d.OnGround(start.point);
    Vector3 endPos = d.OnGround(end.over ? Vector3{to.x, end.point.y, to.z} : end.point);

    std::vector<dtPolyRef> polys(kMaxPathPolys);
    int polyCount = 0;
    const dtStatus status =
        d.query->findPath(start.ref, end.ref, &startPos.x, &endPos.x, &d.filter, polys.data(), &polyCount, kMaxPathPolys);
    if (dtStatusFailed(status) || polyCount == 0) return std::nullopt;
    NavMeshPath path;
    // The second test also catches a route cut short by the polygon limit, whose last polygon is
    // not the target's.
    path.partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || polys[size_t(polyCount - 1)] != end.ref;
    // The line has to end in the last polygon reached, so the end moves to the point there closest
    // to the target.
    if (path.partial) {
        float closest[3];
        bool over = false;
        if (dtStatusSucceed(d.query->closestPointOnPoly(polys[size_t(polyCount - 1)], &endPos.x, closest, &over)))
            endPos = d.OnGround({closest[0], closest[1], closest[2]});
    }

    std::vector<float> points(size_t(kMaxCorners) * 3);
    int cornerCount = 0;
    if (dtStatusFailed(d.query->findStraightPath(&startPos.x, &endPos.x, polys.data(), polyCount, points.data(), nullptr,
                                                 nullptr, &cornerCount, kMaxCorners)) ||
        cornerCount == 0)
        return std::nullopt;
    path.corners.reserve(size_t(cornerCount));
    for (int i = 0; i < cornerCount; ++i) {
        const Vector3 p{points[size_t(3 * i)], points[size_t(3 * i + 1)], points[size_t(3 * i + 2)]};
        // The start stays as given, so an agent's path begins exactly where it is. The other
        // corners are lowered from the mesh to the ground.
        path.corners.push_back(i == 0 ? p : d.OnGround(p));
    }
    return path;
}

void NavMeshWorld::Register(NavMeshAgent* agent) {
    agent->world_ = this;
    agent->slot_ = agents_.size();
    agents_.push_back(agent);
}

// Leaves null instead of erasing, so the other agents' slots and any loop over the list stay
// valid.
void NavMeshWorld::Unregister(NavMeshAgent* agent) {
    if (agent->slot_ < agents_.size() && agents_[agent->slot_] == agent) {
        agents_[agent->slot_] = nullptr;
        ++holes_;
    }
    agent->world_ = nullptr;
}

void NavMeshWorld::OnObjectsMoved(Scene& from, Scene& to) {
    (void)from;
    NavMeshWorld* into = nullptr;
    // In creation order, so that they advance in the same order there. Their paths stay, as on
    // a rebuild, until they plan again over the new scene's mesh.
    for (NavMeshAgent* agent : agents_) {
        // Unregister only nulls this list's entry, so the loop may go on.
        if (!agent || agent->scene() != &to) continue;
        // Fetched on the first moved agent, so a scene that receives none gets no system added.
        if (!into) into = &to.GetOrAddSystem<NavMeshWorld>();
        Unregister(agent);
        into->Register(agent);
    }
}

void NavMeshWorld::AgentsStep(Scene& scene, float dt) {
    (void)scene;
    if (holes_ > 0) {
        // Done before the loop, when nothing is iterating. Order is kept, but positions shift, so
        // the slots are numbered again.
        std::erase(agents_, nullptr);
        for (size_t i = 0; i < agents_.size(); ++i) agents_[i]->slot_ = i;
        holes_ = 0;
    }
    // Agents made meanwhile wait for the next frame.
    const size_t n = agents_.size();
    // Goes by index and tests each entry again: during the step an agent may leave, turning null,
    // or a new one may make the vector reallocate.
    for (size_t i = 0; i < n; ++i)
        if (agents_[i]) agents_[i]->Advance(dt);
}

}  // namespace engine
