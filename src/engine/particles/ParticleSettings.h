#pragma once

#include "base/Color.h"

#include <vector>

namespace vantor::engine {

class FieldVisitor;

enum class EmitterShape {
    /// From a disc of the radius, along z and spreading by up to the angle.
    Cone,
    /// From inside the radius, outwards.
    Sphere,
    /// From inside the box, along z.
    Box,
};

/// Particles that come all at once, at the same moment of every cycle.
struct ParticleBurst {
    /// Seconds into each cycle.
    float time = 0;
    int count = 0;

    void ListFields(FieldVisitor& fields);
};

/// What a particle system emits. Each pair is a range, from which every particle draws its own value.
struct ParticleSettings {
    static constexpr int kMostParticles = 16384;

    /// Of one cycle, in seconds.
    float duration = 5;
    bool looping = true;
    bool playOnEnable = true;
    float startDelay = 0;
    /// Particles a second.
    float rate = 10;
    std::vector<ParticleBurst> bursts;
    /// While there are this many, none is emitted.
    int maxParticles = 1000;

    EmitterShape shape = EmitterShape::Cone;
    float radius = 0;
    float angle = 25;
    Vec3 box{1};
    /// Whether particles stay behind when the emitter moves. Gravity is in the same space as they are.
    bool worldSpace = false;
    Vec3 gravity;

    Vec2 lifetime{5};
    Vec2 speed{5};
    Vec2 size{1};
    /// Degrees, and degrees a second.
    Vec2 rotation;
    Vec2 spin;
    Color color = kWhite;
    /// Factors spread evenly from birth to death, with straight lines between them. Empty is 1.
    std::vector<Color> colorOverLife;
    std::vector<float> sizeOverLife;

    void ListFields(FieldVisitor& fields);
};

} // namespace vantor::engine
