#include "engine/assets/BuiltInAssets.h"

#include "engine/canvas/text/Font.h"
#include "engine/render/BuiltIn.h"
#include "engine/render/Material.h"

#include <initializer_list>

namespace vantor::engine {
namespace {

/// Gives one family's asset by name, or null. It makes the asset on first use and keeps it, hidden.
using Family = Object* (*)(std::string_view name);

const std::initializer_list<Family> kFamilies = {
    // Meshes, shaders, materials and textures
    [](std::string_view name) { return BuiltIn::Find(name, ClassOf<Object>()); },
    [](std::string_view name) { return BuiltIn::Find(name, ClassOf<Material>()); },

    // Fonts
    [](std::string_view name) -> Object* { return name == "Font" ? Font::GetSystem() : nullptr; },
};

} // namespace

Object* FindBuiltInAsset(std::string_view name, const ClassInfo& type) {
    for (const Family find : kFamilies)
        if (Object* asset = find(name); asset && type.accepts(*asset))
            return asset;
    return nullptr;
}

} // namespace vantor::engine
