#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/time/Routine.h"

// One world cell: the cells around it and the layers it builds while the player's streaming probe
// is inside its trigger volume. Layers come one piece at a time so that entering a cell never
// stalls a frame; the props setting decides how many stone and grass pieces there are at all.
class LocationData : public engine::Component {
public:
    std::vector<engine::Template> neighbors;  // cell templates; a created cell takes its template's name
    engine::Ref<engine::Transform> propsParent;  // parent of every layer root but the terrain
    std::vector<engine::Template> LayerStone, LayerStone2;
    engine::Template LayerRoad;
    std::vector<engine::Template> LayerGrass, LayerGrass2, LayerGrass3;
    std::vector<engine::Template> LayerTree;
    engine::Template LayerBuilding;
    engine::Template LayerTerrain;
    // The built root of each layer; a missing one means the layer is not loaded.
    engine::Ref<engine::GameObject> link_terrain, link_stones, link_stones2, link_Roads, link_Trees, link_Buildings,
        link_Grass, link_Grass2, link_Grass3;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // Builds the missing layers, one piece per kPieceDelay of game time.
    engine::Routine LoadMap();
    // Destroys every layer root with all under it; a load still running goes on with the layers
    // it has not reached yet.
    void RemoveMaps();

    // The object whose contacts load and unload the cell.
    static constexpr std::string_view kStreamingProbe = "RaycastStreaming";
    // Game seconds between two pieces.
    static constexpr float kPieceDelay = 0.03f;

private:
    engine::GameObject* MakeRoot(std::string_view name);
    static bool IsProbe(const engine::Collider& other);
};
