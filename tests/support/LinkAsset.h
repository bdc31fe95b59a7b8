#pragma once

#include "engine/world/FieldVisitor.h"

namespace vantor::test {

/// An asset that only refers to others: {"type": "LinkAsset", "to": ["a", "other.ab:b"]}. Add it to the stored types.
struct LinkAsset : engine::Asset {
    std::vector<engine::Ref<engine::Object>> To;
    bool IsComplete = false;
    /// Whether the links that it names were complete before it.
    bool CameLast = true;

    void ListFields(engine::FieldVisitor& fields) override { fields("to", To); }
    void OnFieldsSet() override {
        for (const engine::Ref<engine::Object>& target : To)
            if (const LinkAsset* link = engine::Cast<LinkAsset>(target.Get()))
                CameLast &= link->IsComplete;
        IsComplete = true;
    }

    /// A document; `names` is what goes between the brackets.
    static std::string Document(std::string_view names) {
        return std::string(R"({"type": "LinkAsset", "to": [)").append(names).append("]}");
    }
};

} // namespace vantor::test
