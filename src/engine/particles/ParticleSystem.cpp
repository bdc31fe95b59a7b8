/*
 * Simulates particles in one array and turns each into a quad on request. While a system plays,
 * OnUpdate calls Advance, which moves the particles, drops the dead, emits new ones and then
 * measures them for GetBounds. The public controls only change flags and particles, through
 * ForEachSystem, which also decides whether updates are wanted. Unless worldSpace is set,
 * positions stay in the emitter's space until GetBounds and GetQuad bring them into the world.
 */
#include "engine/particles/ParticleSystem.h"

#include "base/Random.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/render/BuiltIn.h"
#include "engine/world/SceneObject.h"
#include "engine/world/Time.h"

namespace vantor::engine {
namespace {

// Emit divides by the cycle, so it must not be zero.
constexpr float kShortestCycle = 0.01f;

float RandomIn(Vec2 range) {
    return Lerp(range.x, range.y, RandomFloat(0, 1));
}

/// Evenly spread over the directions that are within `degrees` of z.
Vec3 RandomDirection(float degrees) {
    // Equal steps in z cut a sphere into bands of equal area, so an even z spreads directions
    // evenly. For 180 degrees z runs from -1 to 1; for 0 it is 1.
    const float z = RandomIn({std::cos(degrees * kDegToRad), 1}), around = RandomFloat(0, 2 * kPi);
    return {Vec2(std::cos(around), std::sin(around)) * std::sqrt(std::max(1 - z * z, 0.0f)), z};
}

template <class T>
T SampleOverLife(const std::vector<T>& values, float life, const T& neutral) {
    if (values.empty())
        return neutral;
    // With the values 1, 3, 0 and a life of 0.75, this is 1.5: halfway from 3 to 0, so 1.5. At the
    // end of life the next index is held at the last value.
    const float at = Clamp01(life) * static_cast<float>(values.size() - 1);
    const auto index = static_cast<std::size_t>(at);
    return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], at - static_cast<float>(index));
}

/// Particles are squares, so an uneven scale is taken along x alone.
float ScaleOf(const Transform& transform) {
    return glm::length(Vec3(transform.GetLocalToWorld()[0]));
}

} // namespace

template <class Function>
void ParticleSystem::ForEachSystem(bool withChildren, Function function) {
    const auto apply = [&](ParticleSystem& system) {
        function(system);
        // Updates are asked for again after each change, so a system that was idle wakes up and a
        // paused one costs none.
        system.SetPhaseWanted(Phase::Update, system.IsPlaying());
    };
    withChildren ? GetSceneObject().ForEachComponent<ParticleSystem>(apply, Search::All) : apply(*this);
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        // Resuming the last particles of a finished effect must not set it off again.
        const bool resumes = system.mPaused && !system.mParticles.empty();
        if (!system.mEmitting && !resumes)
            system.BeginEmitting();
        system.mPaused = false;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    // An idle system is not marked as paused, and one that is paused stays so.
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.mPaused |= system.IsPlaying(); });
}

void ParticleSystem::Stop(bool withChildren) {
    // The pause ends as well, or frozen particles could not live out their time.
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.mEmitting = system.mPaused = false; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.mParticles.clear(); });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    constexpr float kStep = 1.0f / 30, kLongest = 3600;
    constexpr int kMostSteps = 300;
    seconds = Clamp(seconds, 0.0f, kLongest);
    // A long time gets coarser steps instead of more: 60 seconds become 300 steps of 0.2. Zero
    // seconds give no steps, so the loop never divides by zero.
    const int steps = std::min(CeilToInt(seconds / kStep), kMostSteps);
    ForEachSystem(withChildren, [&](ParticleSystem& system) {
        if (restart) {
            system.mParticles.clear();
            system.BeginEmitting();
        }
        for (int step = 0; step < steps; ++step)
            system.Advance(seconds / static_cast<float>(steps));
        system.mPaused = true;
    });
}

