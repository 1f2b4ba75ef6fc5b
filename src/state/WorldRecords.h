#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "state/Enumerations.h"
#include "state/SceneLinks.h"

// Small records that other parts of the game keep. Their scene references are weak handles.

// A prey candidate of the wolf's search.
struct Target {
    engine::Ref<Options> options;

    Target() = default;
    explicit Target(engine::Ref<Options> options_) : options(std::move(options_)) {}
};

// One line of the characteristics panel.
struct Characteristics {
    engine::Ref<engine::GameObject> Object;
    engine::Ref<engine::Text> Text;
    float Count = 0;
    CharacteristicType type = CharacteristicType::Attack;

    Characteristics() = default;
    explicit Characteristics(float value) : Count(value) {}
};

// One decoded entry of the stored resource spawn points.
struct LoadedSpawnPointsData {
    bool status = false;
    int timer = 0;
};

namespace CustomComponents {

struct RessurectionPoint {
    engine::Ref<engine::GameObject> location;
    engine::Ref<engine::GameObject> point;  // where the player is placed on resurrection
};

struct Characteristic {
    int lvl = 0, currenthp = 0, maxhp = 0, armor = 0, attack = 0;
};

struct Enemy {
    std::optional<std::string> name;
    std::optional<std::string> id;
    engine::Vector3 position;
    engine::Quaternion rotation{0, 0, 0, 0};
    Status status = Status::ready;
    std::shared_ptr<Characteristics> characteristics;
};

struct Resource {
    std::optional<std::string> name;
    std::optional<std::string> id;
    engine::Vector3 position;
    engine::Quaternion rotation{0, 0, 0, 0};
};

}  // namespace CustomComponents
