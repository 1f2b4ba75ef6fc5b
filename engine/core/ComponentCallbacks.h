#pragma once

#include <cstdint>
#include <type_traits>

namespace engine {

class Component;

// Which per-frame callbacks a component type overrides. The scene keeps a list per phase of
// the components that override it, so components without an Update cost nothing per frame.
enum ComponentCallback : uint8_t {
    kCallbackUpdate = 1,
    kCallbackLateUpdate = 2,
    kCallbackFixedUpdate = 4,
};

namespace detail {
// `&T::Update` names Component's own no-op unless T or a base between overrides it; an override
// declared private or protected is not accessible here, which also means it exists.
#define ENGINE_OVERRIDES_CALLBACK(fn)                                                  \
    template <typename T>                                                              \
    constexpr bool Overrides##fn() {                                                   \
        if constexpr (requires { &T::fn; }) {                                          \
            return !std::is_same_v<decltype(&T::fn), void (Component::*)()>;           \
        } else {                                                                       \
            return true;                                                               \
        }                                                                              \
    }
ENGINE_OVERRIDES_CALLBACK(Update)
ENGINE_OVERRIDES_CALLBACK(LateUpdate)
ENGINE_OVERRIDES_CALLBACK(FixedUpdate)
#undef ENGINE_OVERRIDES_CALLBACK
}  // namespace detail

template <typename T>
constexpr uint8_t CallbacksOf() {
    return (detail::OverridesUpdate<T>() ? kCallbackUpdate : 0) |
           (detail::OverridesLateUpdate<T>() ? kCallbackLateUpdate : 0) |
           (detail::OverridesFixedUpdate<T>() ? kCallbackFixedUpdate : 0);
}

}  // namespace engine
