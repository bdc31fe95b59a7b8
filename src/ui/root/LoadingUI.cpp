/*
 * Watches the screen size in each update and reacts in two steps: the canvas scaler is set in one
 * frame, and the background is scaled in the next through mIsChange.
 */
#include "ui/root/LoadingUI.h"

#include "core/GameStateMachine.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/world/FieldVisitor.h"
#include "engine/world/SceneObject.h"
#include "engine/world/Screen.h"
#include "ui/root/UIManager.h"

namespace vantor {

using namespace engine;

namespace {

constexpr float kDesignAspect = 1334.0f / 750;

Vec2 GetScreenSize() {
    return {Screen::GetWidth(), Screen::GetHeight()};
}

} // namespace

float LoadingUI::GetCoveringScale(const Image& image) {
    const RectTransform* root = UIManager::Instance().GetUIRoot();
    const Vec2 size = image.GetSprite() ? image.GetSprite()->GetRect().Size() : Vec2();
    if (!root || size.x <= 0 || size.y <= 0)
        return 1;
    // A 1000 x 500 sprite on a 1334 x 750 root needs 1.334 across and 1.5 down, so 1.5 covers
    // both.
    const Vec2 scale = root->GetSize() / size;
    return std::max(scale.x, scale.y);
}

void LoadingUI::SetBG(Transform* background) {
    if (background)
        mBg = background;
}

void LoadingUI::ListFields(FieldVisitor& fields) {
    fields("_bg", mBg);
}

void LoadingUI::OnStart() {
    mScreenSize = GetScreenSize();
}

void LoadingUI::OnUpdate() {
    // This runs before the size check, so a flag set below waits for the next update. The flag is
    // cleared even if there is no background.
    if (const Image* image = std::exchange(mIsChange, false) && mBg ? mBg->GetComponent<Image>() : nullptr)
        mBg->SetLocalScale({Vec2(GetCoveringScale(*image)), 1});

    // The new size is stored before the play state is tested, so a change during play is not made
    // up for afterwards.
    if (std::exchange(mScreenSize, GetScreenSize()) == GetScreenSize() || GameStateMachine::Instance().isPlayState)
        return;
    const RectTransform* root = UIManager::Instance().GetUIRoot();
    if (CanvasScaler* scaler = root ? root->GetComponent<CanvasScaler>() : nullptr)
        scaler->SetMatchWidthOrHeight(kDesignAspect < mScreenSize.x / mScreenSize.y ? 1 : 0);
    mIsChange = true;
}

} // namespace vantor
