#pragma once

#include "base/Error.h"
#include "base/StringMap.h"
#include "engine/world/Object.h"
#include "support/TestEngine.h"

namespace vantor::test {

/// A bundle's archive, from file names and contents.
std::string MakeBundle(const StringMap& files);

/// Puts a bundle into the package, and its files into the built-in resources, so that it loads in either mode:
///
///     WriteBundle(*this, "ui.ab", {{"hello.txt", "Hi"}, {"panel.json", R"({"type": "SceneObject"})"}});
///     SceneObject& panel = LoadAsset<SceneObject>(*this, "ui.ab", "panel");
void WriteBundle(const TestEngine& engine, std::string_view bundleName, const StringMap& files);

/// Steps, running the asset manager, until it has no tasks left.
void FinishAssetTasks(TestEngine& engine);

/// Loads through the asset manager, and never releases the request. Null if there is no such asset.
engine::Object* TryLoadAsset(TestEngine& engine, std::string_view bundleName, std::string_view assetName);

/// Throws unless it is a T; the log tells why.
template <class T>
T& LoadAsset(TestEngine& engine, std::string_view bundleName, std::string_view assetName) {
    T* asset = engine::Cast<T>(TryLoadAsset(engine, bundleName, assetName));
    if (!asset)
        throw Error("{}:{} did not load as the expected class", bundleName, assetName);
    return *asset;
}

} // namespace vantor::test
