#pragma once

#include "base/StringMap.h"
#include "engine/world/SceneObject.h"

#include <optional>

namespace vantor {

/// The layout of one view: its template, which of its images show which sprites, and short names for the children
/// that code needs. Sprites are named instead of referred to, so that an atlas can be updated without its layouts.
class UITemplateDesc : public engine::Asset {
public:
    struct SpriteInfo {
        std::string transformPath;
        std::string atlasBundleName;
        std::string spriteName;

        void ListFields(engine::FieldVisitor& fields);
    };

    struct TransformPathInfo {
        std::string transformName;
        std::string transformPath;

        void ListFields(engine::FieldVisitor& fields);
    };

    /// The atlases whose descriptors are to be loaded before a view is made.
    const std::vector<std::string>& GetDependBundleList() const { return mAtlasBundleList; }

    void Init();
    /// The path from the view's root to a named child. Nothing before Init or CreateUIObj.
    std::optional<std::string> GetTransformPath(std::string_view name) const;

    /// A new view outside any canvas, or null without a template. An image whose atlas is not loaded stays as it is.
    engine::Transform* CreateUIObj();

    void ListFields(engine::FieldVisitor& fields) override;

private:
    std::vector<std::string> mAtlasBundleList;
    std::vector<SpriteInfo> mSpriteInfoList;
    std::vector<TransformPathInfo> mTransformPathList;
    engine::Ref<engine::SceneObject> mUITemplate;
    NameMap<std::string> mTransformPathMap;
};

} // namespace vantor
