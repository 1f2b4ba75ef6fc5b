/*
 * Turns a pack's world description into scene objects and enters them in the game state's
 * registries. The description is copied once into a shared pointer that the tile and layer
 * templates hold, so the pieces they point at outlive the build. Tiles are instantiated at once,
 * but their layers and neighbours are left on each tile as templates to be built on demand. NPCs
 * are deferred as well, through a callback stored in the manager data. Unit templates must be
 * registered before that callback runs, and the map must exist before the resurrection points,
 * which look up their tile in it.
 */
#include "scene/SceneWorld.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMeshWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Renderer.h"
#include "engine/services/Log.h"
#include "economy/npc/QuestManager.h"
#include "scene/SceneNpcParts.h"
#include "scene/SceneNpcServices.h"
#include "gamestate/ManagerData.h"
#include "scene/SceneUnitTemplates.h"
#include "scene/SceneWorldNavigation.h"
#include "scene/WorldSceneTexts.h"
#include "state/UnitData.h"
#include "world/WorldTexts.h"
#include "world/environment/HomeRoof.h"
#include "world/map/LocationData.h"
#include "world/map/NpcPlace.h"
#include "world/map/SpawnPoint.h"
#include "world/map/UnitTemplates.h"
#include "world/player/LocalPlayerMovement.h"

