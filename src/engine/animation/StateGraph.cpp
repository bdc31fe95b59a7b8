/*
 * Describes a state graph to field visitors and makes it ready to play. The names in transitions
 * and conditions are what is authored; Link turns them into indices and hashes, and has to run
 * after the fields are set and before the indices are used.
 */
#include "engine/animation/StateGraph.h"

#include "base/Error.h"
#include "engine/world/FieldVisitor.h"

#include <zlib.h>

namespace vantor::engine {
namespace {

// The first entry wins if a name occurs twice.
template <class Named>
std::size_t IndexOf(const std::vector<Named>& list, const std::string& name, std::string_view kind) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name)
            return i;
    throw Error("a transition names the unknown {} \"{}\"", kind, name);
}

} // namespace

int HashAnimationName(std::string_view name) {
    // The cast keeps the 32 bits, so the upper half of the CRCs comes out negative: 0xFFFFFFFF
    // becomes -1.
    return static_cast<int>(crc32_z(0, reinterpret_cast<const Bytef*>(name.data()), name.size()));
}

void StateGraph::Parameter::ListFields(FieldVisitor& fields) {
    fields("name", name);
    fields("value", value);
}

bool StateGraph::Condition::IsMetBy(int actual) const {
    switch (comparison) {
    case Comparison::Equal: return actual == value;
    case Comparison::NotEqual: return actual != value;
    case Comparison::Greater: return actual > value;
    case Comparison::Less: return actual < value;
    }
    // Reached only by a number outside the enum, which counts as not met.
    return false;
}

void StateGraph::Condition::ListFields(FieldVisitor& fields) {
    fields("parameter", parameter);
    fields("comparison", comparison);
    fields("value", value);
}

void StateGraph::Transition::ListFields(FieldVisitor& fields) {
    fields("to", to);
    fields("duration", duration);
    fields("exitTime", exitTime);
    fields("conditions", conditions);
}

void StateGraph::State::ListFields(FieldVisitor& fields) {
    fields("name", name);
    fields("clip", clip);
    fields("speed", speed);
    fields("transitions", transitions);
}

void StateGraph::Layer::ListFields(FieldVisitor& fields) {
    fields("states", states);
    fields("anyStateTransitions", anyStateTransitions);
}

void StateGraph::Link() {
    for (Parameter& parameter : parameters)
        parameter.hash = HashAnimationName(parameter.name);

    for (Layer& layer : layers) {
        // A LayerPlayer starts in state 0 without checking that it exists.
        if (layer.states.empty())
            throw Error("a layer has no states");
        const auto link = [&](std::vector<Transition>& transitions) {
            for (Transition& transition : transitions) {
                // Target states are sought in the same layer only, whereas the parameters are
                // shared by all layers.
                transition.stateIndex = IndexOf(layer.states, transition.to, "state");
                for (Condition& condition : transition.conditions)
                    condition.parameterIndex = IndexOf(parameters, condition.parameter, "parameter");
            }
        };
        link(layer.anyStateTransitions);
        for (State& state : layer.states) {
            state.hash = HashAnimationName(state.name);
            link(state.transitions);
        }
    }
}

} // namespace vantor::engine
