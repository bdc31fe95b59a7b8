#pragma once

#include "engine/world/SceneObject.h"

namespace vantor::engine {

/// Puts together trees of scene objects whose components hear nothing until all their fields are set. If it is
/// dropped before FinishInScene or FinishAsTemplates, what it made is destroyed.
class TreeBuilder {
public:
    TreeBuilder() = default;
    ~TreeBuilder();
    TreeBuilder(const TreeBuilder&) = delete;
    TreeBuilder& operator=(const TreeBuilder&) = delete;

    /// `parent` is null or was made by this builder.
    SceneObject& AddObject(std::string name, SceneObject* parent);
    static Component& AddComponent(SceneObject& object, const ClassInfo& type, bool enabled);

    const std::vector<Ref<SceneObject>>& GetRoots() const { return mRoots; }

    /// Call once the fields are set: sends OnAttach and OnFieldsSet.
    void Complete();

    /// Hands the trees over: to the scene, below `parent` if there is one, or as templates.
    void FinishInScene(Transform* parent = nullptr);
    void FinishAsTemplates();

private:
    void SetStage(SceneObject::Stage stage);

    std::vector<Ref<SceneObject>> mRoots;
};

} // namespace vantor::engine
