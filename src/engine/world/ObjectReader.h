#pragma once

#include "engine/world/JsonFieldReader.h"
#include "engine/world/TreeBuilder.h"

namespace vantor::engine {

/// Makes an asset or an object template from a JSON document, in two steps, so that documents may refer to one
/// another in any order: first the objects are made, then their fields are read. Both steps throw Error for bad
/// content, and what was made is destroyed with the reader unless ReadFields succeeded.
///
/// The document names its class under "type". One of type "SceneObject" is a tree:
///
///     {"name": "sign", "active": true, "layer": 0, "tag": "", "position": [0, 1, 0], "rotation": [0, 90, 0],
///      "scale": [1, 1, 1], "components": [{"type": "Billboard", "enabled": true, ...}], "children": [...]}
///
/// A reference "#path/to/child" names an object of the same tree, or its first component of the wanted class;
/// "#" alone is the root. All other references go to the resolver.
class ObjectReader {
public:
    /// The document must outlive the reader. The object takes `name`.
    ObjectReader(const Json& document, std::string name);
    ~ObjectReader();
    ObjectReader(const ObjectReader&) = delete;
    ObjectReader& operator=(const ObjectReader&) = delete;

    Object& GetObject() const { return *mObject; }
    /// Between the two steps: tells what ReadFields will ask its resolver for, so that it can be loaded first.
    void ListReferences(const std::function<void(std::string_view)>& found) const;
    void ReadFields(const ReferenceResolver& assets);

    /// Builds a scene document, {"objects": [tree, ...]}, and leaves it in `builder`, ready to finish. A reference
    /// "#root/path" starts with the name of a root.
    static void ReadScene(const Json& document, const ReferenceResolver& assets, TreeBuilder& builder);

private:
    using Sources = std::vector<std::pair<Ref<Object>, const Json*>>;

    void ReadSources(const ReferenceResolver& assets) const;
    static SceneObject& MakeTree(const Json& json, SceneObject* parent, TreeBuilder& builder, Sources& sources);
    static void ReadAll(const Sources& sources, const ReferenceResolver& assets,
                        const std::function<Transform*(std::string_view)>& findInTree);

    TreeBuilder mBuilder;
    Sources mSources;
    Ref<Object> mObject;
    bool mComplete = false;
};

} // namespace vantor::engine
