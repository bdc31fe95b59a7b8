/*
 * Builds the shared camera, root canvas and event system once, and attaches views to them. Start
 * also works out the canvas measures from the screen and the design size, and the getters return
 * these stored values. Views come from CreateLayout without a parent from here, and AddToRoot or
 * AddToUIRoot then places them.
 */
#include "ui/root/UIManager.h"

#include "core/GameConst.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/world/Instantiate.h"
#include "engine/world/Screen.h"
#include "resources/assets/AssetManager.h"
#include "resources/descriptors/UITemplateDesc.h"
#include "ui/root/AdaptationMgr.h"

namespace vantor {

using namespace engine;

namespace {

constexpr int kLayer = static_cast<int>(LayerName::UI);
constexpr float kCanvasUnitsPerWorldUnit = 100;

SceneObject& CreateLasting(std::string name) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.KeepAcrossScenes();
    return object;
}

} // namespace

void UIManager::Start() {
    if (mUIRoot)
        return;
    const Vec2 screen(Screen::GetWidth(), Screen::GetHeight());
    // At least 1 each way, so that the divisions by the design size below never meet a zero.
    const Vec2 design = glm::max(ResolutionSize, Vec2(1));
    const bool isWider = screen.y * design.x < screen.x * design.y;

    // The order matters: CreateRoot hands mCamera to the canvas, and the next call needs the
    // mUIRoot that CreateRoot sets.
    CreateCamera();
    CreateRoot(isWider);
    AdaptationMgr::Instance().initUICanvasWH(*mUIRoot, design.x, design.y);
    CreateLasting("_EventSystem").AddComponent<EventSystem>();

    // A screen of 1000 x 750 with a design of 1334 x 750 is not wider, so the factor is about 0.75
    // and the size 1334 x 1000.5. A 1500 x 750 screen gives 1 and 1500 x 750.
    mScaleFactor = isWider ? 1 : screen.x * design.y / (design.x * screen.y);
    mUISize = isWider ? Vec2(screen.x / screen.y * design.y, design.y) : Vec2(design.x, screen.y / screen.x * design.x);

    // An empty twin of the root, which scripts find by its name.
    SceneObject& copy = Instantiate(mUIRoot->GetSceneObject());
    copy.SetName("_UIRootCopy");
    copy.KeepAcrossScenes();
}

void UIManager::CreateCamera() {
    Camera& camera = CreateLasting("_UICamera").AddComponent<Camera>();
    camera.SetClearFlags(ClearFlags::SolidColor);
    camera.SetBackgroundColor(kWhite);
    camera.SetCullingMask(MaskOf(kLayer));
    camera.SetNearClipPlane(0.1f);
    // The canvas plane, which CreateRoot puts at a distance of 1000, has to stay nearer than this.
    camera.SetFarClipPlane(1010);
    camera.SetOrthographic(true);
    // Half of the design height in world units: 750 / 2 / 100 = 3.75.
    camera.SetOrthographicSize(ResolutionSize.y / 2 / kCanvasUnitsPerWorldUnit);
    camera.SetDepth(100);
    camera.SetHdrAllowed(false);
    camera.GetTransform().SetPosition({0, 0, -10000});
    mCamera = camera;
}

void UIManager::CreateRoot(bool matchHeight) {
    SceneObject& root = CreateLasting("_UIRoot");
    root.SetLayer(kLayer);
    auto& canvas = root.AddComponent<Canvas>();
    canvas.SetRenderMode(CanvasRenderMode::Camera);
    canvas.SetCamera(mCamera.Get());
    canvas.SetPlaneDistance(1000);
    auto& scaler = root.AddComponent<CanvasScaler>();
    scaler.SetReferenceResolution(ResolutionSize);
    scaler.SetMatchWidthOrHeight(matchHeight ? 1 : 0);
    mUIRoot = canvas.GetRectTransform();
}

Camera* UIManager::GetCamera() const {
    return mCamera.Get();
}

RectTransform* UIManager::GetUIRoot() const {
    return mUIRoot.Get();
}

void UIManager::SetUICamBackgroundColor(const Color& color) {
    if (mCamera)
        mCamera->SetBackgroundColor(color);
}

Transform* UIManager::CreateLayout(std::string_view bundleName, std::string_view assetName, UITemplateDesc*& desc) {
    desc = AssetManager::Instance().GetAssetObjWithType<UITemplateDesc>(bundleName, assetName);
    if (!desc)
        return nullptr;
    // The descriptor is initialised before it builds the object. The caller gets it through
    // `desc`, which is null on failure.
    desc->Init();
    return desc->CreateUIObj();
}

void UIManager::AddToRoot(Transform& view, Transform* parent) {
    view.SetParent(parent, false);
    if (Canvas* canvas = view.GetComponent<Canvas>()) {
        // A view without a canvas skips this and is drawn as part of its parent's canvas.
        canvas->SetOverrideSorting(true);
        canvas->SetCamera(mCamera.Get());
    }
}

void UIManager::AddToUIRoot(Transform& view) {
    AddToRoot(view, mUIRoot.Get());
}

void UIManager::GetFullScreenUISize(float& width, float& height) const {
    width = mUISize.x;
    height = mUISize.y;
}

} // namespace vantor
