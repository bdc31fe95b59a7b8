#pragma once

#include "engine/world/SceneObject.h"

namespace vantor::Skarn {

/// Two hidden transforms for authoring tools to work out placements with. Whoever uses one sets all that it reads.
class Helper {
public:
    static engine::Transform& GetHelperTransform() { return GetOrMake(sHelperTransform); }
    static engine::Transform& GetHelperTransform2() { return GetOrMake(sHelperTransform2); }

private:
    static engine::Transform& GetOrMake(engine::Ref<engine::Transform>& transform) {
        if (!transform) {
            transform = engine::SceneObject::Create("Helper").GetTransform();
            transform->GetSceneObject().SetHidden(true);
        }
        return *transform;
    }

    static inline engine::Ref<engine::Transform> sHelperTransform;
    static inline engine::Ref<engine::Transform> sHelperTransform2;
};

} // namespace vantor::Skarn
