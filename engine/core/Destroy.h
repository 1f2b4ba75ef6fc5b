#pragma once

namespace engine {

class Component;
class GameObject;

// Destroys an object with all its children, or one component, at the end of the frame: handles
// read none at once, callbacks stop at once, then OnDisable and OnDestroy run and the memory is
// released after the frame's last callbacks. Safe during any callback; nullptr and repeats are
// ignored. A Transform goes only with its object.
void Destroy(GameObject* object);
void Destroy(Component* component);

}  // namespace engine
