#include "ui/layout/LayoutHelperExports.h"

#include "binding/Exports.h"
#include "engine/world/StoredTypes.h"
#include "ui/layout/ChildFillRect.h"
#include "ui/layout/MeshSpriteFixer.h"
#include "ui/layout/SpriteAnimation.h"
#include "ui/layout/UIEffectController.h"
#include "ui/layout/UILayoutElement.h"
#include "ui/layout/UILineDebug.h"
#include "ui/layout/UIPosSorter.h"
#include "ui/layout/UIRectMaskController.h"
#include "ui/layout/UIScenePoser.h"
#include "ui/layout/UIScrollContent.h"

namespace vantor {

void ExportLayoutHelperClasses(binding::Exports& lua) {
    lua.Class<UIPosSorter, engine::Component>("VantorClient.UIPosSorter");

    lua.Class<UIScenePoser, engine::Component>("VantorClient.UIScenePoser")
        .Method<&UIScenePoser::SetPosition>("SetPosition")
        .Method<&UIScenePoser::SetEnable>("SetEnable");

    lua.Class<UIScrollContent, engine::Widget>("VantorClient.UIScrollContent")
        .Field<&UIScrollContent::onSizeChange>("onSizeChange")
        .WriteOnlyField<&UIScrollContent::onPositionChange>("onPositionChange");

    lua.Class<SpriteAnimation, engine::Component>("VantorClient.SpriteAnimation")
        .Method<&SpriteAnimation::SetFramePerSecond>("SetFramePerSecond")
        .Method<&SpriteAnimation::GetAnimTime>("GetAnimTime")
        .Method<&SpriteAnimation::Play>("Play")
        .Method<&SpriteAnimation::SetStop>("SetStop");
}

void AddLayoutHelperTypes(engine::StoredTypes& types) {
    types.Add<ChildFillRect, UILayoutElement, UIPosSorter, UIScenePoser, UIScrollContent, UILineDebug>();
    types.Add<UIEffectController, UIRectMaskController, MeshSpriteFixer, SpriteAnimation>();
}

} // namespace vantor
