/*
 * Stateless constants and helpers.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

// Small float helpers shared by the vector types and the game.
struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static constexpr float Epsilon = 1e-6f;

    static float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
    static int Clamp(int v, int lo, int hi) { return std::min(std::max(v, lo), hi); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    // Never overshoots for a positive maxDelta: with 3, going to 10 from 2 gives 5, and from 9
    // gives 10 itself.
    static float MoveTowards(float current, float target, float maxDelta) {
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + (target > current ? maxDelta : -maxDelta);
    }
    // The tolerance grows with the values but never falls below 1e-6: around 1000 it is 0.001, and
    // near zero it stays 1e-6.
    static bool Approximately(float a, float b) {
        return std::fabs(a - b) <= std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
    }
};

}  // namespace engine
