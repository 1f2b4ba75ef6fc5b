#pragma once

namespace engine {

class GameObject;

// Marks the root of `object`'s tree to survive the loading of another scene: when the scene
// registry replaces the scene, the marked roots that are still roots and not destroyed move into
// the new scene with their children and components, which keep their state, routines, contacts
// and place in the frame (no OnDisable, OnDestroy, Awake or Start again), and are found there by
// the scene's queries. They go when the registry unloads for good, or when destroyed.
//
// Marking a child marks its root, so the whole tree goes on: a child cannot outlive the parent
// it hangs from. A marked object that is made a child of an unmarked tree later goes with that
// tree (and survives again if it becomes a root). nullptr and destroyed objects are ignored.
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine
