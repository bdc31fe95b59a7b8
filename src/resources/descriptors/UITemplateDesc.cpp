/*
 * Makes a view from its template and then fills its images with sprites, looked up through the
 * AssetManager by atlas and sprite name. The same call builds the map from short names to child
 * paths. GetTransformPath is const and only reads that map, so it depends on CreateUIObj or Init
 * having run.
 */
#include "resources/descriptors/UITemplateDesc.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/world/FieldVisitor.h"
#include "engine/world/Instantiate.h"
#include "resources/assets/AssetManager.h"

namespace vantor {

using namespace engine;

void UITemplateDesc::SpriteInfo::ListFields(FieldVisitor& fields) {
    fields("transformPath", transformPath);
    fields("atlasBundleName", atlasBundleName);
    fields("spriteName", spriteName);
}

void UITemplateDesc::TransformPathInfo::ListFields(FieldVisitor& fields) {
    fields("transformName", transformName);
    fields("transformPath", transformPath);
}

void UITemplateDesc::Init() {
    // Built only while empty; emplace keeps the first path if a name is listed twice.
    if (mTransformPathMap.empty())
        for (const TransformPathInfo& info : mTransformPathList)
            mTransformPathMap.emplace(info.transformName, info.transformPath);
}

std::optional<std::string> UITemplateDesc::GetTransformPath(std::string_view name) const {
    const std::string* path = FindValue(mTransformPathMap, name);
    return path ? std::optional(*path) : std::nullopt;
}

Transform* UITemplateDesc::CreateUIObj() {
    if (!mUITemplate)
        return nullptr;
    Init();
    Transform& root = Instantiate(*mUITemplate).GetTransform();
    // The sprites go onto the new instance, not the template. An entry whose path finds no child,
    // or a child without an Image, is passed over before any sprite is looked up.
    for (const SpriteInfo& info : mSpriteInfoList) {
        const Transform* child = root.Find(info.transformPath);
        Image* image = child ? child->GetComponent<Image>() : nullptr;
        if (Sprite* sprite =
                image ? AssetManager::Instance().GetSprite(info.atlasBundleName, info.spriteName) : nullptr)
            image->SetSprite(sprite);
    }
    return &root;
}

void UITemplateDesc::ListFields(FieldVisitor& fields) {
    fields("mAtlasBundleList", mAtlasBundleList);
    fields("mSpriteInfoList", mSpriteInfoList);
    fields("mTransformPathList", mTransformPathList);
    fields("mUITemplate", mUITemplate);
}

} // namespace vantor
