#pragma once

#include "ui/combat/SkarnFontManager.h"

namespace vantor {

namespace engine {
class Animator;
}

/// Carries one combat number. It sits on "Font2d", the child of an object "Fonts" whose animator moves, scales and
/// fades it, and passes all that on to its run of glyphs. The animation must clear `hide` and set it again at its end,
/// which puts the carrier back in the pool.
class GPUFont final : public engine::Component {
public:
    // Animated.
    float alpha = 1;
    bool hide = false;

    /// An idle carrier from the pool, or a new one.
    static GPUFont& GetFont();

    /// Shows the number, below the manager's object.
    void Active(int type, int headerId, int value, SkarnFontManager& manager, bool showSign);

    /// The one on the parent.
    engine::Animator& GetAnimator() const;

    void ListFields(engine::FieldVisitor& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    engine::Ref<engine::Animator> mAnimator;
    engine::Ref<SkarnFontManager> mManager;
    /// Belongs to the manager, and goes with it.
    SkarnFontManager::SkarnFont* mFont = nullptr;
    int mType = 0;
    int mHeater = 11;
    int mValue = 132132;
    bool mShowSign = false;
    int mFirstFrame = 0;
    bool mPooled = false;
};

} // namespace vantor