namespace {

using T = WorldSceneTexts;
using World = std::shared_ptr<const WorldDescription>;

// Height of a tile's trigger volume, centred on its ground.
constexpr float kTileTriggerHeight = 20;

engine::RendererKind KindOf(WorldShape shape) {
    switch (shape) {
        case WorldShape::Sphere: return engine::RendererKind::Sphere;
        case WorldShape::Capsule: return engine::RendererKind::Capsule;
        case WorldShape::Plane: return engine::RendererKind::Plane;  // ground and roads, flat at their height
        // Leaves the switch for the return below, so a value outside the enum is drawn as a box
        // too.
        case WorldShape::Box: break;
    }
    return engine::RendererKind::Box;
}

// One piece under `parent`, posed relative to the tile centre `origin`.
engine::GameObject* BuildPiece(engine::Scene& scene, const WorldPiece& piece, engine::Vector3 origin,
                               engine::Transform* parent, bool ground) {
    engine::GameObject* object = scene.CreateObject(piece.name, parent);
    // The description gives positions in world terms while tile pieces hang under their tile, so
    // the centre is taken off: a piece at x 103 in a tile centred at x 100 gets a local x of 3.
    engine::Vector3 local = piece.position - origin;
    object->transform()->SetLocalPosition(local);
    object->transform()->SetLocalRotation(engine::Quaternion::Euler(0, piece.rotationY, 0));
    object->transform()->SetLocalScale(piece.size);
    auto* renderer = object->AddComponent<engine::Renderer>(KindOf(piece.shape));
    renderer->material.color = piece.color;
    if (ground) {
        // Footsteps name the tile by the ground collider's grandparent: piece, terrain root, tile.
        object->tag = std::string(WorldTexts::kTagGround);
        object->AddComponent<engine::BoxCollider>();
    }
    if (piece.roofTrigger) {
        // The trigger is a sibling of the piece, not its child: the piece carries its size as
        // scale, which would stretch anything parented to it. Position and size therefore come
        // straight from the description, measured from the same origin.
        engine::GameObject* trigger = scene.CreateObject(std::string(T::kRoofTrigger), parent);
        trigger->transform()->SetLocalPosition(piece.roofTrigger->position - origin);
        auto* box = trigger->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        box->size = piece.roofTrigger->size;
        // Ties the trigger to the renderer of this one piece, so each roof has its own trigger.
        trigger->AddComponent<HomeRoof>()->roofMesh = renderer;
    }
    return object;
}

// A layer built in one piece: a root holding all its pieces.
engine::Template WholeLayer(const World& world, const std::vector<WorldPiece>* pieces, engine::Vector3 origin,
                            std::string_view name, bool ground = false) {
    // An empty layer gives an empty template instead of one that would build a bare root.
    if (pieces->empty()) return {};
    // `pieces` has to point into `*world`: the captured shared pointer is what keeps that vector
    // alive until the layer is built, perhaps long after this call. The name is copied into a
    // string because a view carries no such guarantee.
    return engine::Template(std::string(name), [world, pieces, origin, root = std::string(name), ground](
                                                   engine::Scene& scene) {
        engine::GameObject* layer = scene.CreateObject(root);
        for (const WorldPiece& piece : *pieces) BuildPiece(scene, piece, origin, layer->transform(), ground);
        return layer;
    });
}

// A layer built piece by piece: one template each.
std::vector<engine::Template> PieceLayer(const World& world, const std::vector<WorldPiece>& pieces,
                                         engine::Vector3 origin) {
    std::vector<engine::Template> templates;
    // The reference to `piece` stays valid for the same reason as in WholeLayer: the vector
    // belongs to the shared description, which is const and never resized. Templates keep the
    // order of the pieces.
    for (const WorldPiece& piece : pieces)
        templates.emplace_back(piece.name, [world, &piece, origin](engine::Scene& scene) {
            // Built without a parent, the piece still holds its offset from the tile centre, so it
            // lands correctly only when it is put under an object at that centre with its local
            // pose kept.
            return BuildPiece(scene, piece, origin, nullptr, false);
        });
    return templates;
}

// Declared ahead because BuildTile and TileTemplate call each other.
engine::Template TileTemplate(const World& world, const WorldTile& tile);

engine::GameObject* BuildTile(engine::Scene& scene, const World& world, const WorldTile& tile) {
    engine::GameObject* object = scene.CreateObject(tile.name);
    object->transform()->SetLocalPosition(tile.center);
    auto* trigger = object->AddComponent<engine::BoxCollider>();
    trigger->isTrigger = true;
    // A height of 20 around the tile centre reaches 10 units above the ground and 10 below it.
    trigger->size = {tile.size, kTileTriggerHeight, tile.size};
    engine::GameObject* props = scene.CreateObject(std::string(T::kProps), object->transform());

    auto* cell = object->AddComponent<LocationData>();
    cell->propsParent = props->transform();
    const WorldTileLayers& l = tile.layers;
    const engine::Vector3 origin = tile.center;
    // Terrain is the one layer built as ground, so its pieces alone get the ground tag and a solid
    // box collider.
    cell->LayerTerrain = WholeLayer(world, &l.terrain, origin, T::kTerrain, true);
    cell->LayerStone = PieceLayer(world, l.stones, origin);
    cell->LayerStone2 = PieceLayer(world, l.stones2, origin);
    cell->LayerTree = PieceLayer(world, l.trees, origin);
    cell->LayerRoad = WholeLayer(world, &l.road, origin, T::kRoads);
    cell->LayerGrass = PieceLayer(world, l.grass, origin);
    cell->LayerGrass2 = PieceLayer(world, l.grass2, origin);
    cell->LayerGrass3 = PieceLayer(world, l.grass3, origin);
    cell->LayerBuilding = WholeLayer(world, &l.buildings, origin, T::kBuildings);
    // Names that match no tile are skipped. Tiles that name each other do not recurse endlessly:
    // building A only wraps B in a template, and B's own neighbours are looked up when that
    // template is run.
    for (const std::string& name : tile.neighbors)
        if (const WorldTile* neighbour = world->FindTile(name)) cell->neighbors.push_back(TileTemplate(world, *neighbour));
    return object;
}

// Neighbours are templates of whole tiles; each is made only when a copy is asked for.
engine::Template TileTemplate(const World& world, const WorldTile& tile) {
    // Captures the tile by reference, so it must be an element of `world->tiles` and not a copy on
    // the caller's stack.
    return engine::Template(tile.name, [world, &tile](engine::Scene& scene) { return BuildTile(scene, world, tile); });
}

engine::GameObject* Child(engine::Scene& scene, engine::GameObject& parent, std::string_view name) {
    return scene.CreateObject(std::string(name), parent.transform());
}

engine::GameObject* Placed(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                           engine::Vector3 position, float rotationY = 0) {
    engine::GameObject* object = scene.CreateObject(name, parent.transform());
    // Sets the pose as a whole and without an origin, unlike BuildPiece, which places its object
    // relative to a tile centre.
    object->transform()->SetPositionAndRotation(position, engine::Quaternion::Euler(0, rotationY, 0));
    return object;
}

engine::GameObject& BuildMap(engine::Scene& scene, engine::GameObject& root, const World& world, ManagerData& data) {
    engine::GameObject* map = Child(scene, root, T::kMap);
    for (const WorldTile& tile : world->tiles) {
        engine::Template tmpl = TileTemplate(world, tile);
        // The live tile is made before the template is moved into the registry, since `tmpl` must
        // not be used after the move. `allWorld` ends up with one template per tile, in the order
        // of the description.
        engine::Instantiate(tmpl, map->transform());
        data.allWorld.push_back(std::move(tmpl));
    }
    return *map;
}

void BuildSpawnPoints(engine::Scene& scene, engine::GameObject& root, const WorldDescription& world, ManagerData& data) {
    engine::GameObject* parent = Child(scene, root, T::kSpawnPoints);
    for (const WorldUnitPlace& place : world.spawnPoints) {
        auto* point = Placed(scene, *parent, place.name, place.position, place.rotationY)->AddComponent<SpawnPoint>();
        point->unit = place.unit;
        // The unit is assigned before the point is asked for its kind. Each point goes into
        // exactly one of the two registries.
        if (point->IsResourcePoint())
            data.allResourceSpawnPoints.emplace_back(point);
        else
            data.allUnits.emplace_back(point);
    }
}

void PlaceNpcs(engine::GameObject& parent, const ContentPack& content, ManagerData& data) {
    for (const WorldUnitPlace& place : content.world.npcs) {
        // Templates are found by the unit's prefab name, which is why RegisterUnitTemplates has to
        // run before any NPC is placed.
        const engine::Template* tmpl = UnitTemplates::Find(place.unit->prefab);
        engine::GameObject* npc = tmpl ? engine::Instantiate(*tmpl, parent.transform(), place.position,
                                                             engine::Quaternion::Euler(0, place.rotationY, 0))
                                       : nullptr;
        // A missing template or a failed copy costs only this NPC; it is logged and the rest are
        // still placed.
        if (!npc) {
            engine::Log::Error("no template for the NPC '{}'", place.name);
            continue;
        }
        // The object goes by the name of its place, so two NPCs made from one prefab can be told
        // apart.
        npc->name = place.name;
        npc->AddComponent<NpcPlace>()->unit = place.unit;
        if (place.unit->typeUnit == UnitType::QuestManager) {
            // A quest giver knows every quest; which it offers follows the character's progress.
            auto* giver = npc->AddComponent<QuestManager>();
            giver->questList = content.allQuests;
            data.allQuestManagers.emplace_back(giver);
        }
        AddNpcService(*npc, *place.unit, content);
        AddNpcLookAndMarker(*npc, place.unit, data.lootInteractiveZoneParent.get());
    }
}

void BuildPlaces(engine::Scene& scene, engine::GameObject& root, engine::GameObject& map, const ContentPack& content,
                 const WorldDescription& world, ManagerData& data) {
    engine::GameObject* rocks = Child(scene, root, T::kRocks);
    // Rocks belong to no tile: they are built right away, and the zero origin leaves their
    // positions as the description gives them.
    for (const WorldPiece& rock : world.rocks)
        data.allRocks.emplace_back(BuildPiece(scene, rock, {}, rocks->transform(), false));

    // The start point already exists in the scene and is only moved; without one the step is
    // skipped.
    if (engine::GameObject* start = data.startPoint.get())
        start->transform()->SetPositionAndRotation(world.startPoint,
                                                   engine::Quaternion::Euler(0, world.startRotationY, 0));

    engine::GameObject* points = Child(scene, root, T::kRessurectionPoints);
    for (const WorldResurrectionPoint& place : world.resurrectionPoints) {
        auto point = std::make_shared<CustomComponents::RessurectionPoint>();
        point->point = Placed(scene, *points, place.name, place.position);
        // The tile is found by its name under the map. A point whose tile is not found is still
        // registered, with its location left unset.
        if (engine::Transform* tile = map.transform()->Find(place.tile))
            point->location = tile->gameObject();
        data.ressurectionPoints.push_back(std::move(point));
    }

    // The NPCs wait for a character: a craft master finds the character's order when it is made.
    engine::Ref<engine::GameObject> npcs(Child(scene, root, T::kNpc));
    // The callback may run long after this function returns, so it owns a copy of the pack and
    // holds the parent by handle; if the parent is gone by then, nothing is placed. The registries
    // to fill arrive as an argument instead of being captured.
    data.createNpcs = [npcs, pack = std::make_shared<const ContentPack>(content)](ManagerData& entered) {
        if (engine::GameObject* parent = npcs.get()) PlaceNpcs(*parent, *pack, entered);
    };
}

// The streaming probe goes with the proxy, whose position is authoritative; the roof probe with the
// model, which is what stands under a roof.
void BuildProbes(engine::Scene& scene, LocalPlayerMovement& player) {
    if (engine::GameObject* ghost = player.ghost.get()) {
        auto* probe = Child(scene, *ghost, LocationData::kStreamingProbe)->AddComponent<engine::SphereCollider>();
        probe->isTrigger = true;
        probe->radius = T::kStreamingProbeRadius;
    }
    if (engine::GameObject* skin = player.skin.get()) {
        engine::GameObject* roof = Child(scene, *skin, T::kRoofProbe);
        roof->tag = std::string(WorldTexts::kTagHomeRoofProbe);
        auto* probe = roof->AddComponent<engine::SphereCollider>();
        probe->isTrigger = true;
        // With its centre 1 unit up, the sphere covers heights from 0.7 to 1.3 above the model's
        // origin.
        probe->radius = 0.3f;
        probe->center = {0, 1, 0};
    }
}

}  // namespace

void BuildWorldContent(engine::Scene& scene, engine::GameObject& world, ManagerData& data, const ContentPack& content,
                       LocalPlayerMovement& player) {
    RegisterUnitTemplates(content);
    // The one copy of the description that all tile templates share; they go on using it after
    // `content` is out of reach.
    auto description = std::make_shared<const WorldDescription>(content.world);
    engine::GameObject& map = BuildMap(scene, world, description, data);
    BuildSpawnPoints(scene, world, *description, data);
    BuildPlaces(scene, world, map, content, *description, data);
    BuildProbes(scene, player);
    // Works from the description and not from the objects built above, so layers that are still
    // only templates count as well.
    BuildWorldNavigation(scene.GetOrAddSystem<engine::NavMeshWorld>(), *description);
}
