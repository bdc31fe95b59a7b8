#pragma once

#include "engine/animation/StateGraph.h"

namespace vantor::engine {

/// What an animator plays: a graph of states, each with a clip.
///
///     {"type": "AnimatorController", "layers": [{"states": [{"name": "idle", "clip": "idle"}]}]}
class AnimatorController : public Asset {
public:
    /// Null for an override whose base is gone. It lasts as long as the controller that holds it.
    virtual const StateGraph* GetGraph() const { return &mGraph; }
    /// The clip that a state of the graph plays; null if it has none.
    virtual AnimationClip* GetClipOf(const StateGraph::State& state) const { return state.clip.Get(); }

    /// The first clip of exactly that name that any state plays, or null.
    AnimationClip* FindClip(std::string_view name) const;

    void ListFields(FieldVisitor& fields) override;
    void OnFieldsSet() override { mGraph.Link(); }

private:
    StateGraph mGraph;
};

} // namespace vantor::engine
