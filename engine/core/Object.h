#pragma once

#include "engine/core/ObjectLife.h"

#include <memory>

namespace engine {

// Base of everything that lives in a scene (objects and components): it can be destroyed, and
// `Ref<T>` handles to it read as none from that moment.
class Object {
public:
    Object() : life_(std::make_shared<ObjectLife>()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // True once Destroy was called on it (or on an object above it).
    bool destroyed() const { return !life_->alive; }
    const std::shared_ptr<ObjectLife>& life() const { return life_; }

protected:
    void MarkDestroyed() { life_->alive = false; }

private:
    std::shared_ptr<ObjectLife> life_;
};

}  // namespace engine
