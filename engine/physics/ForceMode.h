#pragma once

namespace engine {

// How Rigidbody::AddForce applies its vector: a force over the next physics step (scaled by the
// step and divided by the mass), or an impulse that changes the velocity at once (divided by
// the mass).
enum class ForceMode { Force, Impulse };

}  // namespace engine
