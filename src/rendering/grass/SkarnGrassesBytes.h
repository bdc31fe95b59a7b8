#pragma once

#include "base/Bytes.h"
#include "engine/world/FieldVisitor.h"

namespace vantor::skarn_grass {

/// An asset reserved for a binary form of the grass tree. Content may hold one; nothing interprets it.
class SkarnGrassesBytes final : public engine::Asset {
public:
    Bytes Content;

    void ListFields(engine::FieldVisitor& fields) override { fields("bytes", Content); }
};

} // namespace vantor::skarn_grass
