/*
 * Adds to a creature's body what its species needs beyond the model: an animator with the right
 * parameters, a target marker, and for a sword fighter its weapon, hit area, hips, limbs, markers
 * and effects. The functions take the creature's Options or Bandit and store the new parts in
 * their fields, which is how other code reaches them. Two things must be ready beforehand: the
 * Bandit component before AddAnimator, which uses it to recognise a fighter, and options.model
 * before AddFighterParts, which puts the look on the figure. Sizes and positions are derived from
 * the creature's size, so one set of proportions fits them all.
 */
#include "scene/SceneCreatureParts.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"
#include "scene/WorldSceneTexts.h"
#include "world/WorldTexts.h"
#include "world/appearance/FleshDrop.h"
#include "world/combat/BloodPrefabRemove.h"
#include "world/creatures/AIWeaponTrigger.h"
#include "world/creatures/Bandit.h"
#include "world/creatures/CreatureAnimTexts.h"
#include "world/creatures/CreatureTexts.h"
#include "world/creatures/Options.h"

namespace creature_parts {

namespace {

using T = WorldSceneTexts;
using W = WorldTexts;
using Kind = engine::AnimatorParameterType;

// A fighter notices the player after two whole game seconds in range.
constexpr float kAgroTimer = 2.01f;
// A swing lasts 2.5 times this, a recoil a seventh of it.
constexpr float kTimeEvade = 1;
constexpr float kFirstFollowTime = 3;
// A severed limb flies off and is gone this long after.
constexpr float kLimbSeconds = 1.5f;

// The name is only a view, so it has to point at text that outlives the list; AddAnimator copies
// it into a string of its own.
struct Parameter {
    std::string_view name;
    Kind kind;
};

// The parameters each species sets, by unit name; boars and zombies set none.
std::vector<Parameter> ParametersOf(std::string_view nameUnit) {
    using C = CreatureTexts;
    using A = CreatureAnimTexts;
    if (nameUnit == W::kWolf)
        return {{C::kWalk, Kind::Bool}, {C::kRun, Kind::Bool},    {C::kEat, Kind::Bool}, {C::kHowl, Kind::Bool},
                {C::kIdle, Kind::Bool}, {C::kAttack, Kind::Bool}, {C::kDie, Kind::Bool}};
    if (nameUnit == W::kBear)
        return {{A::kWalk, Kind::Bool}, {A::kRun, Kind::Bool}, {A::kEat, Kind::Bool}, {A::kAttack, Kind::Bool},
                {A::kDie, Kind::Bool}};
    if (nameUnit == W::kDeer)
        return {{C::kWalk, Kind::Bool}, {C::kRun, Kind::Bool}, {C::kEat, Kind::Bool}, {C::kDie, Kind::Bool}};
    if (nameUnit == W::kRabbit)
        return {{C::kWalk, Kind::Bool}, {C::kRun, Kind::Bool}, {C::kEat, Kind::Bool}, {C::kIdle, Kind::Bool},
                {C::kDie, Kind::Bool}};
    // A name that matches no species ends here as well, and its animator is still created, just
    // without parameters.
    return {};
}

const std::vector<Parameter>& FighterParameters() {
    using A = CreatureAnimTexts;
    // Built on the first call and shared by all fighters afterwards. Most entries are Bool states;
    // the four Float entries carry speed, state number and direction, and the one Trigger is
    // kInAim.
    static const std::vector<Parameter> parameters = {
        {A::kAttack, Kind::Bool},     {A::kAimMove, Kind::Bool},       {A::kBaseMove, Kind::Bool},
        {A::kTakeDamage, Kind::Bool}, {A::kDeath, Kind::Bool},         {A::kBlock, Kind::Bool},
        {A::kStun, Kind::Bool},       {A::kAttackFail, Kind::Bool},    {A::kBaseSpeed, Kind::Float},
        {A::kOtherStateNum, Kind::Float}, {A::kHorizontal, Kind::Float}, {A::kVertical, Kind::Float},
        {A::kInAim, Kind::Trigger},
    };
    return parameters;
}

// The position is relative to the parent, so a part hung on the sword is placed from the sword and
// not from the body.
engine::GameObject* Part(engine::Scene& scene, engine::GameObject& parent, std::string_view name, engine::Vector3 at,
                         bool active = true) {
    engine::GameObject* part = scene.CreateObject(std::string(name), parent.transform());
    part->transform()->SetLocalPosition(at);
    part->SetActive(active);
    return part;
}

engine::Renderer* Draw(engine::GameObject& part, engine::RendererKind kind, engine::Vector3 scale, engine::Color color) {
    part.transform()->SetLocalScale(scale);
    auto* renderer = part.AddComponent<engine::Renderer>(kind);
    renderer->material.color = color;
    return renderer;
}

// Created inactive on the body's vertical axis, so the effect stays unseen until its object is
// activated.
engine::ParticleSystem* Effect(engine::Scene& scene, engine::GameObject& body, std::string_view name, float height) {
    engine::GameObject* effect = Part(scene, body, name, {0, height, 0}, false);
    return effect->AddComponent<engine::ParticleSystem>();
}

// A limb of the fighter's figure: the bone drawn on the body, and the loose part it leaves.
struct Limb {
    std::string_view name;
    engine::Template FleshDrop::*part;
    engine::Ref<engine::GameObject> FleshDrop::*bone;
    engine::RendererKind kind;
    engine::Vector3 at, scale;  // as fractions of the figure's width, height and width
};

void AddLimbs(engine::Scene& scene, engine::GameObject& body, FleshDrop& look, engine::Vector3 size, engine::Color color) {
    using F = FleshDrop;
    using K = engine::RendererKind;
    // Each row pairs a limb with the two FleshDrop fields it fills, through member pointers, so
    // one loop serves all nine. The numbers are fractions: for a size of {1, 2, 1} the left arm
    // lands at {-0.62, 1.4, 0} with a scale of {0.22, 0.32, 0.22}. A new limb needs a row here and
    // both fields in FleshDrop.
    static const Limb limbs[] = {
        {"head", &F::prefHead, &F::hipsHead, K::Sphere, {0, 0.93f, 0}, {0.5f, 0.14f, 0.5f}},
        {"leftArm", &F::prefLeftArm, &F::hipsLeftArm, K::Box, {-0.62f, 0.7f, 0}, {0.22f, 0.16f, 0.22f}},
        {"leftForeArm", &F::prefLeftForeArm, &F::hipsLeftForeArm, K::Box, {-0.62f, 0.52f, 0}, {0.2f, 0.15f, 0.2f}},
        {"leftLegDown", &F::prefLeftLegDown, &F::hipsLeftLegDown, K::Box, {-0.22f, 0.12f, 0}, {0.25f, 0.2f, 0.25f}},
        {"leftLegUp", &F::prefLeftLegUp, &F::hipsLeftLegUp, K::Box, {-0.22f, 0.33f, 0}, {0.28f, 0.2f, 0.28f}},
        {"rightArm", &F::prefRightArm, &F::hispRightArm, K::Box, {0.62f, 0.7f, 0}, {0.22f, 0.16f, 0.22f}},
        {"rightForeArm", &F::prefRightForeArm, &F::hipsRightForeArm, K::Box, {0.62f, 0.52f, 0}, {0.2f, 0.15f, 0.2f}},
        {"rightLegDown", &F::prefRightLegDown, &F::hipsRightLegDown, K::Box, {0.22f, 0.12f, 0}, {0.25f, 0.2f, 0.25f}},
        {"rightLegUp", &F::prefRightLegUp, &F::hipsRightLegUp, K::Box, {0.22f, 0.33f, 0}, {0.28f, 0.2f, 0.28f}},
    };
    // The limbs are a fifth darker than the creature's colour, which sets them off from the
    // figure: a channel of 0.5 becomes 0.4.
    const engine::Color skin{color.r * 0.8f, color.g * 0.8f, color.b * 0.8f};
    for (const Limb& limb : limbs) {
        const engine::Vector3 at{limb.at.x * size.x, limb.at.y * size.y, limb.at.z * size.z};
        const engine::Vector3 scale{limb.scale.x * size.x, limb.scale.y * size.y, limb.scale.z * size.z};
        engine::GameObject* bone = Part(scene, body, limb.name, at);
        Draw(*bone, limb.kind, scale, skin);
        // The attached bone and the template for its loose copy are stored side by side, so the
        // severed piece can match the limb it replaces in shape, scale and colour.
        look.*limb.bone = bone;
        const std::string loose = "severed " + std::string(limb.name);
        // Everything the template needs is captured by value, because it runs later, when the
        // loop's locals no longer exist.
        look.*limb.part = engine::Template(loose, [loose, kind = limb.kind, scale, skin](engine::Scene& s) {
            engine::GameObject* part = s.CreateObject(loose);
            Draw(*part, kind, scale, skin);
            // With gravity off the piece keeps the motion it is given instead of dropping, until
            // its timer of 1.5 seconds runs out.
            part->AddComponent<engine::Rigidbody>()->useGravity = false;
            part->AddComponent<BloodPrefabRemove>()->destroy_time = kLimbSeconds;
            return part;
        });
    }
}

}  // namespace

void AddAnimator(engine::GameObject& body, Options& options, std::string_view nameUnit, std::string_view prefab) {
    engine::AnimatorController controller;
    controller.name = std::string(prefab);
    // The component decides, not the unit name: a body with a Bandit gets the fighter set whatever
    // nameUnit says.
    const bool fighter = body.GetComponent<Bandit>() != nullptr;
    const std::vector<Parameter> own = fighter ? FighterParameters() : ParametersOf(nameUnit);
    // Every parameter starts at 0, which leaves the Bool states off. The list must be complete
    // before the controller is moved into the animator.
    for (const Parameter& parameter : own) controller.parameters.push_back({std::string(parameter.name), parameter.kind, 0});
    options.animator = body.AddComponent<engine::Animator>(std::move(controller));
}

void AddSelectMarker(engine::Scene& scene, engine::GameObject& body, Options& options, engine::Vector3 size) {
    // Raised by 0.03 so that the flat marker does not lie in the same plane as the ground at the
    // creature's feet.
    engine::GameObject* marker = Part(scene, body, T::kSelectSprite, {0, 0.03f, 0});
    // The longer side of the footprint sets the width, so a long animal is covered too: a size of
    // {0.6, 1, 1.4} gives 1.4 * 1.8 = 2.52 both ways.
    const float across = std::max(size.x, size.z) * 1.8f;
    Draw(*marker, engine::RendererKind::Plane, {across, 1, across}, {1.0f, 0.85f, 0.1f});
    marker->SetActive(false);
    options.selectSprite = marker;
}

void AddFighterParts(engine::Scene& scene, engine::GameObject& body, Options& options, Bandit& fighter,
                     engine::Vector3 size, engine::Color color, const EquipmentSetConfig& outfit) {
    fighter.agroTimer = kAgroTimer;
    fighter.timeEvade = kTimeEvade;
    fighter.statFollowTime = kFirstFollowTime;

    // The sword stays drawn; its trigger is on only within a swing's hit window.
    engine::GameObject* sword = Part(scene, body, T::kWeapon, {size.x / 2 + 0.3f, size.y * 0.6f, 0.5f});
    Draw(*sword, engine::RendererKind::Box, {0.1f, 0.1f, 1.0f}, {0.75f, 0.75f, 0.8f});
    auto* trail = sword->AddComponent<engine::TrailRenderer>();
    // Disabled and not emitting, so a sword that is merely carried leaves no trail.
    trail->SetEnabled(false);
    trail->emitting = false;
    fighter.swordTrail = trail;
    // The reach of a swing: from the fighter's front to a little beyond the 2.8 it swings within,
    // less the lunge of its hit window.
    engine::GameObject* edge = Part(scene, body, T::kAttackCollider, {0, size.y / 2, 0}, false);
    auto* reach = edge->AddComponent<engine::BoxCollider>();
    reach->isTrigger = true;
    // The box runs from 0.3 to 2.3 ahead of the body, since 1.3 is its middle and 2 its length. In
    // height it covers the middle 70 percent: a fighter 2 tall is covered from 0.3 to 1.7.
    reach->center = {0, 0, 1.3f};
    reach->size = {1.0f, size.y * 0.7f, 2.0f};
    // The trigger is given this creature's options, which tie a touch of the blade to the one who
    // swings it.
    edge->AddComponent<AIWeaponTrigger>()->options = &options;
    // Options and Bandit both refer to this one object, so switching it on or off through either
    // has the same effect.
    options.attackCollider = edge;
    fighter.attackCollider = edge;
    // A child of the sword and not of the body, so the effect follows the blade.
    fighter.effectSword = Part(scene, *sword, "effectSword", {}, false);

    engine::GameObject* hips = Part(scene, body, T::kHips, {0, size.y * 0.45f, 0});
    auto* capsule = hips->AddComponent<engine::CapsuleCollider>();
    // A fighter 0.9 wide and 1.8 tall gets a capsule of radius 0.3 and height 0.6, placed 0.81 up.
    capsule->radius = size.x / 3;
    capsule->height = size.y / 3;
    fighter.hips = hips;

    // What the fighter lunges to when it swings, and slides back to when it is kicked.
    fighter.orientation[0] = Part(scene, body, "orientationLunge", {0, 0, 1});
    // Both markers are children of the body, so ahead and behind turn with the fighter: the lunge
    // goal is 1 in front and this one 1.5 behind.
    fighter.orientation[1] = Part(scene, body, "orientationKick", {0, 0, -1.5f});

    fighter.effectBlock = Effect(scene, body, "effectBlock", size.y * 0.7f);
    fighter.effectKick = Effect(scene, body, "effectKick", size.y * 0.5f);
    // The factor above 1 puts the stun effect just over the head: 2.1 up for a fighter 2 tall,
    // against 1.4 for the block and 1 for the kick.
    fighter.effectStun = Effect(scene, body, "effectStun", size.y * 1.05f);

    engine::Renderer* figure = options.model.get();
    // The look goes on the figure's object when there is a model. Without one it goes on the body
    // and its characterRenderer stays null.
    auto* look = (figure ? *figure->gameObject() : body).AddComponent<FleshDrop>();
    look->characterRenderer = figure;
    // The pieces it is dressed in when it registers put their textures on the figure.
    for (const ItemDataRef* piece : {&outfit.Helm, &outfit.Armor, &outfit.Pants, &outfit.Gloves, &outfit.Boots, &outfit.Weapon})
        if (*piece) look->equipment.push_back(Equipment{{*piece}, {}, {}});
    // The limbs hang on the body even when the look sits on the figure, because their positions
    // are computed from the body's origin.
    AddLimbs(scene, body, *look, size, color);
    fighter.DropComponent = look;
}

}  // namespace creature_parts
