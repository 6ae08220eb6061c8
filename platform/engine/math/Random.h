#pragma once

#include <cstdint>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

// xorshift128+ seeded through splitmix64: our own generator and our own conversions to floats
// and ranges, so a seed gives the same numbers with every compiler and standard library.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0);

    // Uniform in [0, 1], both ends included.
    float value();
    // Uniform in [min, max], both ends included.
    float Range(float min, float max);
    // Uniform in [min, max); min when the range is empty.
    int Range(int min, int max);

    Vector3 insideUnitSphere();
    Vector3 onUnitSphere();
    Vector2 insideUnitCircle();

private:
    std::uint64_t Next();

    std::uint64_t s0_;
    std::uint64_t s1_;
};

// The process-wide generator behind game code's random calls. It starts from seed 0, so a run is
// repeatable unless something seeds it; calls are serialised, so any thread may use it.
class Random {
public:
    static void InitState(int seed);

    static float value();
    static float Range(float min, float max);
    static int Range(int min, int max);
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    static Vector2 insideUnitCircle();
};

}  // namespace engine
