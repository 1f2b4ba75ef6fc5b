#include "app/WalkCommands.h"

#include <cmath>
#include <optional>

#include "app/ClientTexts.h"
#include "app/ObjectPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshWorld.h"
#include "state/NumberText.h"

namespace {

// A point over the navmesh samples to itself in x and z; a point beside it comes back moved to
// the mesh's edge, which a script that asked for the point itself would not expect.
constexpr float kOverTheMesh = 1e-3f;

std::string PointText(engine::Vector3 p) {
    return NumberText::FormatFloat(p.x) + " " + NumberText::FormatFloat(p.y) + " " + NumberText::FormatFloat(p.z);
}

}  // namespace

bool WalkTo(engine::GameObject& object, engine::Vector3 target, engine::Vector3& destination, std::string& error) {
    auto* agent = object.GetComponent<engine::NavMeshAgent>();
    if (!agent) {
        error = client_texts::kNoAgent + PathOf(object);
        return false;
    }
    if (!agent->isActiveAndEnabled()) {
        error = client_texts::kAgentDisabled + PathOf(object);
        return false;
    }
    const engine::NavMeshWorld* navigation = object.scene() ? object.scene()->GetSystem<engine::NavMeshWorld>() : nullptr;
    if (!navigation || !navigation->built()) {
        error = client_texts::kNoNavMesh;
        return false;
    }
    const std::optional<engine::Vector3> onMesh = navigation->SamplePosition(target);
    if (!onMesh || std::fabs(onMesh->x - target.x) > kOverTheMesh || std::fabs(onMesh->z - target.z) > kOverTheMesh) {
        error = client_texts::kOffNavMesh + PointText(target);
        return false;
    }
    if (!agent->SetDestination(target)) {
        error = client_texts::kNoPath + PointText(target);
        return false;
    }
    destination = agent->destination();
    return true;
}

engine::Vector3 WorldPositionOf(const engine::GameObject& object) { return object.transform()->position(); }
