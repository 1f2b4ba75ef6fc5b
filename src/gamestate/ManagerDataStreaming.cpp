/*
 * Keeps the world around the player loaded by building the neighbours of the character's current
 * cell and destroying cells that are no longer among them. LocationStreaming is an endless
 * routine: a round waits, looks up the location, reuses or builds its neighbours, and only then
 * removes old cells, so new ground is there before old ground goes. Cells are recognised by name
 * throughout, and worldCells carries the result of one round into the next.
 */
#include <map>
#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/time/WaitForSeconds.h"
#include "gamestate/ManagerData.h"
#include "world/map/LocationData.h"

namespace {

constexpr float kLayerWait = 0.02f;

// The cell templates around a cell template. A template is a recipe, so its cell data is read from a
// copy built under an inactive holder (no callbacks run there) and removed at once.
std::vector<engine::Template> NeighboursOf(const engine::Template& cell, engine::Scene& scene) {
    engine::GameObject* holder = scene.CreateObject("worldCellPrototype");
    holder->SetActive(false);
    std::vector<engine::Template> neighbours;
    if (engine::GameObject* copy = engine::Instantiate(cell, holder->transform()))
        if (auto* data = copy->GetComponent<LocationData>()) neighbours = data->neighbors;
    engine::Destroy(holder);
    return neighbours;
}

engine::GameObject* ChildNamed(engine::Transform& parent, const std::string& name) {
    for (int i = 0; i < parent.childCount(); ++i) {
        engine::GameObject* child = parent.GetChild(i)->gameObject();
        // A cell already marked as destroyed must not be taken for a loaded one, or it would not
        // be built again.
        if (!child->destroyed() && child->name == name) return child;
    }
    return nullptr;
}

}  // namespace

engine::Routine ManagerData::LocationStreaming() {
    std::map<std::string, std::vector<engine::Template>> neighboursByCell;
    for (;;) {
        co_await engine::WaitForSeconds(streamingInterval);
        if (!isGame || !selectedCharacter) continue;

        std::vector<engine::Ref<engine::GameObject>> cells;
        const engine::Template* location = nullptr;
        for (const engine::Template& cell : allWorld)
            if (cell.name() == selectedCharacter->location) {
                location = &cell;
                break;
            }
        // If no cell bears the location's name this stays empty, and the round ends by removing
        // all cells recorded in worldCells.
        std::vector<engine::Template> neighbours;
        if (location) {
            auto known = neighboursByCell.find(location->name());
            // The prototype is built once per location name; later rounds reuse the stored
            // neighbours.
            if (known == neighboursByCell.end())
                known = neighboursByCell.emplace(location->name(), NeighboursOf(*location, *scene())).first;
            neighbours = known->second;
        }

        for (const engine::Template& neighbour : neighbours) {
            // Fetched again for each neighbour, as the parent may have gone during the waits
            // below.
            engine::Transform* parent = worldParent.get();
            if (!parent) break;
            if (engine::GameObject* present = ChildNamed(*parent, neighbour.name())) {
                cells.emplace_back(present);
                continue;
            }
            engine::Ref<engine::GameObject> made = engine::Instantiate(neighbour, parent);
            if (!made) continue;
            // The copy takes the template's name so that ChildNamed finds it in the next round
            // instead of building a second one.
            made->name = neighbour.name();
            engine::Ref<LocationData> data = made->GetComponent<LocationData>();
            // The waits spread the layers of a new cell over time: three before the road, two
            // before the buildings and one after, at least 0.12 seconds in all. The cell can
            // vanish meanwhile, so its handles are tested again after them.
            for (int i = 0; i < 3; ++i) co_await engine::WaitForSeconds(kLayerWait);
            if (data && data->propsParent && data->LayerRoad)
                engine::Instantiate(data->LayerRoad, data->propsParent.get());
            for (int i = 0; i < 2; ++i) co_await engine::WaitForSeconds(kLayerWait);
            if (data && data->propsParent && data->LayerBuilding)
                engine::Instantiate(data->LayerBuilding, data->propsParent.get());
            co_await engine::WaitForSeconds(kLayerWait);
            if (made) cells.push_back(made);
        }

        for (const auto& old : worldCells) {
            engine::GameObject* cell = old.get();
            if (!cell) continue;
            bool kept = false;
            // Compared by name, so a cell stays if this round's list holds one with the same name.
            for (const auto& now : cells) kept = kept || (now && now->name == cell->name);
            if (!kept) engine::Destroy(cell);
        }
        worldCells = std::move(cells);
    }
}
