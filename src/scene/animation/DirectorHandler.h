#pragma once

#include "engine/animation/TimelineDirector.h"

namespace vantor {

struct DirectorInfo {
    engine::Ref<engine::TimelineDirector> director;
    float startTime = 0;
    /// It never ends by itself.
    bool isLoop = false;

    void ListFields(engine::FieldVisitor& fields);
};

/// Runs a cut-scene made of several directors in turn, and reports the end of each to a script. An end is seen
/// only in a director that holds there. Until the handler has started, its list counts as empty for playing.
class DirectorHandler final : public engine::Component {
public:
    using DirectorCallback = std::function<void(int index)>;

    /// Resets the entry that is playing. Beyond the list, nothing plays after that.
    void PlayDirector(int index);
    void StopDirector();
    /// Rewinds the director and deactivates its object.
    void ResetDirectorBy(int index);
    void ResetAllDirector();
    void SetCurrentSpeed(float scale);

    /// Replaces the callback. If it stops the handler or plays an entry, that stands in place of the next entry.
    void AddPlayEndCallback(DirectorCallback callback) { mCallback = std::move(callback); }

    void AttachToDirector(int index, std::string_view trackName, engine::Transform* transform);
    void AttachToAllDirector(std::string_view trackName, engine::Transform* transform);

    bool IsPlayEnd(int index) const { return index == mCount - 1; }
    int GetCGCount() const { return static_cast<int>(mList.size()); }

    void ListFields(engine::FieldVisitor& fields) override;

    bool isPlayOnStart = false;

private:
    void OnStart() override;
    void OnUpdate() override;

    /// Null, with a warning, if there is no such entry or it has no director.
    engine::TimelineDirector* FindDirector(int index) const;

    std::vector<DirectorInfo> mList;
    int mCount = 0;
    /// The entry that is playing.
    std::optional<int> mCurrent;
    /// The one that was played last.
    engine::Ref<engine::TimelineDirector> mDirector;
    /// Counts the requests to play or stop, to tell whether a callback made one.
    unsigned mRequests = 0;
    DirectorCallback mCallback;
};

} // namespace vantor
