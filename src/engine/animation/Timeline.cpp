/*
 * Lists a timeline's tracks and clips for a field visitor, sorts the clips once they are set, and
 * works out when they end.
 */
#include "engine/animation/Timeline.h"

#include "engine/world/FieldVisitor.h"

namespace vantor::engine {

// An authored duration wins over the animation's length, and that over the sound's. A start of 2
// with an animation of 1.5 seconds ends at 3.5.
double Timeline::Clip::GetEnd() const {
    return start + (duration > 0 ? duration : animation ? animation->GetLength() : sound ? sound->GetLength() : 0);
}

void Timeline::Clip::ListFields(FieldVisitor& fields) {
    fields("start", start);
    fields("duration", duration);
    fields("animation", animation);
    fields("sound", sound);
}

void Timeline::Track::ListFields(FieldVisitor& fields) {
    fields("name", name);
    fields("kind", kind);
    fields("clips", clips);
}

double Timeline::GetDuration() const {
    if (mDuration > 0)
        return mDuration;
    double end = 0;
    // The clip that starts last need not end last: 0 to 5 and 1 to 2 give 5.
    for (const Track& track : mTracks)
        for (const Clip& clip : track.clips)
            end = std::max(end, clip.GetEnd());
    return end;
}

void Timeline::ListFields(FieldVisitor& fields) {
    fields("duration", mDuration);
    fields("tracks", mTracks);
}

void Timeline::OnFieldsSet() {
    // Stable, so clips with equal starts keep their authored order.
    for (Track& track : mTracks)
        std::stable_sort(track.clips.begin(), track.clips.end(),
                         [](const Clip& a, const Clip& b) { return a.start < b.start; });
}

} // namespace vantor::engine
