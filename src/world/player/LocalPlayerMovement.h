#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Light.h"
#include "state/Character.h"
#include "world/appearance/FleshDrop.h"
#include "world/player/DeathScreen.h"

// The local player's controller: the invisible proxy `ghost` holds the authoritative position, `skin`
// is the visible model.
class LocalPlayerMovement : public engine::Component {
public:
    static inline engine::Ref<LocalPlayerMovement> instance;

    engine::Ref<engine::Animator> animator;  // the model's animator; configured with the scene

    engine::Ref<engine::GameObject> ghost;  // configured with the scene
    // The ghost's local position as last copied; the state report sends it as the position.
    engine::Vector3 ghostSync;
    engine::Ref<engine::GameObject> skin;  // configured with the scene
    std::shared_ptr<CustomComponents::Character> character;  // set at world entry
    engine::Ref<FleshDrop> flesh;  // the model's appearance; configured with the scene
    engine::Ref<engine::Light> petButterflyLight;  // switched by the day and night; configured
    bool lockDeath = false;
    float moveMultiplier = 1;
    // The activity the state report sends: "base_move", "takeloot" or "takeresource".
    std::optional<std::string> status;
    float dataSendRate = 0.3f;  // seconds until the next state report
    engine::Ref<engine::GameObject> petButterfly;  // the pet companion, shown at world entry

    // Stand-ins until the combat operations are built: the combat stance with its target, and a hit
    // that only takes health (no armour, block or knock-back) and at 0 dies.
    bool atarget = false;
    engine::Ref<engine::GameObject> atargetObj;
    void TakeDamage(float dmg, engine::GameObject* who) {
        (void)who;
        if (lockDeath || !character) return;
        character->SetHp(-dmg);
        if (character->currentHp > 0) return;
        character->currentHp = 0;
        Death();
    }
    // Opens the death screen; the controller stands still until a resurrection.
    void Death() {
        if (DeathScreen* screen = DeathScreen::instance.get()) screen->ShowModuleRessurection();
        lockDeath = true;
    }

    void Awake() override;
    // While a character is in the world and alive: the state report every 0.2 s (the first 0.3 s
    // after entry).
    void Update() override;

    // Reports the character to the server ("setUserData", only when connected and not a guest) and
    // rewrites the whole local save, then saves the preferences.
    void SendUserData();
    // Once a game second: the body texture named by the character's `skin` (when the game knows it)
    // re-applied to the model.
    void RefreshSkins();
};
