#pragma once

#include "engine/canvas/text/Text.h"

namespace vantor {

/// A text in columns: characters run downwards and stay upright, and each line is a column further right. It is laid
/// out in rows and then mirrored about its pivot, so the rectangle's width limits the length of a column.
class VirticalText final : public engine::Text {
private:
    void BuildMesh(engine::CanvasMesh& mesh) override;
};

} // namespace vantor
