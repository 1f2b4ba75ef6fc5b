#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <random>

namespace engine {

// Where random numbers come from. The game draws through `Random`, which holds one source:
// a seeded generator in play, a scripted queue in tests.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Integer in [min, max); min when max <= min.
    virtual int Range(int min, int max) = 0;
    // Float in [min, max], both ends included.
    virtual float Range(float min, float max) = 0;
};

class SeededRandomSource final : public RandomSource {
public:
    explicit SeededRandomSource(uint64_t seed) : gen_(seed) {}
    int Range(int min, int max) override;
    float Range(float min, float max) override;

private:
    std::mt19937_64 gen_;
};

// Hands out the queued values in order, whatever range is asked for (each value is what the
// call returns). Running out of values is a test fault and throws.
class ScriptedRandomSource final : public RandomSource {
public:
    ScriptedRandomSource() = default;
    ScriptedRandomSource(std::initializer_list<double> values) : values_(values) {}
    void Push(double v) { values_.push_back(v); }
    size_t Remaining() const { return values_.size(); }
    int Range(int min, int max) override;
    float Range(float min, float max) override;

private:
    double Next();
    std::deque<double> values_;
};

// The process-wide random source.
class Random {
public:
    static int Range(int min, int max) { return Source().Range(min, max); }
    static float Range(float min, float max) { return Source().Range(min, max); }
    static float value() { return Source().Range(0.0f, 1.0f); }
    static void Seed(uint64_t seed);
    static void SetSource(std::unique_ptr<RandomSource> source);
    static RandomSource& Source();
};

}  // namespace engine
