#pragma once

#include "base/StringMap.h"
#include "engine/world/AssetDecoder.h"

namespace vantor {
class Json;
}

namespace vantor::engine {

class AssetBundle;
class AssetFiles;
class ObjectReader;

/// The loading of one asset, shared by all who ask for it. Holding one also keeps the asset from being released
/// as unused.
class AssetLoad {
public:
    AssetLoad(AssetBundle& bundle, std::string name);
    ~AssetLoad();

    bool IsDone() const { return mStage == Stage::Done; }

    /// Null until done, if there is no such asset or it is damaged, and once it is destroyed.
    Object* GetAsset() const { return IsDone() ? mAsset.Get() : nullptr; }

    /// Why the asset is damaged, or the first of its references that led nowhere. Empty if all is well.
    const std::string& GetProblem() const { return mProblem; }

    /// Has the next request for the asset decode it anew. The new object then takes this one's place.
    void Expire() { mExpired = true; }

private:
    friend class AssetBundle;
    friend class AssetLoader;

    enum class Stage {
        /// Its bundle is still being opened.
        Queued,
        /// On a loader thread.
        Decoding,
        /// A document whose objects exist, and whose fields wait for the assets they refer to.
        Linking,
        Done,
    };

    /// What a loader thread made of the file: one of the three, or none if there is no such asset.
    struct Decoded {
        AssetMaker maker;
        std::shared_ptr<const Json> document;
        std::string failure;
    };

    static Decoded Decode(AssetFiles& files, std::string_view name);
    void Make(const Decoded& decoded);
    void Link();
    Object* ResolveReference(std::string_view reference, const ClassInfo& type);
    void Fail(std::string_view reason);
    void End();

    /// Valid until done: a bundle ends its loads when it goes.
    AssetBundle& mBundle;
    std::string mName;
    Stage mStage = Stage::Queued;
    bool mExpired = false;
    Ref<Object> mAsset;
    std::string mProblem;

    // While linking.
    std::shared_ptr<const Json> mDocument;
    std::unique_ptr<ObjectReader> mReader;
    NameMap<std::shared_ptr<AssetLoad>> mReferences;
};

} // namespace vantor::engine
