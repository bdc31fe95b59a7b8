/*
 * Turns JSON text into engine objects, kept by name so that later documents can refer to them.
 */
#include "support/Documents.h"

#include "engine/assets/BuiltInAssets.h"
#include "engine/world/ObjectReader.h"

namespace vantor::test {

engine::Object& Documents::Read(const std::string& name, std::string_view json) {
    const Json document = Json::Parse(json);
    engine::ObjectReader reader(document, name);
    // Registered before its fields are read, so a document can refer to itself. Built-in
    // references win over names, and an unknown name throws.
    Add(name, reader.GetObject());
    reader.ReadFields([&](std::string_view reference, const engine::ClassInfo& type) {
        engine::Object* builtin = engine::ResolveBuiltInReference(reference, type);
        return builtin ? builtin : mObjects.at(std::string(reference)).Get();
    });
    return reader.GetObject();
}

} // namespace vantor::test
