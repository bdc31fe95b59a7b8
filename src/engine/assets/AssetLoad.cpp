/*
 * Takes one asset from file to finished object. Decode does the slow part on a loader thread, and
 * Make creates the object on the main thread. Most kinds are then done, but a document waits in
 * Linking until Link can fill its fields with the assets it refers to. Success and failure both
 * finish in End.
 */
#include "engine/assets/AssetLoad.h"

#include "base/Log.h"
#include "engine/assets/AssetFiles.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/BuiltInAssets.h"
#include "engine/assets/Decoders.h"
#include "engine/world/ObjectReader.h"

namespace vantor::engine {

AssetLoad::AssetLoad(AssetBundle& bundle, std::string name) : mBundle(bundle), mName(std::move(name)) {}

AssetLoad::~AssetLoad() = default;

// Static, and given no load, because the load may be gone before the thread is finished.
// Exceptions are turned into text here, for Make to report; a result with all three members empty
// means that there is no such asset.
AssetLoad::Decoded AssetLoad::Decode(AssetFiles& files, std::string_view name) {
    try {
        std::optional<AssetFiles::File> file = files.Read(name);
        if (!file)
            return {};
        if (file->name.IsDocument())
            return {.document = std::make_shared<Json>(Json::Parse(AsText(file->content)))};
        return {.maker = FindDecoder(file->name.ending)(std::move(file->content))};
    } catch (const std::exception& failure) {
        return {.failure = failure.what()};
    }
}

void AssetLoad::Make(const Decoded& decoded) try {
    if (decoded.maker) {
        mAsset = decoded.maker();
        mAsset->SetName(mName);
        return End();
    }
    if (!decoded.document)
        return decoded.failure.empty() ? End() : Fail(decoded.failure);

    mDocument = decoded.document;
    mReader = std::make_unique<ObjectReader>(*mDocument, mName);
    mAsset = mReader->GetObject();
    mAsset->SetHidden(true); // A scene load must not take the unfinished template for one of its roots.
    mStage = Stage::Linking;
    mReader->ListReferences([this](std::string_view reference) {
        // Each reference is requested once. Those for which Request gives null, such as built-in
        // ones, are not entered, and ResolveReference later looks for them among the built-in
        // assets.
        if (!mReferences.contains(reference))
            if (std::shared_ptr<AssetLoad> load = mBundle.mLoader.Request(reference, &mBundle))
                mReferences.emplace(reference, std::move(load));
    });
} catch (const std::exception& failure) {
    Fail(failure.what());
}

void AssetLoad::Link() try {
    mAsset->SetHidden(false);
    mReader->ReadFields(
        [this](std::string_view reference, const ClassInfo& type) { return ResolveReference(reference, type); });
    End();
} catch (const std::exception& failure) {
    Fail(failure.what());
}

Object* AssetLoad::ResolveReference(std::string_view reference, const ClassInfo& type) {
    const std::shared_ptr<AssetLoad>* load = FindValue(mReferences, reference);
    // In a circle of references the other asset is still linking, but its object exists.
    Object* asset = load ? (*load)->mAsset.Get() : ResolveBuiltInReference(reference, type);
    // A reference that leads nowhere does not fail the asset: the field gets null, and mProblem
    // keeps the first such case.
    if (!asset && !reference.empty()) {
        const std::string problem = fmt::format("cannot find the {} \"{}\"", type.name, reference);
        Log::Warning("{}:{}: {}", mBundle.GetName(), mName, problem);
        if (mProblem.empty())
            mProblem = problem;
    }
    return asset;
}

void AssetLoad::Fail(std::string_view reason) {
    Log::Error("Cannot load {}:{}: {}", mBundle.GetName(), mName, reason);
    mProblem = reason;
    End();
}

// Dropping the references matters in a circle: two documents that refer to each other would
// otherwise hold each other's loads, and ReleaseUnusedAssets would take both for held.
void AssetLoad::End() {
    mStage = Stage::Done;
    mReader.reset(); // Destroys the objects of a document that was not read to its end.
    mDocument.reset();
    mReferences.clear();
}

} // namespace vantor::engine
