#pragma once

#include "engine/world/Transform.h"

#include <optional>
#include <span>
#include <vector>

namespace vantor::engine {

/// One bit for each of the 32 layers.
using LayerMask = std::uint32_t;
inline constexpr int kLayerCount = 32;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

/// Empty for a number that is no layer.
constexpr LayerMask MaskOf(int layer) {
    return layer >= 0 && layer < kLayerCount ? LayerMask{1} << layer : 0;
}

/// Which objects a search counts: those active in the hierarchy, or all.
enum class Search { Active, All };

/// A thing in the world: a transform and the components on it. Destroying it destroys them and its children (see
/// docs/architecture.md, "Who owns what").
///
/// A *template* is one that stands outside the scene, to be instantiated: it is never active in the hierarchy,
/// so its components never run.
class SceneObject final : public Object {
public:
    /// A new active object at its parent's origin.
    static SceneObject& Create(std::string name, Transform* parent = nullptr);

    /// An active object by its name, or by that and a path below it. Walks every object: not for every frame.
    static SceneObject* Find(std::string_view path);
    static SceneObject* FindWithTag(std::string_view tag);

    /// Adding a class derived from Transform replaces this one: references follow, plain pointers do not.
    Transform& GetTransform() const { return *mTransform; }

    bool IsActive() const { return mActive; }
    bool IsActiveInHierarchy() const { return mActiveInHierarchy; }
    void SetActive(bool active);
    bool IsTemplate() const { return mStage == Stage::Template; }

    int GetLayer() const { return mLayer; }
    /// Throws Error outside 0..31.
    void SetLayer(int layer);
    const std::string& GetTag() const { return mTag; }
    void SetTag(std::string tag) { mTag = std::move(tag); }

    /// The content's promise that the object never moves.
    bool IsStatic() const { return mStatic; }
    void SetStatic(bool isStatic) { mStatic = isStatic; }

    /// Spares this object, while it is a root, when another scene is loaded.
    void KeepAcrossScenes() { mKeptAcrossScenes = true; }
    bool IsKeptAcrossScenes() const { return mKeptAcrossScenes || IsHidden(); }

    /// Throws Error for a class that is no component or cannot be made, and on an object being destroyed.
    Component& AddComponent(const ClassInfo& type);
    template <std::derived_from<Component> T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(ClassOf<T>()));
    }
    template <class T>
    T& GetOrAddComponent() {
        T* found = GetComponent<T>();
        return found ? *found : AddComponent<T>();
    }

    /// In the order they were added, the transform first. Do not call out while walking it.
    std::span<Component* const> GetComponents() const { return mComponents; }

    // In the searches below, T may be a base class or an interface.
    Component* GetComponent(const ClassInfo& type) const;
    template <class T>
    T* GetComponent() const {
        for (Component* component : mComponents)
            if (T* found = Cast<T>(component))
                return found;
        return nullptr;
    }

    /// The first on this object or below it, depth first.
    template <class T>
    T* GetComponentInChildren(Search search = Search::Active) const {
        if (!Counts(search))
            return nullptr;
        if (T* found = GetComponent<T>())
            return found;
        for (const Transform* child : mTransform->GetChildren())
            if (T* found = child->GetSceneObject().GetComponentInChildren<T>(search))
                return found;
        return nullptr;
    }

    /// The nearest on this object or above it.
    template <class T>
    T* GetComponentInParent(Search search = Search::Active) const {
        for (const Transform* at = mTransform; at; at = at->GetParent())
            if (T* found = at->GetSceneObject().Counts(search) ? at->GetComponent<T>() : nullptr)
                return found;
        return nullptr;
    }

    /// Calls `function` for each T on this object or, given a search, also below it, depth first. The function may
    /// change anything: a component destroyed meanwhile is skipped, and one added is not visited.
    template <class T, class Function>
    void ForEachComponent(Function&& function, std::optional<Search> below = std::nullopt) const {
        const Snapshot snapshot(*this, &Is<T>, below);
        for (std::size_t i = 0; i < snapshot.GetCount(); ++i)
            if (T* component = Cast<T>(snapshot.Get(i)))
                function(*component);
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::Active) const {
        std::vector<Ref<T>> found;
        ForEachComponent<T>([&](T& component) { found.emplace_back(component); }, search);
        return found;
    }

    void ListFields(FieldVisitor& fields) override;
    void OnFieldsSet() override;

private:
    friend class Component;
    friend class Transform;
    friend class TreeBuilder;

    enum class Stage : std::uint8_t { Building, Template, InScene };

    /// Handles of matching components, held on a stack shared by all snapshots so that taking one does not allocate.
    class Snapshot {
    public:
        Snapshot(const SceneObject& object, bool (*accepts)(const Object&), std::optional<Search> below);
        ~Snapshot();
        Snapshot(const Snapshot&) = delete;
        Snapshot& operator=(const Snapshot&) = delete;

        std::size_t GetCount() const { return mCount; }
        Object* Get(std::size_t index) const;

    private:
        std::size_t mFirst;
        std::size_t mCount;
    };

    SceneObject() = default;
    static SceneObject& Make(std::string name, Stage stage);

    void TearDown() override;

    bool Counts(Search search) const { return search == Search::All || mActiveInHierarchy; }
    /// Adds the component without telling it.
    Component& Attach(const ClassInfo& type);
    Component& ReplaceTransform(std::unique_ptr<Object> replacement, const ClassInfo& type);
    /// Works out which objects of the subtree are active, and then tells their components.
    void SyncActive();
    bool UpdateActiveFlags();
    void Notify(void (Component::*notification)(), std::optional<Search> below = std::nullopt) const;

    Transform* mTransform = nullptr;
    std::vector<Component*> mComponents;
    std::string mTag;
    int mLayer = 0;
    Stage mStage = Stage::Building;
    bool mActive = true;
    bool mActiveInHierarchy = false;
    bool mStatic = false;
    bool mKeptAcrossScenes = false;
    bool mTransformWatched = false;
};

template <class T>
T* Component::GetComponent() const {
    return mSceneObject->GetComponent<T>();
}

} // namespace vantor::engine
