#pragma once

#include "engine/world/Component.h"

namespace vantor {

/// Renders the characters of the packaged file "fonttext.txt" into the default font at the usual sizes, a few each
/// frame, so that the first texts to use them do not stall.
class FontCache final : public engine::Component {
private:
    void OnCreate() override;

    engine::Routine RenderCharacters(int size);

    std::u32string mCharacters;
};

} // namespace vantor
