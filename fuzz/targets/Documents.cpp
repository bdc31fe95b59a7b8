// Documents of every stored type, {"name": document, ...}, which may refer to one another as those of a bundle do.
// They are read, copied, and run for a few frames. Navigation data is also asked for paths.

#include "DocumentMutator.h"
#include "Driver.h"
#include "engine/assets/BuiltInAssets.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/world/Instantiate.h"
#include "engine/world/ObjectReader.h"

// libFuzzer's own mutator, used as the fallback below.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace vantor::fuzz {

using namespace engine;

namespace {

/// Links in the asset loader's order, but on one thread, so that a finding can be repeated.
class Bundle {
public:
    // Only a reference is kept, so the documents must outlive the bundle.
    explicit Bundle(const Json& documents) : mDocuments(documents) {}

    Object* Load(const std::string& name) {
        const Json* document = mDocuments.Find(name);
        // The name is entered before anything is read, so each document is read at most once and a
        // circle of references ends. If A and B refer to each other, loading A stores its object,
        // then loads B, whose reference back to A finds that stored object although its fields are
        // still unread.
        if (document && mObjects.try_emplace(name).second)
            Try([&] {
                ObjectReader reader(*document, name);
                mObjects[name] = reader.GetObject();
                reader.ListReferences([this](std::string_view reference) { Load(std::string(reference)); });
                reader.ReadFields(std::bind_front(&Bundle::Resolve, this));
                // Reached only if the fields were read without an Error, so a reference to any
                // asset never gets a half-read one from this list.
                mComplete.emplace_back(reader.GetObject());
            });
        return mObjects[name].Get();
    }

private:
    // A named reference tries the built-in assets before the documents. kAnyAsset takes the first
    // completed object that the type accepts, then a built-in one, and otherwise null.
    Object* Resolve(std::string_view reference, const ClassInfo& type) {
        if (reference != kAnyAsset) {
            Object* builtin = ResolveBuiltInReference(reference, type);
            return builtin ? builtin : Load(std::string(reference));
        }
        for (const Ref<Object>& object : mComplete)
            if (object && type.accepts(*object))
                return object.Get();
        for (const std::string_view name : {"White", "Cube", "Lit", "Font"})
            if (Object* builtin = FindBuiltInAsset(name, type))
                return builtin;
        return nullptr;
    }

    const Json& mDocuments;
    NameMap<Ref<Object>> mObjects;
    std::vector<Ref<Object>> mComplete;
};

// The data is registered only for these queries and removed by its id, so it does not affect later
// ones.
void Walk(const NavMeshData& ground) {
    const int id = NavMesh::AddNavMeshData(ground);
    for (const float far : {1.0f, 9.0f, 1e4f})
        NavMesh::CalculatePath({0.5f, 0, 0.5f}, {far, 0, far}, far);
    NavMesh::RemoveNavMeshData(id);
}

} // namespace

void Run(ByteView input) {
    const Json documents = Json::Parse(AsText(input));
    Bundle bundle(documents);
    for (const auto& [name, document] : documents.AsMembers()) {
        Object* object = bundle.Load(name);
        if (const NavMeshData* ground = Cast<NavMeshData>(object))
            Walk(*ground);
        if (object)
            Try([&] { Instantiate(*object); });
    }
    // Includes a frame in which no time passes and an unusually long one.
    for (const float seconds : {0.02f, 0.0f, 0.3f})
        GetClient().Step(1, seconds);
    Physics::Raycast({-kForward, kForward}, 100);
    ClearWorld();
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    std::string text(AsText({data, size}));
    MutateDocuments(text, seed);
    // One seed in eight goes to the general mutator, which can also break the JSON. So does a
    // result that would overflow the buffer; `data` is still untouched then, because the change
    // was made on a copy.
    if (seed % 8 == 0 || text.size() > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    return std::ranges::copy(text, data).out - data;
}

} // namespace vantor::fuzz
