#include "platform/engine/math/Random.h"

#include <limits>
#include <mutex>

namespace engine {

namespace {

std::uint64_t SplitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

// splitmix64 is a bijection of its counter, so two successive outputs are never both zero and
// the xorshift state is always valid.
RandomGenerator::RandomGenerator(std::uint64_t seed) {
    s0_ = SplitMix64(seed);
    s1_ = SplitMix64(seed);
}

std::uint64_t RandomGenerator::Next() {
    std::uint64_t x = s0_;
    const std::uint64_t y = s1_;
    s0_ = y;
    x ^= x << 23;
    s1_ = x ^ y ^ (x >> 17) ^ (y >> 26);
    return s1_ + y;
}

float RandomGenerator::value() {
    // The top 24 bits (the best ones of xorshift128+), spread evenly over [0, 1] so both ends are
    // reachable and every step is exact in a float.
    constexpr float kSteps = static_cast<float>((1u << 24) - 1u);
    return static_cast<float>(Next() >> 40) / kSteps;
}

float RandomGenerator::Range(float min, float max) {
    const float r = min + (max - min) * value();
    // Rounding can land one step past an end.
    return min <= max ? Mathf::Clamp(r, min, max) : Mathf::Clamp(r, max, min);
}

int RandomGenerator::Range(int min, int max) {
    if (min >= max) {
        return min;
    }
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Reject the top partial block of 2^64 so every value in the span is equally likely.
    const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() -
                                std::numeric_limits<std::uint64_t>::max() % span;
    std::uint64_t r = Next();
    while (r >= limit) {
        r = Next();
    }
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(r % span));
}

Vector3 RandomGenerator::insideUnitSphere() {
    for (;;) {
        const Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) {
            return p;
        }
    }
}

Vector3 RandomGenerator::onUnitSphere() {
    for (;;) {
        // Points too near the centre have no reliable direction.
        const Vector3 p = insideUnitSphere();
        const float sqr = p.sqrMagnitude();
        if (sqr > 1e-4f) {
            return p / std::sqrt(sqr);
        }
    }
}

Vector2 RandomGenerator::insideUnitCircle() {
    for (;;) {
        const Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) {
            return p;
        }
    }
}

namespace {

struct Shared {
    std::mutex mutex;
    RandomGenerator generator;
};

Shared& TheShared() {
    static Shared shared;
    return shared;
}

template <class F>
auto WithShared(F&& f) {
    Shared& shared = TheShared();
    std::lock_guard lock(shared.mutex);
    return f(shared.generator);
}

}  // namespace

void Random::InitState(int seed) {
    WithShared(
        [seed](RandomGenerator& g) { g = RandomGenerator(static_cast<std::uint64_t>(seed)); });
}

float Random::value() {
    return WithShared([](RandomGenerator& g) { return g.value(); });
}

float Random::Range(float min, float max) {
    return WithShared([=](RandomGenerator& g) { return g.Range(min, max); });
}

int Random::Range(int min, int max) {
    return WithShared([=](RandomGenerator& g) { return g.Range(min, max); });
}

Vector3 Random::insideUnitSphere() {
    return WithShared([](RandomGenerator& g) { return g.insideUnitSphere(); });
}

Vector3 Random::onUnitSphere() {
    return WithShared([](RandomGenerator& g) { return g.onUnitSphere(); });
}

Vector2 Random::insideUnitCircle() {
    return WithShared([](RandomGenerator& g) { return g.insideUnitCircle(); });
}

}  // namespace engine
