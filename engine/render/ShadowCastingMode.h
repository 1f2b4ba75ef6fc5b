#pragma once

namespace engine {

// How a renderer takes part in drawing: `ShadowsOnly` casts its shadow but the object itself is
// not drawn.
enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

}  // namespace engine
