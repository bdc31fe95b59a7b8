/*
 * Builds objects from a JSON document in two passes. MakeTree, or the constructor for an asset,
 * makes the objects and notes in a list which JSON each one came from; ReadAll then walks that
 * list and sets the fields. Because the objects of the document exist before the first field is
 * read, a reference may point forward in the tree. ReadScene runs both passes in one call, while a
 * reader object leaves room between them for loading what ListReferences reports.
 */
#include "engine/world/ObjectReader.h"

#include "base/Error.h"
#include "engine/world/StoredTypes.h"

namespace vantor::engine {
namespace {

const std::string& TypeNameOf(const Json& json) {
    const Json* type = json.Find("type");
    if (!type || !type->GetIf<std::string>())
        throw Error("expected an object that names its \"type\"");
    return type->AsString();
}

std::span<const Json> ItemsOf(const Json& json, std::string_view name) {
    const Json* list = json.Find(name);
    return list ? std::span<const Json>(list->AsArray()) : std::span<const Json>();
}

} // namespace

ObjectReader::ObjectReader(const Json& document, std::string name) {
    if (TypeNameOf(document) == "SceneObject") {
        mObject = MakeTree(document, nullptr, mBuilder, mSources);
    } else {
        const ClassInfo& type = StoredTypes::Get().Find(TypeNameOf(document));
        std::unique_ptr<Object> asset = type.make();
        // Tested before Adopt, so that a component made here is freed by the unique_ptr and never
        // enters the table.
        if (!dynamic_cast<Asset*>(asset.get()))
            throw Error("a {} can only stand among the components of a SceneObject", type.name);
        mObject = detail::Adopt(std::move(asset), type);
        mSources.emplace_back(mObject, &document);
    }
    // Replaces the name that MakeTree took from the document.
    mObject->SetName(std::move(name));
}

ObjectReader::~ObjectReader() {
    if (!mComplete)
        DestroyNow(mObject);
}

void ObjectReader::ReadSources(const ReferenceResolver& assets) const {
    const SceneObject* root = Cast<SceneObject>(mObject.Get());
    ReadAll(mSources, assets, [&](std::string_view path) { return root ? root->GetTransform().Find(path) : nullptr; });
}

// A trial run of the field pass: plain fields are written and outside references come out null,
// until ReadFields writes them again. A bad "#" path already throws here, and a reference used
// twice is reported twice.
void ObjectReader::ListReferences(const std::function<void(std::string_view)>& found) const {
    ReadSources([&](std::string_view reference, const ClassInfo&) {
        found(reference);
        return nullptr;
    });
}

void ObjectReader::ReadFields(const ReferenceResolver& assets) {
    ReadSources(assets);
    if (Is<SceneObject>(*mObject)) {
        mBuilder.Complete();
        mBuilder.FinishAsTemplates();
    } else {
        mObject->OnFieldsSet();
    }
    mComplete = true;
}

void ObjectReader::ReadScene(const Json& document, const ReferenceResolver& assets, TreeBuilder& builder) {
    if (!document.Find("objects"))
        throw Error("a scene lists its roots under \"objects\"");
    Sources sources;
    for (const Json& tree : ItemsOf(document, "objects"))
        MakeTree(tree, nullptr, builder, sources);
    ReadAll(sources, assets, [&](std::string_view path) -> Transform* {
        // "lamp/arm/bulb" splits into the root "lamp" and the path "arm/bulb". The first root of
        // that name decides, even if the path is missing below it.
        const std::size_t slash = path.find('/');
        for (const Ref<SceneObject>& root : builder.GetRoots())
            if (root->GetName() == path.substr(0, slash))
                return root->GetTransform().Find(slash == std::string_view::npos ? "" : path.substr(slash + 1));
        return nullptr;
    });
    builder.Complete();
}

SceneObject& ObjectReader::MakeTree(const Json& json, SceneObject* parent, TreeBuilder& builder, Sources& sources) {
    const Json* name = json.Find("name");
    SceneObject& object = builder.AddObject(name ? name->AsString() : "", parent);
    sources.emplace_back(object, &json);
    // The transform's fields stand in the same JSON object as the scene object's, so that JSON is
    // listed twice.
    sources.emplace_back(object.GetTransform(), &json);
    for (const Json& component : ItemsOf(json, "components")) {
        const Json* enabled = component.Find("enabled");
        const ClassInfo& type = StoredTypes::Get().Find(TypeNameOf(component));
        sources.emplace_back(TreeBuilder::AddComponent(object, type, !enabled || enabled->AsBool()), &component);
    }
    for (const Json& child : ItemsOf(json, "children"))
        MakeTree(child, &object, builder, sources);
    return object;
}

void ObjectReader::ReadAll(const Sources& sources, const ReferenceResolver& assets,
                           const std::function<Transform*(std::string_view)>& findInTree) {
    const ReferenceResolver resolver = [&](std::string_view reference, const ClassInfo& type) -> Object* {
        if (!reference.starts_with('#'))
            return assets ? assets(reference, type) : nullptr;
        const Transform* found = findInTree(reference.substr(1));
        // The scene object itself is tried before its components. A path that leads nowhere, or to
        // an object with neither, ends in the Error.
        if (found && type.accepts(found->GetSceneObject()))
            return &found->GetSceneObject();
        if (Component* component = found ? found->GetSceneObject().GetComponent(type) : nullptr)
            return component;
        throw Error("there is no {} at \"{}\"", type.name, reference);
    };
    for (const auto& [object, json] : sources)
        JsonFieldReader::Read(*object, *json, resolver);
}

} // namespace vantor::engine
