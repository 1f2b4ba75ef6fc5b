#pragma once

#include "engine/core/Object.h"

#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

// Weak handle to a GameObject or component (or to any interface a component implements). It
// reads as none from the moment the object is destroyed; the object's memory stays valid until
// the end of that frame, so a raw pointer taken from it within the frame is still safe to use.
//
// Managers keep their instance in one: `static inline engine::Ref<ManagerData> instance;`, set in
// Awake (`instance = this;`). It reads none once the manager is destroyed, so a fresh scene
// starts without a stale instance.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Assign(p); }
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& o) : ptr_(o.ptr_), life_(o.life_) {}

    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    // Handles compare by what they read: two handles to destroyed objects are equal (both none).
    template <typename U>
    bool operator==(const Ref<U>& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    template <typename U>
    friend class Ref;

    void Assign(T* p) {
        if (!p) return;
        const Object* o = nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            o = p;
        } else {
            static_assert(std::is_polymorphic_v<T>, "Ref<T> needs an Object or a polymorphic interface");
            o = dynamic_cast<const Object*>(p);
        }
        if (!o) return;  // not a scene object: nothing to watch, reads as none
        ptr_ = p;
        life_ = o->life();
    }

    T* ptr_ = nullptr;
    std::shared_ptr<const ObjectLife> life_;
};

}  // namespace engine
