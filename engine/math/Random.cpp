/*
 * Implements the two number sources and the single holder that Random draws through. Seed and
 * SetSource destroy the source held before, so a reference from Source must not be kept across
 * them.
 */
#include "engine/math/Random.h"

#include <stdexcept>

namespace engine {

int SeededRandomSource::Range(int min, int max) {
    if (max <= min) return min;
    // This distribution includes both ends, so max - 1 keeps max out: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(gen_);
}

float SeededRandomSource::Range(float min, float max) {
    if (max <= min) return min;
    // Draw in [0, 1] inclusive so both ends can come out.
    std::uniform_int_distribution<uint32_t> d(0, 1u << 24);
    // A float holds each integer up to 2^24 exactly, so the draw converts without rounding.
    float t = static_cast<float>(d(gen_)) / static_cast<float>(1u << 24);
    return min + (max - min) * t;
}

double ScriptedRandomSource::Next() {
    if (values_.empty()) throw std::logic_error("scripted random source ran out of values");
    double v = values_.front();
    values_.pop_front();
    return v;
}

int ScriptedRandomSource::Range(int, int) { return static_cast<int>(Next()); }
float ScriptedRandomSource::Range(float, float) { return static_cast<float>(Next()); }

namespace {
std::unique_ptr<RandomSource>& Holder() {
    static std::unique_ptr<RandomSource> source = std::make_unique<SeededRandomSource>(std::random_device{}());
    return source;
}
}  // namespace

void Random::Seed(uint64_t seed) { Holder() = std::make_unique<SeededRandomSource>(seed); }
// The source must not be null, because Source dereferences it.
void Random::SetSource(std::unique_ptr<RandomSource> source) { Holder() = std::move(source); }
RandomSource& Random::Source() { return *Holder(); }

}  // namespace engine