void ParticleSystem::OnAttach() {
    if (!GetComponent<ParticleRenderer>())
        GetSceneObject().AddComponent<ParticleRenderer>().SetSharedMaterial(
            &BuiltIn::GetMaterial(BuiltInShader::UnlitTransparent));
}

void ParticleSystem::OnEnable() {
    if (mSettings.playOnEnable)
        Play(false);
}

void ParticleSystem::OnDisable() {
    Stop(false);
    Clear(false);
}

void ParticleSystem::OnUpdate() {
    if (IsPlaying())
        Advance(Time::GetDeltaTime());
    // Advance may have removed the last particle of a finished effect.
    if (!IsPlaying())
        SetPhaseWanted(Phase::Update, false);
}

void ParticleSystem::BeginEmitting() {
    mEmitting = true;
    mTime = 0;
    mOwed = 0;
}

void ParticleSystem::Advance(float seconds) {
    // Written as a negation so that a lifetime that is not a number counts as dead too.
    const auto isDead = [](const Particle& particle) { return !(particle.age < particle.lifetime); };
    for (Particle& particle : mParticles)
        Move(particle, seconds);
    // Makes room under the limit before Emit counts. The second pass removes newcomers that have
    // already outlived their time within a long frame.
    std::erase_if(mParticles, isDead);
    if (mEmitting)
        Emit(seconds);
    std::erase_if(mParticles, isDead);

    Vec3 low = mParticles.empty() ? Vec3() : mParticles[0].position, high = low;
    mLargestSize = 0;
    for (const Particle& particle : mParticles) {
        low = glm::min(low, particle.position);
        high = glm::max(high, particle.position);
        mLargestSize = std::max(mLargestSize, std::abs(GetSize(particle)));
    }
    mCenters = Bounds::FromMinMax(low, high);
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
    // Uses the velocity from before the step, which is exact for constant gravity whatever the
    // step. From rest under -10, one second gives -5; two halves give -1.25 and -3.75, the same.
    particle.position += (particle.velocity + mSettings.gravity * (seconds / 2)) * seconds;
    particle.velocity += mSettings.gravity * seconds;
    particle.rotation += particle.spin * seconds;
    particle.age += seconds;
}

void ParticleSystem::Emit(float seconds) {
    const double cycle = std::max(mSettings.duration, kShortestCycle);
    // The frame covers the time from `from` up to `to`, both counted from the end of the delay.
    // During the delay `to` is not above zero and nothing is emitted.
    const double from = std::max(mTime - mSettings.startDelay, 0.0);
    mTime += seconds;
    const double now = mTime - mSettings.startDelay;
    const double to = mSettings.looping ? now : std::min(now, cycle);
    mEmitting = mSettings.looping || now < cycle;
    if (to <= from)
        return;

    const int limit = Clamp(mSettings.maxParticles, 0, ParticleSettings::kMostParticles);
    const auto add = [&](int count, double first, double last) {
        // May be negative if the limit was lowered, and then nothing is added.
        count = std::min(count, limit - GetParticleCount());
        // Births are spread up to `last`, and the age is what has passed since. Two particles
        // between 2.0 and 2.1 are born at 2.05 and 2.1, so at 2.1 they are 0.05 and 0 old.
        for (int i = 1; i <= count; ++i)
            AddParticle(static_cast<float>(now - (first + (last - first) * i / count)));
    };
    // `due` is the first moment of the burst that is not before `from`. With a cycle of 5, a burst
    // at 1 and `from` at 10.9, it is 11. One that falls exactly on `to` is left to the next frame.
    for (const ParticleBurst& burst : mSettings.bursts) {
        // A frame that spans several cycles sets a burst off once.
        const double due = burst.time + std::ceil((from - burst.time) / cycle) * cycle;
        if (burst.time < cycle && due < to)
            add(burst.count, due, due);
    }
    // Spread over the frame, so that a stream does not come in clumps at a low frame rate.
    mOwed += Clamp(static_cast<float>(mSettings.rate * (to - from)), 0.0f, static_cast<float>(limit));
    const int count = TruncateToInt(mOwed);
    // The whole particles are taken off even if the limit keeps them out, so a full system builds
    // up no backlog. At 0.16 a frame, the seventh frame reaches 1.12, emits one and keeps 0.12.
    mOwed -= static_cast<float>(count);
    add(count, from, to);
}

