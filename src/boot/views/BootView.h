#pragma once

#include "engine/world/SceneObject.h"

#include <string_view>

namespace vantor {

class UITemplateDesc;

/// The bundle of most of the boot's layouts.
inline constexpr std::string_view kInitialBundleName = "ui/ui_initial.ab";

/// Base of the views that the framework shows before the scripts run. While open, a view owns the objects built from
/// its layout. One whose layout is not loaded opens without content, so that missing content cannot stop the boot.
class BootView {
public:
    BootView(const BootView&) = delete;
    BootView& operator=(const BootView&) = delete;

    bool IsOpen() const { return mIsOpen; }

    /// The child that the layout lists under that name; null if there is none, and while the view is closed.
    engine::Transform* GetUIObj(std::string_view name) const;

protected:
    BootView(std::string_view bundle, std::string_view layout) : mLayoutBundlePath(bundle), mLayoutDescName(layout) {}
    ~BootView() = default;

    /// Builds the layout below the interface root. False if the view was open already.
    bool Open();
    /// False if the view was closed already.
    bool Close();

    engine::Transform* GetRoot() const;
    /// The T on the child of that name, or null.
    template <class T>
    T* Find(std::string_view child) const {
        const engine::Transform* transform = GetUIObj(child);
        return transform ? transform->GetComponent<T>() : nullptr;
    }
    /// Does nothing without that child.
    void SetText(std::string_view child, std::string_view text) const;

private:
    std::string_view mLayoutBundlePath;
    std::string_view mLayoutDescName;
    engine::Ref<engine::Transform> mRootTransform;
    engine::Ref<UITemplateDesc> mUITemplateDesc;
    bool mIsOpen = false;
};

} // namespace vantor
