/*
 * Connects a target's Run to libFuzzer. The initializer builds the one client before any input
 * arrives, and each input then goes through Run inside Try, which swallows an Error and lets other
 * exceptions out.
 */
#include "Driver.h"

#include "engine/world/ObjectTable.h"
#include "engine/world/SceneObject.h"

#include <cstdlib>

namespace vantor::fuzz {

using namespace engine;

namespace {

test::TestClient* sClient = nullptr;

template <class T>
void DestroyUnhidden() {
    for (Ref<T>& object : ObjectTable::Get().FindAll<T>())
        if (object && !object->IsHidden())
            DestroyNow(object);
}

} // namespace

test::TestClient& GetClient() {
    return *sClient;
}

void Require(bool holds) {
    if (!holds)
        std::abort();
}

void ClearWorld() {
    DestroyUnhidden<SceneObject>();
    DestroyUnhidden<Asset>();
    sClient->Step();
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static test::TestClient client;
    sClient = &client;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Try([&] { Run({data, size}); });
    // Reached after a refusal too, so log lines do not pile up over the inputs.
    sClient->Logged.Clear();
    return 0;
}

} // namespace vantor::fuzz
