#include "scene/animation/AnimEventListener.h"

#include "base/Log.h"
#include "base/StringMap.h"
#include "binding/Stack.h"
#include "engine/animation/Animator.h"
#include "engine/world/SceneObject.h"

namespace vantor {
namespace {

constexpr std::string_view kFunction = "OnAnimEvent";

/// Ends each key. A hash of the argument would let two arguments, or two listeners of one clip, meet in one key.
std::uint64_t gLastSerial = 0;

std::string FormatTime(float time) {
    return fmt::format("{:.7g}", time + 0.0f);
}

} // namespace

AnimEventListener* AnimEventListener::Get(engine::SceneObject* object) {
    return object ? &object->GetOrAddComponent<AnimEventListener>() : nullptr;
}

bool AnimEventListener::AddEvent1(const std::string& clipName, float time, VoidDelegate callback) {
    AnimEvent* entry = FindOrAddEntry(clipName, time, {});
    if (entry && callback)
        entry->voidEvent.push_back(std::move(callback));
    return entry != nullptr;
}

bool AnimEventListener::AddEvent2(const std::string& clipName, float time, ObjectDelegate callback,
                                  const binding::LuaRef& arg0) {
    AnimEvent* entry = FindOrAddEntry(clipName, time, arg0);
    if (entry && callback)
        entry->objectEvent.push_back(std::move(callback));
    return entry != nullptr;
}

engine::AnimationClip* AnimEventListener::FindClip(const std::string& clipName) const {
    const auto* animator = GetComponent<engine::Animator>();
    if (!animator)
        return nullptr;
    engine::AnimationClip* clip = animator->GetController() ? animator->GetController()->FindClip(clipName) : nullptr;
    if (!clip)
        Log::Warning("not found animation clip #{}# on #{}#", clipName, GetName());
    return clip;
}

AnimEventListener::AnimEvent* AnimEventListener::FindOrAddEntry(const std::string& clipName, float time,
                                                                const binding::LuaRef& arg0) {
    engine::AnimationClip* clip = FindClip(clipName);
    if (!clip)
        return nullptr;

    const std::string timeText = FormatTime(time);
    const auto isEmpty = [&](const binding::LuaRef& value) { return !value || value == mEmptyArg; };
    auto entry = std::find_if(mEventsMap.begin(), mEventsMap.end(), [&](const auto& keyed) {
        const AnimEvent& known = keyed.second;
        return known.animName == clipName && known.time == timeText &&
               (isEmpty(arg0) ? isEmpty(known.arg0) : arg0 == known.arg0);
    });
    if (entry == mEventsMap.end())
        entry = mEventsMap
                    .emplace(fmt::format("{}_{}_{}", clipName, timeText, ++gLastSerial),
                             AnimEvent{clipName, timeText, arg0})
                    .first;

    // A known entry may have lost its event since: to another listener's RemoveEvent, or with the controller.
    const std::string& key = entry->first;
    if (engine::AnimationClip* old = std::exchange(entry->second.clip, clip).Get(); old && old != clip)
        old->RemoveEvents(kFunction, key);
    const auto isOurs = [&](const engine::AnimationEvent& event) { return event.stringParameter == key; };
    if (std::none_of(clip->GetEvents().begin(), clip->GetEvents().end(), isOurs))
        clip->AddEvent({time, std::string(kFunction), key});
    return &entry->second;
}

void AnimEventListener::RemoveEntries(const std::function<bool(const AnimEvent&)>& matches) {
    std::erase_if(mEventsMap, [&](const auto& keyed) {
        const bool goes = matches(keyed.second);
        if (goes && keyed.second.clip)
            keyed.second.clip->RemoveEvents(kFunction, keyed.first);
        return goes;
    });
}

void AnimEventListener::RemoveEvent(const std::string& clipName) {
    if (!GetComponent<engine::Animator>())
        return;
    RemoveEntries([&](const AnimEvent& entry) { return entry.animName == clipName; });
    if (engine::AnimationClip* clip = FindClip(clipName))
        clip->ClearEvents();
}

void AnimEventListener::RemoveEvent(const std::string& clipName, float time) {
    const std::string timeText = FormatTime(time);
    RemoveEntries([&](const AnimEvent& entry) { return entry.animName == clipName && entry.time == timeText; });
}

void AnimEventListener::OnDestroy() {
    RemoveEntries([](const AnimEvent&) { return true; });
}

void AnimEventListener::ReceiveAnimationEvent(const engine::AnimationEvent& event) {
    if (event.function == kFunction)
        OnAnimEvent(event);
}

void AnimEventListener::OnAnimEvent(const engine::AnimationEvent& event) {
    const AnimEvent* found = FindValue(mEventsMap, event.stringParameter);
    if (!found)
        return;
    const AnimEvent entry = *found;
    for (const ObjectDelegate& callback : entry.objectEvent)
        callback(entry.arg0);
    if (entry.objectEvent.empty())
        for (const VoidDelegate& callback : entry.voidEvent)
            callback();
}

void AnimEventListener::Print() const {
    for (const auto& [key, entry] : mEventsMap)
        Log::Info("eventName:{}", key);
}

const binding::LuaRef& AnimEventListener::GetEmptyArg(lua_State* lua) {
    if (!mEmptyArg) {
        const binding::StackGuard stack(lua);
        lua_newtable(lua);
        mEmptyArg = binding::LuaRef(lua, -1);
        lua_pop(lua, 1);
    }
    return mEmptyArg;
}

} // namespace vantor
