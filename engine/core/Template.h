#pragma once

#include <functional>
#include <string>
#include <utility>

namespace engine {

class GameObject;
class Scene;

// A template ("prefab"): a factory that builds an object tree in a scene and returns its root.
// Run it through Instantiate, which holds back the creation callbacks until the tree is built,
// parented and posed.
class Template {
public:
    using Build = std::function<GameObject*(Scene&)>;

    Template() = default;
    Template(Build build) : build_(std::move(build)) {}
    Template(std::string name, Build build) : name_(std::move(name)), build_(std::move(build)) {}

    explicit operator bool() const { return static_cast<bool>(build_); }
    const std::string& name() const { return name_; }
    // Builds the tree without running any callback; Instantiate is the way to use a template.
    GameObject* BuildIn(Scene& scene) const { return build_ ? build_(scene) : nullptr; }

private:
    std::string name_;
    Build build_;
};

}  // namespace engine
