#pragma once

namespace vantor::engine {

/// The frame clock. It stands still within a frame; all times are seconds.
class Time {
public:
    static constexpr float kFixedStep = 0.02f;

    /// Since the first frame, slowed or hastened by the time scale.
    static double GetTime() { return sTime; }
    /// Length of this frame; the fixed step while one runs.
    static float GetDeltaTime() { return sInFixedStep ? kFixedStep : sDeltaTime; }

    static double GetUnscaledTime() { return sUnscaledTime; }
    static float GetUnscaledDeltaTime() { return sUnscaledDeltaTime; }

    /// 1 during the first frame.
    static int GetFrameCount() { return sFrameCount; }

    static float GetTimeScale() { return sTimeScale; }
    /// Kept within 0..100.
    static void SetTimeScale(float scale);

    /// Whether GetTime has reached `time`, allowing for the rounding of summed frame lengths.
    static bool HasReached(double time) { return sTime + 1e-6 >= time; }

    /// The machine's monotonic clock. Unlike the rest it ignores a stepped clock, and any thread may read it.
    static double GetRealTime();

private:
    friend class World;

    static void BeginFrame(float seconds);

    static inline double sTime = 0;
    static inline double sUnscaledTime = 0;
    static inline float sDeltaTime = 0;
    static inline float sUnscaledDeltaTime = 0;
    static inline float sTimeScale = 1;
    static inline int sFrameCount = 0;
    static inline bool sInFixedStep = false;
};

} // namespace vantor::engine
