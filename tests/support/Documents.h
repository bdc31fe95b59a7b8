#pragma once

#include "base/StringMap.h"
#include "engine/world/Instantiate.h"
#include "engine/world/SceneObject.h"

namespace vantor::test {

/// Makes assets and objects from JSON text, as a bundle would. A document may name those added before it.
class Documents {
public:
    /// Throws Error for bad content.
    template <class T = engine::Object>
    T& Add(const std::string& name, std::string_view json) {
        return dynamic_cast<T&>(Read(name, json));
    }
    /// Lets later documents name an asset that was made by hand.
    void Add(const std::string& name, engine::Object& asset) { mObjects[name] = asset; }

    /// Reads an object template and puts a copy into the scene.
    engine::SceneObject& Spawn(std::string_view json) {
        return engine::Instantiate(Add<engine::SceneObject>("object", json));
    }

private:
    engine::Object& Read(const std::string& name, std::string_view json);

    NameMap<engine::Ref<engine::Object>> mObjects;
};

} // namespace vantor::test
