/*
 * Publishes the interface manager to the scripts and adds the loading screen's component to the
 * stored types. Scripts get the manager from GetInstance and call Start before they use the camera
 * or the root. The strings are the names that scripts use, so they must stay the same when a C++
 * method is renamed.
 */
#include "ui/root/RootExports.h"

#include "binding/Exports.h"
#include "engine/render/Camera.h"
#include "engine/world/StoredTypes.h"
#include "resources/descriptors/UITemplateDesc.h"
#include "ui/root/LoadingUI.h"
#include "ui/root/UIManager.h"

namespace vantor {

void ExportRootClasses(binding::Exports& lua) {
    // ResolutionSize is read while Start builds the camera and the root, so a script that changes
    // it has to do so before that. GetUIRoot is not exported; AddToUIRoot passes the root on for
    // the scripts.
    lua.Class<UIManager>("VantorClient.UIManager")
        .DescribeClass("The interface root: its canvas, its camera, and where views are added to be drawn.")
        .Static<&UIManager::GetInstance>("GetInstance")
        .Describe("The one interface manager.")
        .Field<&UIManager::ResolutionSize>("ResolutionSize")
        .Describe("The resolution that the interface was made for.")
        .Method<&UIManager::Start>("Start")
        .Describe("Makes the root canvas, the interface camera and the event system, once.")
        .Method<&UIManager::GetCamera>("GetCamera")
        .Describe("The interface camera, or nil before Start.")
        .Method<&UIManager::SetUICamBackgroundColor>("SetUICamBackgroundColor")
        .Describe("Sets the colour that the interface camera clears to.", "color")
        .Method<&UIManager::CreateLayout>("CreateLayout")
        .Describe("Makes a view from a loaded layout of a bundle, still outside the root, with its layout; nil if that "
                  "cannot be done.",
                  "bundle, asset")
        .Method<&UIManager::AddToRoot>("AddToRoot")
        .Describe("Adds a view below the root or a parent, keeping its local layout; a canvas of its own gets its own "
                  "place in the order.",
                  "view, parent")
        .Method<&UIManager::AddToUIRoot>("AddToUIRoot")
        .Describe("Adds a view below the root.", "view")
        .Method<&UIManager::GetFullScreenUISize>("GetFullScreenUISize")
        .Describe("The whole screen in units of the canvas, as width and height.")
        .Method<&UIManager::GetUIScaleFactor>("GetUIScaleFactor")
        .Describe("World units for every hundred of the canvas: 1, or less on a screen narrower than the design.");
}

void AddRootTypes(engine::StoredTypes& types) {
    // UIManager is a singleton and not a component, so LoadingUI is the one type added here.
    types.Add<LoadingUI>();
}

} // namespace vantor
