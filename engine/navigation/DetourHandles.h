/*
 * Lets unique_ptr own Detour meshes and queries, which must go back through Detour's own free
 * functions rather than delete.
 */
#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>

namespace engine {

struct DetourMeshDeleter {
    void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
};
struct DetourQueryDeleter {
    void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
};
using DetourMesh = std::unique_ptr<dtNavMesh, DetourMeshDeleter>;
using DetourQuery = std::unique_ptr<dtNavMeshQuery, DetourQueryDeleter>;

}  // namespace engine
