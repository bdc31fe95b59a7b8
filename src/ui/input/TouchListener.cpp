/*
 * Tells single clicks from double clicks by delaying the single one under a name by which it can
 * be cancelled.
 */
#include "ui/input/TouchListener.h"

#include "engine/world/FieldVisitor.h"
#include "engine/world/Time.h"

namespace vantor {
namespace {

constexpr std::string_view kDelayedClick = "InvokeClick";

} // namespace

void TouchListener::ListFields(engine::FieldVisitor& fields) {
    fields("touchEnable", touchEnable);
}

void TouchListener::Click(const EventVoidDelegate& onDoubleClick, float interval, EventVoidDelegate single) {
    if (!touchEnable)
        return;
    if (!onDoubleClick) {
        CallIfSet(single);
    } else if (mLastClickTime && !engine::Time::HasReached(*mLastClickTime + interval)) {
        // Forgetting the time makes a third click start a new pair; cancelling keeps the first
        // click's delayed call from following the double click.
        mLastClickTime.reset();
        CancelCalls(kDelayedClick);
        CallIfSet(onDoubleClick);
    } else {
        mLastClickTime = engine::Time::GetTime();
        if (single)
            CallAfter(kDelayedClick, interval, std::move(single));
    }
}

} // namespace vantor
