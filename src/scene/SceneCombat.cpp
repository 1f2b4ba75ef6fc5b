/*
 * Builds the objects that fighting uses and hands them to the BattleManager and to the player's
 * movement component, which keep them in their fields. The manager goes under the world object,
 * while the player's parts hang on the player's skin and so move with it. The skin must therefore
 * be set before the call, as it is used without a check. The sword, blade trigger and block spark
 * start inactive, and blood and bolts are stored as templates that create their objects when they
 * are run.
 */
#include "scene/SceneCombat.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/TrailRenderer.h"
#include "world/combat/ATargetDetector.h"
#include "world/combat/Arrow.h"
#include "world/combat/BattleManager.h"
#include "world/combat/BloodPrefabRemove.h"
#include "world/combat/CombatTexts.h"
#include "world/combat/WeaponTrigger.h"
#include "world/player/LocalPlayerMovement.h"

namespace {

constexpr int kBloodEffects = 8;
constexpr float kBloodSeconds = 2;
constexpr float kTimeEvade = 1;
constexpr float kTargetingRadius = 8;
constexpr float kSwordReach = 1.2f;
constexpr float kBodyRadius = 0.35f;
constexpr float kBodyHeight = 1.8f;

// The position is local to the parent, so offsets below are measured from the skin's origin, with
// z pointing to its front.
engine::GameObject* Child(engine::Scene& scene, const char* name, engine::GameObject& parent, engine::Vector3 at = {}) {
    engine::GameObject* made = scene.CreateObject(name, parent.transform());
    made->transform()->SetLocalPosition(at);
    return made;
}

}  // namespace

void BuildPlayerCombat(engine::Scene& scene, engine::GameObject& world, LocalPlayerMovement& player) {
    auto* battle = Child(scene, "BattleManager", world)->AddComponent<BattleManager>();
    for (int k = 0; k < kBloodEffects; ++k) {
        const std::string name = "Blood" + std::to_string(k);
        // The name is captured by value because the template can run long after this loop's string
        // is gone. Each instance carries its own timer of 2 seconds.
        battle->bloodEffects.emplace_back(name, [name](engine::Scene& s) {
            engine::GameObject* blood = s.CreateObject(name);
            blood->AddComponent<BloodPrefabRemove>()->destroy_time = kBloodSeconds;
            return blood;
        });
    }

    engine::GameObject& skin = *player.skin.get();
    player.timeEvade = kTimeEvade;
    engine::GameObject* sword = Child(scene, "MySword", skin, {0.3f, 1, 0.4f});
    player.swordTrail = sword->AddComponent<engine::TrailRenderer>();
    // The trail is off in three ways: the component is disabled, it does not emit, and its object
    // is inactive. Activating the sword alone leaves the trail off.
    player.swordTrail->SetEnabled(false);
    player.swordTrail->emitting = false;
    sword->SetActive(false);
    player.MySword = sword;

    // The centre lies as far ahead as the radius, so the sphere starts at the skin's axis and ends
    // 2.4 in front: 1.2 - 1.2 = 0 and 1.2 + 1.2 = 2.4. Changing kSwordReach moves both together.
    engine::GameObject* blade = Child(scene, "attackCollider", skin, {0, 1, kSwordReach});
    auto* edge = blade->AddComponent<engine::SphereCollider>();
    edge->isTrigger = true;
    edge->radius = kSwordReach;
    blade->AddComponent<WeaponTrigger>();
    blade->SetActive(false);
    player.attackCollider = blade;

    engine::GameObject* spark = Child(scene, "sparkBlock", skin, {0, 1.2f, 0.5f});
    spark->SetActive(false);
    player.sparkBlock = spark;
    // The bow is a bare point with no components, 1.3 up and 0.6 ahead of the skin's origin.
    player.bow = Child(scene, "bow", skin, {0.2f, 1.3f, 0.6f});
    player.arrow = engine::Template("Bolt", [](engine::Scene& s) {
        engine::GameObject* bolt = s.CreateObject("Bolt");
        auto* flight = bolt->AddComponent<Arrow>();
        // Line and blood are created inside the template, so each bolt refers to its own children
        // and not to those of another bolt.
        flight->boltLine = s.CreateObject("boltLine", bolt->transform());
        engine::GameObject* blood = s.CreateObject("boltBlood", bolt->transform());
        blood->SetActive(false);
        flight->boltBlood = blood;
        return bolt;
    });
    // Lunge goals in front of the model: the fast blow's, the point recorded on a hit, the slow blow's.
    player.orientation = {Child(scene, "orientationFast", skin, {0, 0, 0.6f}),
                          Child(scene, "orientationHit", skin, {0, 0, -0.6f}),
                          Child(scene, "orientationSlow", skin, {0, 0, 1})};

    // The player is the online player that humanoid enemies engage, and its body what their swords touch.
    player.gameObject()->tag = std::string(CombatTexts::kTagPlayerOnline);
    // The collider sits on this child and not on the player's own object, so the child needs the
    // tag as well.
    engine::GameObject* body = Child(scene, "body", skin);
    body->tag = std::string(CombatTexts::kTagPlayerOnline);
    auto* hull = body->AddComponent<engine::CapsuleCollider>();
    hull->radius = kBodyRadius;
    hull->height = kBodyHeight;
    // Half the height as the centre puts the capsule's foot at the skin's origin: 0.9 up with a
    // height of 1.8 covers 0 to 1.8.
    hull->center = {0, kBodyHeight / 2, 0};

    engine::GameObject* sphere = Child(scene, "targetDetector", skin);
    auto* range = sphere->AddComponent<engine::SphereCollider>();
    range->isTrigger = true;
    range->radius = kTargetingRadius;
    // The detector is given the skin, not the player's root object, as its player.
    sphere->AddComponent<ATargetDetector>()->player = &skin;
}
