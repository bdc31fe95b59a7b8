/*
 * Carries loads from request to finished asset. Request finds the bundle, whose LoadAsync passes
 * new loads to Begin; jobs on loader threads then open files and decode, and their follow-ups hand
 * the results over on the main thread. mUnfinished holds the loads while Advance starts those that
 * were queued and links documents whose references are ready. Update advances within a time budget
 * each frame, Wait without one until a given load is done. The members have no locks, so jobs work
 * only on what they captured.
 */
#include "engine/assets/AssetLoader.h"

#include "base/Error.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Permanent.h"
#include "base/Text.h"
#include "engine/assets/AssetFiles.h"
#include "engine/assets/BuiltInAssets.h"
#include "engine/assets/UnusedAssets.h"
#include "engine/world/Application.h"
#include "engine/world/Time.h"

#include <limits>
#include <unordered_set>

namespace vantor::engine {
namespace {

constexpr int kLoaderThreads = 2;

// Runs inside the job that Open posts, so the Error is logged there and the folder's loads end
// without an asset.
std::shared_ptr<AssetFiles> OpenResourceFolder(const std::string& folder) {
    const std::string path = "resources/" + folder;
    if (!IsContainedPath(path))
        throw Error("it lies outside the built-in resources");
    return AssetFiles::OpenFolder(Application::GetDataPath() + "/" + path);
}

// In seconds, to be added to the real time: Normal allows 4 ms a frame. High shares the last
// return with values outside the enum.
double FrameBudget() {
    switch (Application::BackgroundLoadingPriority) {
    case LoadingPriority::Low: return 0.002;
    case LoadingPriority::Normal: return 0.004;
    case LoadingPriority::High: break;
    }
    return 0.025;
}

} // namespace

AssetLoader& AssetLoader::Get() {
    static AssetLoader& loader = MakePermanent<AssetLoader>(OpenResourceFolder);
    return loader;
}

AssetLoader::AssetLoader(FolderOpener openFolder) : mOpenFolder(std::move(openFolder)), mWork(kLoaderThreads) {}

AssetLoader::~AssetLoader() {
    Stop();
}

std::shared_ptr<AssetBundle> AssetLoader::OpenBundleAsync(std::string_view name, std::string path) {
    return OpenBundleAsync(name, [path = std::move(path)] { return AssetFiles::OpenArchive(path); });
}

std::shared_ptr<AssetBundle> AssetLoader::OpenBundleAsync(std::string_view name, Opener open) {
    auto bundle = std::make_shared<AssetBundle>(*this, ToLower(name));
    // Entered before the archive is open, so that references can already find it and their loads
    // queue up. A later bundle of the same name takes over the entry.
    mArchives[bundle->GetName()] = bundle;
    Open(bundle, std::move(open));
    return bundle;
}

std::shared_ptr<AssetBundle> AssetLoader::GetResourceFolder(std::string_view folder) {
    // Folders are held until Stop. One that failed to open stays in the map too, and is not opened
    // again.
    std::shared_ptr<AssetBundle>& bundle = mResourceFolders[std::string(folder)];
    if (!bundle) {
        bundle = std::make_shared<AssetBundle>(*this, std::string(folder));
        Open(bundle, std::bind_front(mOpenFolder, bundle->GetName()));
    }
    return bundle;
}

void AssetLoader::Open(const std::shared_ptr<AssetBundle>& bundle, Opener open) {
    // Jobs hold bundles and loads weakly, so that they are never destroyed on a loader thread.
    mWork.Post([open, name = bundle->GetName(), weak = std::weak_ptr(bundle)]() -> BackgroundWork::FollowUp {
        std::shared_ptr<AssetFiles> files;
        try {
            files = open();
        } catch (const std::exception& failure) {
            Log::Error("Cannot open the bundle {}: {}", name, failure.what());
        }
        // A failed opening also clears mOpening, but leaves mFiles null. Queued loads then end
        // without an asset instead of waiting for good.
        return [weak, files] {
            if (const std::shared_ptr<AssetBundle> opened = weak.lock()) {
                opened->mFiles = files;
                opened->mOpening = false;
            }
        };
    });
}

std::shared_ptr<AssetLoad> AssetLoader::LoadResourceAsync(std::string_view path) {
    // "icons/ui/Sword" is "Sword" in the folder "icons/ui". Without a slash the folder is "", and
    // npos + 1 wraps to 0, so the whole path names the asset.
    const std::size_t slash = path.rfind('/');
    return GetResourceFolder(slash == std::string_view::npos ? "" : path.substr(0, slash))
        ->LoadAsync(path.substr(slash + 1));
}

std::string_view AssetLoader::ResourceFolderOf(std::string_view bundleName) {
    const std::size_t dot = bundleName.rfind('.');
    return bundleName.substr(0, dot == std::string_view::npos ? 0 : dot);
}

std::shared_ptr<AssetLoad> AssetLoader::Request(std::string_view reference, AssetBundle* home) {
    if (reference.empty() || reference.starts_with(kBuiltInPrefix))
        return nullptr;
    const std::size_t colon = reference.find(':');
    if (colon == std::string_view::npos)
        return home ? home->LoadAsync(reference) : LoadResourceAsync(reference);

    const std::string bundleName = ToLower(reference.substr(0, colon));
    const std::weak_ptr<AssetBundle>* known = FindValue(mArchives, bundleName);
    std::shared_ptr<AssetBundle> bundle = known ? known->lock() : nullptr;
    // A bundle that someone still holds comes first. Otherwise "icons.pack:Sword" is looked for in
    // the resource folder "icons", and a bundle name without an ending leads nowhere.
    if (const std::string_view folder = ResourceFolderOf(bundleName); !bundle && !folder.empty())
        bundle = GetResourceFolder(folder);
    return bundle ? bundle->LoadAsync(reference.substr(colon + 1)) : nullptr;
}

Object* AssetLoader::LoadForScene(std::string_view reference, const ClassInfo& type) {
    const std::shared_ptr<AssetLoad> load = Request(reference, nullptr);
    if (load)
        Wait(*load);
    Object* asset = load ? load->GetAsset() : ResolveBuiltInReference(reference, type);
    if (!asset && !reference.empty())
        Log::Warning("The scene cannot find the {} \"{}\"", type.name, reference);
    return asset;
}

void AssetLoader::Begin(const std::shared_ptr<AssetLoad>& load) {
    mUnfinished.push_back(load);
    StartDecoding(load);
}

void AssetLoader::StartDecoding(const std::shared_ptr<AssetLoad>& load) {
    const AssetBundle& bundle = load->mBundle;
    // The load stays Queued, and Advance tries it again.
    if (bundle.IsOpening())
        return;
    if (!bundle.IsOpen())
        return load->End();
    load->mStage = AssetLoad::Stage::Decoding;
    // The job shares ownership of the files, so it can finish reading even if the bundle goes
    // meanwhile. Its follow-up passes over a load that is gone or was ended in the meantime.
    mWork.Post([files = bundle.mFiles, name = load->mName, weak = std::weak_ptr(load)]() -> BackgroundWork::FollowUp {
        return [weak, decoded = AssetLoad::Decode(*files, name)] {
            if (const std::shared_ptr<AssetLoad> waiting = weak.lock(); waiting && !waiting->IsDone())
                waiting->Make(decoded);
        };
    });
}

/// Links a document once everything that it leads to has its objects. What is referred to comes first, as far as
/// circles allow, so that an asset can check its references when its fields are set.
void AssetLoader::LinkIfReady(const std::shared_ptr<AssetLoad>& load) {
    struct Visit {
        std::shared_ptr<AssetLoad> load;
        NameMap<std::shared_ptr<AssetLoad>>::const_iterator next;
    };
    // A depth-first walk with its own stack. A load enters the order after all that it refers to,
    // and `seen` cuts circles: if A refers to B, and B to C and back to A, the order is C, B, A.
    // If anything reached is still queued or decoding, nothing is linked and a later Advance walks
    // again.
    std::vector<Visit> trail{{load, load->mReferences.begin()}};
    std::unordered_set<const AssetLoad*> seen{load.get()};
    std::vector<std::shared_ptr<AssetLoad>> order;
    while (!trail.empty()) {
        Visit& visit = trail.back();
        if (visit.next == visit.load->mReferences.end()) {
            order.push_back(std::move(visit.load));
            trail.pop_back();
            continue;
        }
        // Steps the iterator on before anything is pushed, since push_back may move the Visit that
        // `visit` refers to.
        const std::shared_ptr<AssetLoad>& referred = (visit.next++)->second;
        if (referred->mStage < AssetLoad::Stage::Linking)
            return;
        if (!referred->IsDone() && seen.insert(referred.get()).second)
            trail.push_back({referred, referred->mReferences.begin()});
    }
    // Linking ends a load and clears its references, so it starts only when the walk over them is
    // complete.
    for (const std::shared_ptr<AssetLoad>& ready : order)
        if (!ready->IsDone())
            ready->Link();
}

void AssetLoader::Advance(double deadline) {
    // The clock is read after a job is finished, so each call takes at least one if there is any,
    // even past the deadline.
    while (mWork.FinishOne() && Time::GetRealTime() < deadline) {
    }
    // Newest first, since a document begins before what it refers to. Each frame links at least one that is ready.
    for (std::size_t i = mUnfinished.size(); i-- > 0;) {
        // Copied, and reached by index, so that the loop holds up if linking starts new loads and
        // the vector grows.
        const std::shared_ptr<AssetLoad> load = mUnfinished[i];
        if (load->mStage == AssetLoad::Stage::Queued) {
            StartDecoding(load);
        } else if (load->mStage == AssetLoad::Stage::Linking) {
            LinkIfReady(load);
            if (load->IsDone() && Time::GetRealTime() >= deadline)
                break;
        }
    }
    std::erase_if(mUnfinished, [](const std::shared_ptr<AssetLoad>& load) { return load->IsDone(); });
}

void AssetLoader::Update() {
    // The work is checked as well, since a bundle can be opening while no load is unfinished.
    if (!mUnfinished.empty() || !mWork.IsIdle())
        Advance(Time::GetRealTime() + FrameBudget());
}

void AssetLoader::Wait(const AssetLoad& load) {
    while (true) {
        Advance(std::numeric_limits<double>::infinity());
        if (load.IsDone())
            return;
        // The load is still not done after all finished jobs were taken, so this waits for another
        // instead of spinning.
        mWork.AwaitOne();
    }
}

void AssetLoader::ReleaseUnusedAssets() {
    std::vector<Ref<Object>> unheld;
    const auto collect = [&](const AssetBundle& bundle) {
        // A use count of 1 means that only the bundle holds the load. Loads under way are passed
        // over, as GetAsset gives null for them.
        for (const auto& [name, load] : bundle.mLoads)
            if (Object* asset = load->GetAsset(); asset && load.use_count() == 1 && !asset->IsHidden())
                unheld.emplace_back(asset);
    };
    for (const auto& [name, archive] : mArchives)
        if (const std::shared_ptr<AssetBundle> bundle = archive.lock())
            collect(*bundle);
    for (const auto& [name, folder] : mResourceFolders)
        collect(*folder);
    // Destroyed only after every bundle was searched, so that all candidates are judged together.
    // The loads stay in their bundles, and the next LoadAsync sees the missing asset and loads it
    // anew.
    for (Ref<Object>& asset : FindUnreferenced(unheld))
        DestroyNow(asset);
}

void AssetLoader::Stop() {
    mWork.Stop();
    for (const std::shared_ptr<AssetLoad>& load : std::exchange(mUnfinished, {}))
        load->End();
    // A bundle whose opening was cut short would otherwise count as opening for good, and later
    // loads from it would stay queued. Now they end at once.
    for (const auto& [name, archive] : std::exchange(mArchives, {}))
        if (const std::shared_ptr<AssetBundle> bundle = archive.lock())
            bundle->mOpening = false;
    mResourceFolders.clear();
}

} // namespace vantor::engine
