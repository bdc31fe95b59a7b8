/*
 * Each thread draws from its own generator, seeded on first use, so no lock is needed.
 */
#include "base/Random.h"

#include <random>

namespace vantor {
namespace {

std::minstd_rand& Generator() {
    thread_local std::minstd_rand generator{std::random_device()()};
    return generator;
}

} // namespace

int RandomInt(int low, int highExclusive) {
    // Both ends of the distribution are inclusive, so 0 and 3 give 0 to 2.
    return highExclusive > low ? std::uniform_int_distribution(low, highExclusive - 1)(Generator()) : low;
}

float RandomFloat(float low, float high) {
    return low + (high - low) * std::uniform_real_distribution<float>()(Generator());
}

} // namespace vantor
