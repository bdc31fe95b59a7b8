/*
 * Writes bundles of hand-made view layouts for a client without a display, then drives that client
 * through its loading view. The constructor only writes files, so every bundle is in place before
 * LaunchToLoadingView starts the client and steps it until the view is open. The lookups and
 * clicks work on the live scene by object name. In the bundles, each description names a layout or
 * template in the same bundle by its file name without the extension.
 */
#include "support/ClientWithViews.h"

#include "base/Picture.h"
#include "boot/views/InitModule.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/text/Text.h"
#include "engine/render/Camera.h"
#include "support/PointerDriver.h"
#include "support/TestBundles.h"

namespace vantor::test {

using namespace engine;

namespace {

// The bar's left edge follows from these sizes: "bottom" is 800 wide and "slider" is 546 wide and
// centred in it, so the edge lies at (800 - 546) / 2 = 127. Changing either width moves it. The
// object names must match the paths that the constructor passes to DescribeLayout.
constexpr const char* kLoadingPanel = R"({"type": "SceneObject", "components": [
    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0], "pivot": [0, 1]}],
  "children": [
    {"name": "bg", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
    {"name": "bgGray", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
    {"name": "bottom", "components": [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "sizeDelta": [800, 100]}],
     "children": [
        {"name": "sliderBg", "components": [{"type": "RectTransform", "sizeDelta": [546, 24]}, {"type": "Image"}]},
        {"name": "slider", "components": [{"type": "RectTransform", "sizeDelta": [546, 20]}, {"type": "Image"}]},
        {"name": "progressLabel", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
        {"name": "tipsLabel", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]})";

constexpr const char* kAlert = R"({"type": "SceneObject", "components": [{"type": "RectTransform"}], "children": [
    {"name": "titleLabel", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
    {"name": "tipLabel", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
    {"name": "btnConfirm", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})";

constexpr const char* kAddressView = R"({"type": "SceneObject", "components": [{"type": "RectTransform"}], "children": [
    {"name": "server_ip", "components": [{"type": "RectTransform"}, {"type": "InputField", "text": "10.0.0.7"}]},
    {"name": "start_btn", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]}]})";

// Unlike the other layouts here, this one brings a Canvas of its own.
constexpr const char* kSplash = R"({"type": "SceneObject",
    "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
    "children": [{"name": "img_fg", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})";

/// Each child goes by the last step of its path.
std::string DescribeLayout(std::string_view layout, std::initializer_list<std::string_view> paths) {
    std::string list;
    // "bottom/slider" gets the name "slider". For a path without a slash, rfind gives npos, and
    // npos + 1 wraps to 0, so "bg" is its own name. Paths go into the JSON unescaped and must hold
    // no quotes or backslashes.
    for (const std::string_view path : paths)
        list += fmt::format(R"({}{{"transformName": "{}", "transformPath": "{}"}})", list.empty() ? "" : ",",
                            path.substr(path.rfind('/') + 1), path);
    return fmt::format(R"({{"type": "UITemplateDesc", "mUITemplate": "{}", "mTransformPathList": [{}]}})", layout,
                       list);
}

} // namespace

ClientWithViews::ClientWithViews(int width, int height) : TestClient(DisplayMode::None, width, height) {
    WriteBundle(*this, "ui/ui_initial.ab",
                {{"loading.json", kLoadingPanel},
                 {"initloadingpanel_desc.json",
                  DescribeLayout("loading", {"bg", "bgGray", "bottom", "bottom/sliderBg", "bottom/slider",
                                             "bottom/progressLabel", "bottom/tipsLabel"})},
                 {"address.json", kAddressView},
                 {"ui_init_view_desc.json", DescribeLayout("address", {"server_ip", "start_btn"})},
                 {"splash.json", kSplash},
                 {"ui_splash_view_desc.json", DescribeLayout("splash", {"img_fg"})}});
    WriteBundle(*this, "ui/smallalertpanel.ab",
                {{"alert.json", kAlert},
                 {"smallalertPanel_desc.json", DescribeLayout("alert", {"titleLabel", "tipLabel", "btnConfirm"})}});
    WriteBundle(*this, "effect/ui/ui_eff_role_loading.ab",
                {{"spark.json", R"({"type": "SceneObject", "scale": [3, 3, 3]})"},
                 {"particle_desc.json", R"({"type": "ParticleTemplateDesc", "mTemplate": "spark"})"}});
    // The numbers run from 1 up to and including kPictureCount, and each picture has a bundle to
    // itself.
    for (int number = 1; number <= InitLoadingView::kPictureCount; ++number)
        WriteBundle(*this, fmt::format("outpic/loading{}.ab", number),
                    {{fmt::format("loading{}.png", number), MakePng(200, 100)}});
}

void ClientWithViews::LaunchToLoadingView() {
    Launch();
    // StepUntil returns false when the view has not opened, which is turned into an exception so
    // that no test goes on without the view.
    if (!StepUntil([] { return InitModule::Instance().GInitLoadingView.IsOpen(); }))
        throw Error("the loading view did not open");
}

RectTransform& ClientWithViews::FindRect(std::string_view name) {
    const SceneObject* object = SceneObject::Find(name);
    // A missing object is passed on as a null component, so Ref deals with both cases in one
    // place.
    return *Ref(object ? object->GetComponent<RectTransform>() : nullptr);
}

std::string ClientWithViews::TextOf(std::string_view name) {
    return Ref(FindRect(name).GetComponent<Text>())->GetText();
}

void ClientWithViews::ClickOn(const RectTransform& target) {
    // Runs a frame first, so that the position is read after the changes which that frame makes.
    Step();
    // The centre of the rect is used because the transform's own position is its pivot, which may
    // lie on a corner.
    const Vec3 middle = target.TransformPoint({target.GetRect().Center(), 0});
    // The target must be below a Canvas. Without an event camera, world coordinates are taken as
    // screen coordinates.
    const Camera* camera = target.GetSceneObject().GetComponentInParent<Canvas>()->GetEventCamera();
    PointerDriver(*this).Click(Vec2(camera ? camera->WorldToScreenPoint(middle) : middle));
}

std::string ClientWithViews::MakePng(int width, int height) {
    return std::string(AsText(EncodePng({width, height, std::vector<Color32>(width * height)})));
}

} // namespace vantor::test
