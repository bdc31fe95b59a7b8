#pragma once

#include "engine/animation/TimelineDirector.h"

namespace vantor {

/// A cut-scene in two stages: the first director plays once, and then hands over to the second.
class CGDirector final : public engine::Component {
public:
    /// From the beginning, or only the second stage once the first has ended.
    void PlayCG();
    /// From the beginning in either case.
    void ReplayCG();
    void StopCG();

    void ListFields(engine::FieldVisitor& fields) override;

private:
    void OnUpdate() override;

    void PlayFirstStage();

    engine::Ref<engine::TimelineDirector> mCurrent;
    engine::Ref<engine::TimelineDirector> mNext;
    bool mIsCurrStop = false;
};

} // namespace vantor
