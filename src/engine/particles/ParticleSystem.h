#pragma once

#include "base/Geometry.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/render/Vertex.h"
#include "engine/world/Component.h"

#include <array>

namespace vantor::engine {

/// Emits and moves flat particles, which the particle renderer on its object draws; it adds one if there is none.
/// The transform's scale applies to them. When it stops running its particles vanish, and it costs nothing while
/// it has none and emits none.
///
/// Content gives the settings as the component's own fields.
class ParticleSystem final : public Component {
public:
    const ParticleSettings& GetSettings() const { return mSettings; }
    ParticleSettings& EditSettings() { return mSettings; }

    // With `withChildren`, each of these also reaches the systems below it.

    /// Goes on after a pause; starts a new cycle if it had stopped emitting.
    void Play(bool withChildren = true);
    /// Freezes it.
    void Pause(bool withChildren = true);
    /// Emits no more. The particles live out their time.
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    /// Runs it for that long at once, from a fresh start if `restart`, and leaves it paused.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);

    /// Whether it is emitting or has particles, and is not paused.
    bool IsPlaying() const { return !mPaused && (mEmitting || !mParticles.empty()); }
    bool IsPaused() const { return mPaused; }
    int GetParticleCount() const { return static_cast<int>(mParticles.size()); }
    /// Around all particles, in the world.
    Bounds GetBounds() const;

    /// The corners of one particle in the world, clockwise from the bottom left, in the plane of the two unit axes.
    std::array<Vertex, 4> GetQuad(int index, const Vec3& right, const Vec3& up) const;

    void ListFields(FieldVisitor& fields) override { mSettings.ListFields(fields); }

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age = 0;
        float lifetime = 0;
        float size = 0;
        float rotation = 0;
        float spin = 0;
    };

    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    template <class Function>
    void ForEachSystem(bool withChildren, Function function);
    void BeginEmitting();
    void Advance(float seconds);
    void Emit(float seconds);
    void AddParticle(float age);
    void Move(Particle& particle, float seconds) const;
    float GetSize(const Particle& particle) const;
    /// From the particles' space to the world.
    Mat4 GetSpace() const;

    ParticleSettings mSettings;
    std::vector<Particle> mParticles;
    /// Of their centres, in their own space.
    Bounds mCenters;
    float mLargestSize = 0;
    /// Seconds since emitting began, the delay included.
    double mTime = 0;
    /// The fraction of a particle that the rate has not yet produced.
    float mOwed = 0;
    bool mEmitting = false;
    bool mPaused = false;
};

} // namespace vantor::engine
