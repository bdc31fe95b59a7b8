/*
 * Ties an animated object to a run of glyphs for as long as one number shows, and pools the
 * objects in between. GetFont hands out a carrier, Active stores the number and switches the
 * object on, and OnEnable then takes a run from the manager. OnLateUpdate copies position, alpha
 * and scale to that run until `hide` ends the number. OnDisable gives the run back and pools the
 * carrier.
 */
#include "ui/combat/GPUFont.h"

#include "base/Permanent.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/world/FieldVisitor.h"
#include "engine/world/Time.h"

namespace vantor {

using engine::SceneObject;

namespace {

std::vector<engine::Ref<GPUFont>>& GetPool() {
    static auto& pool = MakePermanent<std::vector<engine::Ref<GPUFont>>>();
    return pool;
}

} // namespace

GPUFont& GPUFont::GetFont() {
    // Pooled carriers are destroyed with their manager's object.
    for (auto& pool = GetPool(); !pool.empty();) {
        GPUFont* carrier = pool.back().Get();
        pool.pop_back();
        if (carrier && carrier->mAnimator) {
            carrier->mPooled = false;
            return *carrier;
        }
    }
    SceneObject& root = SceneObject::Create("Fonts");
    // Inactive, so that the carrier is not enabled before Active has stored a number and a
    // manager.
    root.SetActive(false);
    GPUFont& carrier = SceneObject::Create("Font2d", &root.GetTransform()).AddComponent<GPUFont>();
    carrier.mAnimator = root.AddComponent<engine::Animator>();
    return carrier;
}

engine::Animator& GPUFont::GetAnimator() const {
    return *mAnimator;
}

void GPUFont::Active(int type, int headerId, int value, SkarnFontManager& manager, bool showSign) {
    mType = type;
    mHeater = headerId;
    mValue = value;
    mManager = manager;
    mShowSign = showSign;
    SetEnabled(true);
    hide = true;
    // The last number's animation may have left these changed, and this one's need not set them.
    alpha = 1;
    GetTransform().SetLocalPosition({});
    GetTransform().SetLocalScale(Vec3(1));
    mAnimator->GetTransform().SetParent(&manager.GetTransform());
    // This comes last because OnEnable reads the fields and the position set above.
    mAnimator->GetSceneObject().SetActive(true);
}

void GPUFont::OnEnable() {
    // Started in frame 100, a number is first tested for `hide` in frame 101.
    mFirstFrame = engine::Time::GetFrameCount();
    if (mManager && !mFont)
        mFont = &mManager->CreateFont(GetTransform().GetPosition(), mType, mHeater, mValue, mShowSign);
}

void GPUFont::OnLateUpdate() {
    if (!mFont || !mManager)
        return SetEnabled(false);
    const engine::Camera* camera = engine::Camera::GetMain();
    // The forward direction is flattened, so the object turns only about the vertical axis. The
    // run gets no rotation; this just turns the directions in which the animation moves the child.
    if (camera && mAnimator)
        mAnimator->GetTransform().SetRotation(LookRotation(camera->GetTransform().GetForward() * Vec3(1, 0, 1)));
    mFont->position = GetTransform().GetPosition();
    mFont->alpha = alpha;
    mFont->scale = GetTransform().GetLocalScale();
    // A number that began after this frame's animation has not had its chance to clear the flag.
    if (hide && engine::Time::GetFrameCount() != mFirstFrame)
        SetEnabled(false);
}

void GPUFont::OnDisable() {
    if (SkarnFontManager::SkarnFont* run = std::exchange(mFont, nullptr); run && mManager)
        mManager->ReleaseFont(*run);
    mManager = nullptr;
    // The flag is set before the object is switched off, so a second OnDisable cannot put the same
    // carrier in the pool twice. GetFont clears it.
    if (IsDying() || !mAnimator || std::exchange(mPooled, true))
        return;
    mAnimator->GetSceneObject().SetActive(false);
    GetPool().emplace_back(this);
}

void GPUFont::ListFields(engine::FieldVisitor& fields) {
    fields("alpha", alpha);
    fields("hide", hide);
}

} // namespace vantor
