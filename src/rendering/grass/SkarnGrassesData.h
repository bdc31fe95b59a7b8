#pragma once

#include "engine/world/Object.h"
#include "rendering/grass/SkarnOcTree.h"

namespace vantor::skarn_grass {

/// The asset that holds a map's grass, shared by all who draw it. Its stored field "tree" is the tree's XML text.
class SkarnGrassesData final : public engine::Asset {
public:
    SkarnOcTree Tree;

    void ListFields(engine::FieldVisitor& fields) override;
    void OnFieldsSet() override;
    void OnCopied(const Object& source) override;

private:
    /// Only between being written and being parsed: the text is larger than the tree.
    std::string mPendingXml;
};

} // namespace vantor::skarn_grass
