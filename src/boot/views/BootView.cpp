#include "boot/views/BootView.h"

#include "facade/ui/TextOperations.h"
#include "resources/descriptors/UITemplateDesc.h"
#include "ui/root/UIManager.h"

#include <utility>

namespace vantor {

bool BootView::Open() {
    if (std::exchange(mIsOpen, true))
        return false;
    UITemplateDesc* desc = nullptr;
    mRootTransform = UIManager::Instance().CreateLayout(mLayoutBundlePath, mLayoutDescName, desc);
    mUITemplateDesc = desc;
    if (mRootTransform)
        UIManager::Instance().AddToUIRoot(*mRootTransform);
    return true;
}

bool BootView::Close() {
    if (!std::exchange(mIsOpen, false))
        return false;
    if (mRootTransform)
        engine::Destroy(mRootTransform->GetSceneObject());
    mRootTransform = nullptr;
    mUITemplateDesc = nullptr;
    return true;
}

engine::Transform* BootView::GetRoot() const {
    return mRootTransform.Get();
}

engine::Transform* BootView::GetUIObj(std::string_view name) const {
    if (!mRootTransform || !mUITemplateDesc)
        return nullptr;
    const std::optional<std::string> path = mUITemplateDesc->GetTransformPath(name);
    return path ? mRootTransform->Find(*path) : nullptr;
}

void BootView::SetText(std::string_view child, std::string_view text) const {
    if (engine::Transform* label = GetUIObj(child))
        TransformExtensions::SetText(*label, text);
}

} // namespace vantor
