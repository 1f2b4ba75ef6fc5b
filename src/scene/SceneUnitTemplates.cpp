/*
 * Turns the content's units into templates that can be instantiated by prefab name.
 * RegisterUnitTemplates finds a Look by the unit's name, and the registered function later builds
 * a resource node, a creature or a plain figure from the unit and that look. The three builders
 * share AddModel, which draws the body as a coloured primitive in a child object, while colliders
 * and behaviour sit on the parent. Sizes in the look table drive both the drawing and the
 * colliders, so changing a row changes how a unit looks and how it is hit.
 */
#include "scene/SceneUnitTemplates.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Renderer.h"
#include "scene/SceneCreatureParts.h"
#include "scene/WorldSceneTexts.h"
#include "state/UnitData.h"
#include "world/WorldTexts.h"
#include "world/creatures/Bandit.h"
#include "world/creatures/Bear.h"
#include "world/creatures/Boar.h"
#include "world/creatures/Deer.h"
#include "world/creatures/Options.h"
#include "world/creatures/Rabbit.h"
#include "world/creatures/Wolf.h"
#include "world/creatures/Zombie.h"
#include "world/map/UnitTemplates.h"

namespace {

using T = WorldSceneTexts;
using W = WorldTexts;

using AddSpecies = std::function<void(engine::GameObject&)>;

// Wraps a component type in a callable, so that a table row can carry the type as a value. Nothing
// is added until the callable is run on a body.
template <typename Kind>
AddSpecies Species() {
    return [](engine::GameObject& body) { body.AddComponent<Kind>(); };
}

// How a unit looks: its primitive, size and colour; a creature also its species component, and a
// humanoid a weapon.
struct Look {
    // Compared with the unit's nameUnit, not with its prefab.
    std::string_view name;
    engine::RendererKind kind;
    // Width, height and depth; y is the height that models and colliders are raised by half of.
    engine::Vector3 size;
    engine::Color color;
    AddSpecies species;  // none for NPCs and resource nodes
    bool armed = false;
};

// Returns null for a name without a row, and the caller then takes kUnknownLook. The match is
// exact, including case.
const Look* FindLook(std::string_view name) {
    using K = engine::RendererKind;
    // Static, so the table is built once, on the first call, and the returned pointer stays valid
    // afterwards.
    static const Look looks[] = {
        {W::kWolf, K::Box, {0.6f, 0.7f, 1.3f}, {0.5f, 0.5f, 0.55f}, Species<Wolf>()},
        {W::kBear, K::Box, {1.2f, 1.4f, 2.0f}, {0.4f, 0.26f, 0.13f}, Species<Bear>()},
        {W::kBoar, K::Box, {0.8f, 0.8f, 1.4f}, {0.3f, 0.2f, 0.15f}, Species<Boar>()},
        {W::kDeer, K::Box, {0.6f, 1.3f, 1.5f}, {0.72f, 0.52f, 0.3f}, Species<Deer>()},
        {W::kRabbit, K::Sphere, {0.4f, 0.4f, 0.5f}, {0.86f, 0.83f, 0.78f}, Species<Rabbit>()},
        {T::kZombie, K::Capsule, {0.7f, 1.8f, 0.7f}, {0.4f, 0.55f, 0.35f}, Species<Zombie>()},
        {W::kBandit, K::Capsule, {0.7f, 1.8f, 0.7f}, {0.55f, 0.15f, 0.12f}, Species<Bandit>(), true},
        {T::kBanditChief, K::Capsule, {0.9f, 2.1f, 0.9f}, {0.3f, 0.05f, 0.05f}, Species<Bandit>(), true},
        {"Player", K::Capsule, {0.7f, 1.8f, 0.7f}, {0.85f, 0.7f, 0.55f}, nullptr},
        {"Quest giver", K::Capsule, {0.7f, 1.8f, 0.7f}, {0.9f, 0.8f, 0.2f}, nullptr},
        {"Vendor", K::Capsule, {0.7f, 1.8f, 0.7f}, {0.2f, 0.4f, 0.8f}, nullptr},
        {"Barman", K::Capsule, {0.8f, 1.7f, 0.8f}, {0.6f, 0.3f, 0.6f}, nullptr},
        {"Craft master", K::Capsule, {0.8f, 1.8f, 0.8f}, {0.75f, 0.45f, 0.2f}, nullptr},
        {"Vault keeper", K::Capsule, {0.7f, 1.9f, 0.7f}, {0.3f, 0.3f, 0.38f}, nullptr},
        {"Wounded traveller", K::Capsule, {0.7f, 1.7f, 0.7f}, {0.75f, 0.7f, 0.6f}, nullptr},
        {"Tree", K::Capsule, {1.0f, 4.0f, 1.0f}, {0.35f, 0.25f, 0.12f}, nullptr},
        {"Rock", K::Sphere, {1.2f, 0.9f, 1.2f}, {0.55f, 0.55f, 0.55f}, nullptr},
        {"Iron vein", K::Box, {1.0f, 0.8f, 1.0f}, {0.55f, 0.35f, 0.25f}, nullptr},
        {"Herb bush", K::Sphere, {0.8f, 0.6f, 0.8f}, {0.2f, 0.7f, 0.3f}, nullptr},
        {W::kFlowerBlue, K::Sphere, {0.35f, 0.35f, 0.35f}, {0.2f, 0.35f, 0.95f}, nullptr},
        {W::kFlowerRed, K::Sphere, {0.35f, 0.35f, 0.35f}, {0.95f, 0.15f, 0.15f}, nullptr},
        {T::kChest, K::Box, {0.9f, 0.6f, 0.6f}, {0.5f, 0.33f, 0.15f}, nullptr},
    };
    for (const Look& look : looks)
        if (look.name == name) return &look;
    return nullptr;
}

// A unit the table does not know is drawn as a plain grey figure.
const Look kUnknownLook{"", engine::RendererKind::Capsule, {0.7f, 1.8f, 0.7f}, {0.6f, 0.6f, 0.6f}, nullptr};

// A child drawing the unit, standing on its object's ground.
engine::Renderer* AddModel(engine::Scene& scene, engine::GameObject& body, std::string_view name, const Look& look,
                           float shrink = 1) {
    engine::GameObject* model = scene.CreateObject(std::string(name), body.transform());
    const engine::Vector3 size = look.size * shrink;
    // The primitive's origin is at its centre, so it is raised by half its height to stand on the
    // ground: a wolf 0.7 high is centred at 0.35. Using the shrunken size keeps a smaller model on
    // the ground as well.
    model->transform()->SetLocalPosition({0, size.y / 2, 0});
    // A capsule of scale 1 stands two units high; the other shapes are as big as their scale.
    model->transform()->SetLocalScale(look.kind == engine::RendererKind::Capsule
                                          ? engine::Vector3{size.x, size.y / 2, size.z}
                                          : size);
    auto* renderer = model->AddComponent<engine::Renderer>(look.kind);
    renderer->material.color = look.color;
    return renderer;
}

// Needs a look with a species, because calling an empty std::function throws. The registered
// function checks this before coming here.
engine::GameObject* BuildCreature(engine::Scene& scene, const UnitData& unit, const Look& look) {
    engine::GameObject* body = scene.CreateObject(unit.nameUnit);
    body->tag = std::string(T::kTagEnemy);
    auto* collider = body->AddComponent<engine::CapsuleCollider>();
    // Half the wider side, so the capsule covers the longer of width and depth. A bandit chief of
    // 0.9 by 2.1 by 0.9 gets radius 0.45, height 2.1 and centre height 1.05.
    collider->radius = std::max(look.size.x, look.size.z) / 2;
    collider->height = look.size.y;
    collider->center = {0, look.size.y / 2, 0};
    auto* options = body->AddComponent<Options>();
    auto* agent = body->AddComponent<engine::NavMeshAgent>();
    agent->speed = unit.walkSpeed;
    agent->updateRotation = true;  // a creature faces where it goes
    // Options gathers the agent and the model first, since the creature_parts calls below receive
    // it.
    options->agent = agent;
    options->model = AddModel(scene, *body, T::kModel, look);
    // The species component must be on the body before the Bear and Bandit lookups below, which
    // would otherwise find nothing.
    look.species(*body);
    if (auto* bear = body->GetComponent<Bear>()) {  // the bear's own gaits and swipe, from its unit
        bear->moveSpeed = unit.walkSpeed;
        // The unit's running speed serves as the bear's attack speed.
        bear->attackSpeed = unit.runSpeed;
        bear->attackValue = unit.attack;
    }
    // Both conditions count: the row asks for a weapon, and the fighter parts need the Bandit
    // component to attach to.
    if (look.armed)
        if (auto* fighter = body->GetComponent<Bandit>())
            creature_parts::AddFighterParts(scene, *body, *options, *fighter, look.size, look.color, unit.UnitSet);
    creature_parts::AddAnimator(*body, *options, unit.nameUnit, unit.prefab);
    creature_parts::AddSelectMarker(scene, *body, *options, look.size);
    return body;
}

// A gatherable node: its model first, then (but for flowers) the depleted look that the opening
// animation plays on, hidden until the node is emptied.
engine::GameObject* BuildResource(engine::Scene& scene, const UnitData& unit, const Look& look) {
    engine::GameObject* body = scene.CreateObject(unit.nameUnit);
    // A chest is told from other nodes by its unit name alone, so renaming that unit would give it
    // the resource tag.
    body->tag = std::string(unit.nameUnit == T::kChest ? T::kTagChest : T::kTagResource);
    auto* trigger = body->AddComponent<engine::SphereCollider>();
    trigger->isTrigger = true;
    // Uses the full width and not half, with a minimum of 1, so the zone reaches past the model. A
    // rock 1.2 wide gets radius 1.2, while a flower of 0.35 gets 1.
    trigger->radius = std::max({look.size.x, look.size.z, 1.0f});
    trigger->center = {0, look.size.y / 2, 0};
    AddModel(scene, *body, T::kModel, look);
    if (unit.nameUnit != W::kFlowerBlue && unit.nameUnit != W::kFlowerRed) {
        Look opened = look;
        // Half the brightness of the full node on a copy of the look, so the original stays
        // unchanged: a rock's 0.55 becomes 0.275.
        opened.color = {look.color.r * 0.5f, look.color.g * 0.5f, look.color.b * 0.5f};
        // Drawn at 0.6 of the size: a chest of 0.9 by 0.6 by 0.6 becomes 0.54 by 0.36 by 0.36.
        engine::Renderer* depleted = AddModel(scene, *body, T::kOpened, opened, 0.6f);
        engine::AnimatorController controller;
        controller.name = unit.prefab;
        // The depleted look starts idle and not open, so the opening has to be triggered by a
        // parameter change.
        controller.parameters.push_back({std::string(T::kIdle), engine::AnimatorParameterType::Bool, 1});
        controller.parameters.push_back({std::string(T::kOpen), engine::AnimatorParameterType::Bool, 0});
        depleted->gameObject()->AddComponent<engine::Animator>(std::move(controller));
        depleted->gameObject()->SetActive(false);
    }
    return body;
}

// Used for NPCs, the player and unknown units that are not resources. It gets the same kind of
// capsule as a creature but no tag, agent, Options or animator here.
engine::GameObject* BuildFigure(engine::Scene& scene, const UnitData& unit, const Look& look) {
    engine::GameObject* body = scene.CreateObject(unit.nameUnit);
    auto* collider = body->AddComponent<engine::CapsuleCollider>();
    collider->radius = std::max(look.size.x, look.size.z) / 2;
    collider->height = look.size.y;
    collider->center = {0, look.size.y / 2, 0};
    AddModel(scene, *body, T::kModel, look);
    return body;
}

}  // namespace

void RegisterUnitTemplates(const ContentPack& content) {
    for (const UnitDataRef& unit : content.units) {
        // A unit without a prefab name has no key to be registered under, so it is passed over
        // like a null entry.
        if (!unit || unit->prefab.empty()) continue;
        const Look* known = FindLook(unit->nameUnit);
        // Copied so that each template owns its look, whether it came from the table or is the
        // grey fallback.
        const Look look = known ? *known : kUnknownLook;
        UnitTemplates::Register(unit->prefab, engine::Template(unit->prefab, [unit, look](engine::Scene& scene) {
                                    // The unit's type is tested before the species, so a resource
                                    // becomes a node whatever its look says. An unknown resource
                                    // is thus a grey node with a depleted look, not a figure. The
                                    // unit's values are read when an instance is built.
                                    if (unit->typeUnit == UnitType::Resource) return BuildResource(scene, *unit, look);
                                    if (look.species) return BuildCreature(scene, *unit, look);
                                    return BuildFigure(scene, *unit, look);
                                }));
    }
}
