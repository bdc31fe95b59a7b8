#pragma once

#include "binding/LuaRef.h"
#include "engine/animation/AnimationClip.h"
#include "engine/world/Component.h"

#include <map>

namespace vantor {

/// Calls scripts back at chosen moments of the clips that its object's animator plays.
///
/// The events go onto the clips, which other animators share. Each has a key of its own, so a listener only answers
/// to those it added, and it takes them off again when it forgets them.
class AnimEventListener final : public engine::Component, public engine::AnimationEventReceiver {
public:
    using VoidDelegate = std::function<void()>;
    using ObjectDelegate = std::function<void(const binding::LuaRef& arg0)>;

    /// The object's listener, added if it is missing; null for no object.
    static AnimEventListener* Get(engine::SceneObject* object);

    /// Callbacks with the same clip, time and argument share one event and are called in the order they were added,
    /// except that those of AddEvent2 silence those of AddEvent1. False if the animator has no such clip.
    bool AddEvent1(const std::string& clipName, float time, VoidDelegate callback);
    bool AddEvent2(const std::string& clipName, float time, ObjectDelegate callback, const binding::LuaRef& arg0);

    /// Also strips the clip of all other events, whoever added or authored them.
    void RemoveEvent(const std::string& clipName);
    void RemoveEvent(const std::string& clipName, float time);

    void OnAnimEvent(const engine::AnimationEvent& event);
    void Print() const;

    /// A value that counts as no argument.
    const binding::LuaRef& GetEmptyArg(lua_State* lua);

private:
    struct AnimEvent {
        std::string animName;
        /// As it is written in the key.
        std::string time;
        binding::LuaRef arg0;
        engine::Ref<engine::AnimationClip> clip;
        std::vector<ObjectDelegate> objectEvent;
        std::vector<VoidDelegate> voidEvent;
    };

    void OnDestroy() override;
    void ReceiveAnimationEvent(const engine::AnimationEvent& event) override;

    /// Null, with a warning, if the animator has no controller or no such clip; silently if there is no animator.
    engine::AnimationClip* FindClip(const std::string& clipName) const;
    AnimEvent* FindOrAddEntry(const std::string& clipName, float time, const binding::LuaRef& arg0);
    void RemoveEntries(const std::function<bool(const AnimEvent&)>& matches);

    binding::LuaRef mEmptyArg;
    std::map<std::string, AnimEvent> mEventsMap;
};

} // namespace vantor
