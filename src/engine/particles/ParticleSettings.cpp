/*
 * Hands each setting to a visitor under a name. ParticleSystem forwards its own ListFields here,
 * so these are the field names that content uses, and renaming one cuts off content that has the
 * old name.
 */
#include "engine/particles/ParticleSettings.h"

#include "engine/world/FieldVisitor.h"

namespace vantor::engine {

void ParticleBurst::ListFields(FieldVisitor& fields) {
    fields("time", time);
    fields("count", count);
}

// A setting that is not listed here stays unknown to the visitor.
void ParticleSettings::ListFields(FieldVisitor& fields) {
    fields("duration", duration);
    fields("looping", looping);
    fields("playOnEnable", playOnEnable);
    fields("startDelay", startDelay);
    fields("rate", rate);
    fields("bursts", bursts);
    fields("maxParticles", maxParticles);
    fields("shape", shape);
    fields("radius", radius);
    fields("angle", angle);
    fields("box", box);
    fields("worldSpace", worldSpace);
    fields("gravity", gravity);
    fields("lifetime", lifetime);
    fields("speed", speed);
    fields("size", size);
    fields("rotation", rotation);
    fields("spin", spin);
    fields("color", color);
    fields("colorOverLife", colorOverLife);
    fields("sizeOverLife", sizeOverLife);
}

} // namespace vantor::engine
