/*
 * Marks the object on waking, ahead of any later scene load.
 */
#include "world/environment/Immortal.h"

#include "engine/core/DontDestroyOnLoad.h"

void Immortal::Awake() { engine::DontDestroyOnLoad(gameObject()); }
