// Calls every exported member with hostile arguments; export_walk.lua chooses them. A script error or a neutral
// result passes. What fails is a crash, a hang, a report of the sanitizers or a bloated process.

#include "base/Files.h"
#include "binding/Exports.h"
#include "core/GameStateMachine.h"
#include "engine/world/ObjectTable.h"
#include "engine/world/SceneObject.h"
#include "engine/world/StoredTypes.h"
#include "engine/world/Time.h"
#include "script/ScriptManager.h"
#include "support/ProjectPaths.h"
#include "support/TestClient.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>
#include <set>

namespace vantor {
namespace {

using namespace engine;

constexpr int kShards = 8;

/// What the walk needs and scripts cannot do.
struct Walk {
    static inline test::TestClient* sClient = nullptr;
    static inline bool sReached = false;

    /// The walker, which scripts cannot read from a file: their dofile reads only the game's scripts.
    static std::string Source() {
        return std::string(AsText(ReadFile(test::SourcePath("tests/facade/export_walk.lua")).value()));
    }

    /// A new asset, or a component on a new object below `parent`; null if the class cannot be made.
    static Object* Make(const ClassInfo& type, Transform* parent) {
        std::unique_ptr<Object> made = type.make ? type.make() : nullptr;
        if (dynamic_cast<Component*>(made.get()))
            return &SceneObject::Create("a child", parent).AddComponent(type);
        return made ? &engine::detail::Adopt(std::move(made), type) : nullptr;
    }

    /// One of every class that content can hold, exported or not.
    static std::vector<Ref<Object>> MakeStored(Transform* parent) {
        std::vector<Ref<Object>> made;
        for (const auto& [name, type] : StoredTypes::Get().GetAll())
            if (name != "VantorClient" && name != "GameClient" && name != "LaunchGame")
                made.emplace_back(Make(*type, parent));
        return made;
    }

    static void DestroyAtOnce(Object& object) { DestroyNow(object); }
    static void Step() { sClient->Step(2); }
};

class ExportWalkTest : public testing::TestWithParam<int>, public test::TestClient {
protected:
    ExportWalkTest() : TestClient(DisplayMode::Offscreen, 32, 32) {
        Walk::sClient = this;
        std::filesystem::current_path(Save.GetPath()); // Some members write where they are told to.
        Boot();
        Log::SetEnabled(false);
    }

    /// The last member may have dropped the scripts, or stopped the clock.
    void Recover() {
        Time::SetTimeScale(1);
        const auto isPlaying = [] { return GameStateMachine::Instance().IsIn(GameStateID::Playing); };
        if (!isPlaying() || !ScriptManager::Instance().IsLoadFinish())
            GameStateMachine::Instance().ChangeState(GameStateID::Loading);
        ASSERT_TRUE(StepUntil(isPlaying));
        if (Eval("Walk") != "nil")
            return;
        ScriptManager::Instance().GetLuaState()->Protected([](lua_State* lua) {
            binding::Exports(lua)
                .Class<Walk>("Walk")
                .Field<&Walk::sReached>("reached")
                .Static<&Walk::Make>("Make")
                .Static<&Walk::MakeStored>("MakeStored")
                .Static<&Walk::DestroyAtOnce>("DestroyAtOnce")
                .Static<&Walk::Step>("Step")
                .Static<&Walk::Source>("Source");
        });
        TestClient::Run("Walker = assert(load(Walk.Source(), '@export_walk.lua'))()");
    }

    static void DestroyAllBut(const std::set<std::uint64_t>& kept) {
        for (Ref<Object>& object : ObjectTable::Get().FindAll<Object>())
            if (object && !kept.contains(object.GetHandle().GetId()) && !object->IsHidden() && !Is<Component>(*object))
                DestroyNow(object);
    }
};

TEST_P(ExportWalkTest, NothingThatAScriptPassesBringsTheClientDown) {
    std::set<std::uint64_t> ofTheBoot;
    for (const Ref<Object>& object : ObjectTable::Get().FindAll<Object>())
        ofTheBoot.insert(object.GetHandle().GetId());

    Recover();
    const int members = std::stoi(Eval("Walker.count"));
    EXPECT_GT(members, 1000);
    int unreached = 0;
    for (int member = 1 + GetParam(); member <= members; member += kShards) {
        // Through a field of the test's, since the member may drop the scripts' state.
        TestClient::Run(fmt::format("Walk.reached = Walker.walk({})", member));
        unreached += !Walk::sReached;
        DestroyAllBut(ofTheBoot);
        Recover();
    }
    EXPECT_LT(unreached, members / kShards / 20) << "the walk must get past the binding to test anything";

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    EXPECT_LT(usage.ru_maxrss, 3 << 20) << "kilobytes";
}

INSTANTIATE_TEST_SUITE_P(Shards, ExportWalkTest, testing::Range(0, kShards));

} // namespace
} // namespace vantor