void ParticleSystem::AddParticle(float age) {
    Particle particle{.lifetime = RandomIn(mSettings.lifetime),
                      .size = RandomIn(mSettings.size),
                      .rotation = RandomIn(mSettings.rotation),
                      .spin = RandomIn(mSettings.spin)};
    if (mSettings.shape == EmitterShape::Sphere) {
        particle.velocity = RandomDirection(180);
        // The direction also gives the place, so particles fly straight outwards. The cube root
        // fills the volume evenly: an eighth of them lie within half the radius.
        particle.position = particle.velocity * mSettings.radius * std::cbrt(RandomFloat(0, 1));
    } else if (mSettings.shape == EmitterShape::Box) {
        particle.velocity = kForward;
        particle.position = mSettings.box * (Vec3(RandomFloat(0, 1), RandomFloat(0, 1), RandomFloat(0, 1)) - 0.5f);
    } else {
        particle.velocity = RandomDirection(mSettings.angle);
        // The square root fills the disc evenly: a quarter of them lie within half the radius.
        particle.position =
            AngleAxis(RandomFloat(0, 360), kForward) * kRight * mSettings.radius * std::sqrt(RandomFloat(0, 1));
    }
    particle.velocity *= RandomIn(mSettings.speed);
    if (mSettings.worldSpace) {
        particle.position = GetTransform().TransformPoint(particle.position);
        particle.velocity = TransformVector(GetTransform().GetLocalToWorld(), particle.velocity);
    }
    // Catches up from birth to the end of the frame. It comes after the change of space, because
    // gravity is in the particles' final space.
    Move(particle, age);
    mParticles.push_back(particle);
}

float ParticleSystem::GetSize(const Particle& particle) const {
    return particle.size * SampleOverLife(mSettings.sizeOverLife, particle.age / particle.lifetime, 1.0f);
}

Mat4 ParticleSystem::GetSpace() const {
    return mSettings.worldSpace ? Mat4() : GetTransform().GetLocalToWorld();
}

Bounds ParticleSystem::GetBounds() const {
    if (mParticles.empty())
        return {GetTransform().GetPosition(), {}};
    Bounds bounds = mCenters.Transformed(GetSpace());
    bounds.extents += mLargestSize * ScaleOf(GetTransform()) * std::sqrt(0.5f); // To the corner of a turned square.
    return bounds;
}

std::array<Vertex, 4> ParticleSystem::GetQuad(int index, const Vec3& right, const Vec3& up) const {
    const Particle& particle = mParticles.at(index);
    // For particles in world space GetSpace is the identity, yet the emitter's scale still applies
    // to their size below.
    const Vec3 center = TransformPoint(GetSpace(), particle.position);
    const float half = GetSize(particle) * ScaleOf(GetTransform()) / 2, angle = particle.rotation * kDegToRad;
    const float sine = std::sin(angle) * half, cosine = std::cos(angle) * half;
    const Vec3 x = right * cosine + up * sine, y = up * cosine - right * sine;
    const Color32 color =
        ToColor32(mSettings.color * SampleOverLife(mSettings.colorOverLife, particle.age / particle.lifetime, kWhite));
    return {{{center - x - y, {0, 0}, color},
             {center - x + y, {0, 1}, color},
             {center + x + y, {1, 1}, color},
             {center + x - y, {1, 0}, color}}};
}

} // namespace vantor::engine
