#pragma once

#include "engine/world/FieldVisitor.h"
#include "engine/world/Transform.h"

namespace vantor {

/// A set of bones that an author has picked out.
class BoneBinds : public engine::Component {
public:
    std::vector<engine::Ref<engine::Transform>> list;

    void AddBone(engine::Ref<engine::Transform> bone) {
        if (bone && std::find(list.begin(), list.end(), bone) == list.end())
            list.push_back(bone);
    }
    void RemoveBone(engine::Ref<engine::Transform> bone) { std::erase(list, bone); }

    void ListFields(engine::FieldVisitor& fields) override { fields("list", list); }
};

} // namespace vantor
