#include "world/map/LocationData.h"

#include <climits>
#include <string>

#include "engine/core/Destroy.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/storage/Prefs.h"
#include "engine/time/WaitForSeconds.h"
#include "shell/SettingsTexts.h"

namespace {

// Read as each layer is reached, so a change during a load applies to the layers still to come.
int PropsSetting() { return engine::Prefs::GetInt(std::string(SettingsTexts::kSettingProps), 0); }

// A cell without a layer's template simply has no such layer.
engine::GameObject* BuildLayer(const engine::Template& tmpl, engine::Transform* parent) {
    return tmpl ? engine::Instantiate(tmpl, parent) : nullptr;
}

}  // namespace

bool LocationData::IsProbe(const engine::Collider& other) {
    const engine::GameObject* object = other.gameObject();
    return object && object->name == kStreamingProbe;
}

void LocationData::OnTriggerEnter(engine::Collider& other) {
    if (IsProbe(other)) StartRoutine(LoadMap());
}

void LocationData::OnTriggerExit(engine::Collider& other) {
    if (IsProbe(other)) RemoveMaps();
}

engine::GameObject* LocationData::MakeRoot(std::string_view name) {
    return gameObject()->scene()->CreateObject(std::string(name), propsParent.get());
}

engine::Routine LocationData::LoadMap() {
    enum class Build { Terrain, Pieces, Road, Buildings };
    struct Layer {
        Build build;
        engine::Ref<engine::GameObject>* root;
        const std::vector<engine::Template>* pieces;  // Pieces: created one by one under an empty root
        const engine::Template* whole;  // otherwise: the layer in one piece, which is its root
        int minimumProps;  // below it the layer is left out
        std::string_view name;
    };
    constexpr int kAlways = INT_MIN;
    const Layer layers[] = {
        {Build::Terrain, &link_terrain, nullptr, &LayerTerrain, kAlways, "terrain"},
        {Build::Pieces, &link_stones, &LayerStone, nullptr, 0, "stones"},
        {Build::Pieces, &link_stones2, &LayerStone2, nullptr, 2, "stones2"},
        {Build::Pieces, &link_Trees, &LayerTree, nullptr, kAlways, "trees"},
        {Build::Road, &link_Roads, nullptr, &LayerRoad, kAlways, "roads"},
        {Build::Pieces, &link_Grass, &LayerGrass, nullptr, 0, "grass"},
        {Build::Pieces, &link_Grass2, &LayerGrass2, nullptr, 1, "grass2"},
        {Build::Pieces, &link_Grass3, &LayerGrass3, nullptr, 2, "grass3"},
        {Build::Buildings, &link_Buildings, nullptr, &LayerBuilding, kAlways, "buildings"},
    };

    for (const Layer& layer : layers) {
        if (*layer.root || PropsSetting() < layer.minimumProps) continue;
        switch (layer.build) {
            case Build::Terrain:
                *layer.root = BuildLayer(*layer.whole, transform());
                co_await engine::WaitForSeconds(kPieceDelay);
                break;
            case Build::Road:
                *layer.root = BuildLayer(*layer.whole, propsParent.get());
                co_await engine::WaitForSeconds(kPieceDelay);
                break;
            case Build::Buildings:
                co_await engine::WaitForSeconds(kPieceDelay);
                // Another load of this cell may have built them during the wait.
                if (!*layer.root) *layer.root = BuildLayer(*layer.whole, propsParent.get());
                break;
            case Build::Pieces:
                *layer.root = MakeRoot(layer.name);
                for (const engine::Template& piece : *layer.pieces) {
                    co_await engine::WaitForSeconds(kPieceDelay);
                    // Leaving the cell destroys the root; the rest of the layer is then left out.
                    if (engine::GameObject* root = layer.root->get()) BuildLayer(piece, root->transform());
                }
                break;
        }
    }
}

void LocationData::RemoveMaps() {
    for (engine::Ref<engine::GameObject>* root : {&link_terrain, &link_stones, &link_stones2, &link_Roads, &link_Trees,
                                                  &link_Buildings, &link_Grass, &link_Grass2, &link_Grass3}) {
        if (engine::GameObject* object = root->get()) engine::Destroy(object);
        root->reset();
    }
}
