/*
 * Searches a controller's states for a clip by name, and lists the graph's parameters and layers
 * for a field visitor.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/world/FieldVisitor.h"

namespace vantor::engine {

// GetGraph and GetClipOf are virtual, so on an override controller this finds the exchanged clips.
AnimationClip* AnimatorController::FindClip(std::string_view name) const {
    if (const StateGraph* graph = GetGraph())
        for (const StateGraph::Layer& layer : graph->layers)
            for (const StateGraph::State& state : layer.states)
                if (AnimationClip* clip = GetClipOf(state); clip && clip->GetName() == name)
                    return clip;
    return nullptr;
}

void AnimatorController::ListFields(FieldVisitor& fields) {
    fields("parameters", mGraph.parameters);
    fields("layers", mGraph.layers);
}

} // namespace vantor::engine
