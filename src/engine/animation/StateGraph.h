#pragma once

#include "engine/animation/AnimationClip.h"

namespace vantor::engine {

/// The number by which scripts name a state or a parameter: the CRC-32 of its name, as a signed integer.
int HashAnimationName(std::string_view name);

/// The states of an animator controller and the ways between them, as authored. The members after each record's
/// blank line are worked out by Link.
struct StateGraph {
    struct Parameter {
        std::string name;
        int value = 0;

        int hash = 0;

        void ListFields(FieldVisitor& fields);
    };

    enum class Comparison { Equal, NotEqual, Greater, Less };

    struct Condition {
        std::string parameter;
        Comparison comparison = Comparison::Equal;
        int value = 0;

        std::size_t parameterIndex = 0;

        bool IsMetBy(int actual) const;
        void ListFields(FieldVisitor& fields);
    };

    /// Taken once its conditions hold and the state has played for `exitTime` passes.
    struct Transition {
        std::string to;
        /// Seconds of cross-fade.
        float duration = 0;
        float exitTime = 0;
        std::vector<Condition> conditions;

        std::size_t stateIndex = 0;

        void ListFields(FieldVisitor& fields);
    };

    struct State {
        std::string name;
        Ref<AnimationClip> clip;
        float speed = 1;
        std::vector<Transition> transitions;

        int hash = 0;

        void ListFields(FieldVisitor& fields);
    };

    /// A layer starts in its first state, and overrides the layers before it in the lanes of fields that its clips
    /// drive.
    struct Layer {
        std::vector<State> states;
        /// Tried first, from every state but the one that they lead to.
        std::vector<Transition> anyStateTransitions;

        void ListFields(FieldVisitor& fields);
    };

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;

    /// Throws Error for an empty layer, and for a name that leads nowhere.
    void Link();
};

} // namespace vantor::engine
