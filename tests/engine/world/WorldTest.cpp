/*
 * Tests the object world from outside: lifecycle notifications, transforms, routines and timed
 * calls, references, templates and scene loading. Most lifecycle checks use Witness, a component
 * that appends each notification to one global string and can run a hook at that moment, so a test
 * can compare the exact order or interfere in the middle of a loop. Routines write to the same
 * string. Work that the engine defers happens in Step, so tests step before they look at its
 * effects.
 */
#include "base/Error.h"
#include "engine/world/Instantiate.h"
#include "engine/world/ObjectReader.h"
#include "engine/world/ObjectTable.h"
#include "engine/world/Scenes.h"
#include "engine/world/Scheduler.h"
#include "engine/world/StoredTypes.h"
#include "support/ExpectNear.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace vantor::engine {
namespace {

using test::ExpectNear;

std::string gNotes;

// Empties the notes as it returns them, so each check sees only what happened since the last one.
std::string TakeNotes() {
    return std::exchange(gNotes, {});
}

/// Notes its notifications, and runs a hook in those that have one.
class Witness : public Component {
public:
    struct Record {
        int number = 0;
        void ListFields(FieldVisitor& fields) { fields("number", number); }
    };

    std::map<std::string, std::function<void()>> Hooks;
    Ref<Transform> Target;
    std::vector<Record> Records;
    Color Tint;

    void ListFields(FieldVisitor& fields) override {
        fields("target", Target);
        fields("records", Records);
        fields("tint", Tint);
    }

private:
    // The note is written before the hook runs, so a hook that assigns gNotes also wipes the note
    // of its own event.
    void Note(const std::string& event) {
        gNotes += GetName() + "." + event + " ";
        if (const auto* hook = FindValue(Hooks, event))
            (*hook)();
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

class WorldTest : public testing::Test, public test::TestEngine {
protected:
    // The class must be registered before a template or scene can name "Witness" as a type.
    WorldTest() { StoredTypes::Get().Add<Witness>(); }

    static Witness& Add(std::string name, Component* parent = nullptr) {
        return SceneObject::Create(std::move(name), parent ? &parent->GetTransform() : nullptr).AddComponent<Witness>();
    }
};

TEST_F(WorldTest, NotificationsFollowActivity) {
    Witness& a = Add("a");
    const Ref<Witness> b = Add("b", &a);
    Step();
    EXPECT_EQ(TakeNotes(), "a.create a.enable b.create b.enable a.start b.start a.update b.update ");

    a.GetSceneObject().SetActive(false);
    // Added below an inactive parent, it gets no notification at all, not even a destroy when it
    // goes down with a.
    Add("late", &a);
    Step();
    EXPECT_EQ(TakeNotes(), "a.disable b.disable ");

    b->GetTransform().SetParent(nullptr);
    Destroy(a.GetSceneObject());
    Step();
    // Moved out from under a, b is active again and is enabled, but not started a second time.
    // Destroy waits for the step, so a's note follows b's update; a was already disabled and is
    // not disabled again.
    EXPECT_EQ(TakeNotes(), "b.enable b.update a.destroy ");
}

TEST_F(WorldTest, LoopsSurviveWhatTheirCallbacksDo) {
    Witness& first = Add("first");
    Witness& second = Add("second");
    Witness& third = Add("third");
    Step();
    // Removes a component the loop has yet to reach, then the one it is in, adds another and
    // fails. The error must be logged and the loop must still get to third.
    first.Hooks["update"] = [&] {
        DestroyNow(second.GetSceneObject());
        DestroyNow(first);
        Add("new");
        throw Error("and then it fails");
    };
    third.Hooks["update"] = [] { gNotes = "third ran"; };
    Step();
    // The hook of third replaced all earlier notes; only the beginning is compared because later
    // notifications may follow.
    EXPECT_THAT(TakeNotes(), testing::StartsWith("third ran"));
    EXPECT_TRUE(Logged.Has("and then it fails"));
}

TEST_F(WorldTest, AChildMayDestroyItsParentWhileBeingDestroyed) {
    const std::size_t before = ObjectTable::Get().GetCount();
    Witness& parent = Add("parent");
    Witness& child = Add("child", &parent);
    child.Hooks["destroy"] = [&] {
        // An object that is being destroyed accepts no new children.
        EXPECT_THROW(Add("refused", &child), Error);
        // Destroys the parent while its child is still halfway through its own destruction. The
        // final count shows that each object leaves the table and that the refused one left
        // nothing behind.
        DestroyNow(parent.GetSceneObject());
    };
    DestroyNow(child.GetSceneObject());
    Step();
    EXPECT_EQ(ObjectTable::Get().GetCount(), before);
}

TEST_F(WorldTest, PlacementComposesAndSurvivesReparenting) {
    Transform& parent = SceneObject::Create("parent").GetTransform();
    Transform& child = SceneObject::Create("child", &parent).GetTransform();
    child.SetLocalPosition({0, 0, 1});
    ExpectNear(child.GetPosition(), {0, 0, 1});

    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale(Vec3(2));
    // Scale comes first, then rotation: (0, 0, 1) doubles to (0, 0, 2), and 90 degrees about y
    // turn forward into right. The inverse below takes (4, 0, 0) - (2, 0, 0), turns it back to (0,
    // 0, 2) and halves it.
    ExpectNear(child.GetPosition(), {2, 0, 0});
    ExpectNear(child.InverseTransformPoint({4, 0, 0}), {0, 0, 1});

    // Leaving the parent keeps the placement in the world, so the local values become the former
    // world ones.
    child.SetParent(nullptr);
    ExpectNear(child.GetLocalPosition(), {2, 0, 0});
    ExpectNear(child.GetLocalScale(), Vec3(2));
    ExpectNear(child.GetLocalEulerAngles(), {0, 90, 0});
}

TEST_F(WorldTest, RotationsKeepTheirConventions) {
    // Angles apply in the order z, x, y: 90 about x turns up into forward, then 90 about y turns
    // forward into right. In the next line z turns right into up, and x turns that into forward.
    ExpectNear(FromEuler({90, 90, 0}) * kUp, kRight);
    ExpectNear(FromEuler({90, 0, 90}) * kRight, kForward);
    // The last case looks straight along the vertical, where turns about y and z become one; the
    // whole turn must come back as y, with z at 0.
    for (const Vec3& angles : {Vec3(10, 20, 30), Vec3(300, 200, 100), Vec3(90, 45, 0)})
        ExpectNear(ToEuler(FromEuler(angles)), angles);
    // The direction need not have unit length, and it is parallel to up here, so up cannot help to
    // fix the roll.
    ExpectNear(LookRotation({0, -3, 0}) * kForward, -kUp);
    // Opposite directions have no single shortest axis between them; the half turn must go about
    // up.
    ExpectNear(FromToRotation(kForward, -kForward) * kUp, kUp);
}

TEST_F(WorldTest, TheHierarchyHasABoundedDepth) {
    Transform* deepest = nullptr;
    for (int depth = 0; depth < Transform::kMaxDepth; ++depth)
        deepest = &SceneObject::Create("link", deepest).GetTransform();
    EXPECT_THROW(SceneObject::Create("one more", deepest), Error);
    // Moving a root must count everything below it: the new parent alone is shallow, but the
    // deepest link would pass the limit.
    EXPECT_THROW(deepest->GetRoot().SetParent(&SceneObject::Create("above").GetTransform()), Error);
}

Routine NoteAfter(float seconds) {
    co_yield Seconds(seconds);
    gNotes += "child ";
}

// Taken by value, because a coroutine outlives the call that starts it; a reference to the
// caller's temporary would dangle.
Routine NoteAround(Routine child) {
    gNotes += "begin ";
    co_yield std::move(child);
    gNotes += "end ";
}

TEST_F(WorldTest, RoutinesWaitNestAndStopWithTheirObject) {
    Transform& owner = SceneObject::Create("owner").GetTransform();
    owner.StartRoutine(NoteAround(NoteAfter(0.1f)));
    Step(4);
    EXPECT_EQ(TakeNotes(), "begin ");
    Step();
    // The outer routine resumes in the same step in which its child finishes.
    EXPECT_EQ(TakeNotes(), "child end ");

    // Stopped before its first step, a routine notes nothing even with no delay.
    owner.StopRoutine(owner.StartRoutine(NoteAfter(0)));
    owner.StartRoutine(NoteAfter(0.1f));
    Step();
    // Deactivating the object stops its routine; ten more steps would otherwise be ample for the
    // 0.1 s.
    owner.GetSceneObject().SetActive(false);
    Step(10);
    EXPECT_EQ(TakeNotes(), "");
}

TEST_F(WorldTest, ARepeatingCallKeepsItsPaceAndMayCancelItself) {
    Transform& owner = SceneObject::Create("owner").GetTransform();
    int calls = 0;
    owner.CallRepeating("tick", 0, 0.05f, [&] {
        if (++calls == 21)
            owner.CancelCalls("tick");
    });
    Step(50);
    // With steps of 0.02 s, 50 of them make 1 s: one call at 0 and 20 more at every 0.05 s.
    // Counting each interval from the step that ran the last call would stretch it to 0.06 s and
    // give only 17.
    EXPECT_EQ(calls, 21);
    EXPECT_FALSE(owner.HasPendingCall("tick"));
}

TEST_F(WorldTest, ReferencesAndTheSchedulerAssertTheirContracts) {
    if (!kAssertions)
        GTEST_SKIP() << "the assertions are off in this build";
    // This style runs the test binary afresh for each death check instead of only forking, which
    // matters in a process with threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Transform& owner = SceneObject::Create("owner").GetTransform();
    // The handle is that of a Transform, which a reference to a Witness must not admit.
    EXPECT_DEATH(Ref<Witness>(owner.GetHandle()), R"(Ref\.h:[0-9]+: assertion failed: detail::AdmitsHandle)");
    EXPECT_DEATH(
        {
            owner.CallAfter("again", 0.01f, [] { Scheduler::Get().Update(); });
            Step(3);
        },
        R"(Scheduler\.cpp:[0-9]+: assertion failed: not re-entered)");
}

TEST_F(WorldTest, CopiesOfATemplateRemapTheirOwnReferences) {
    const Json document = Json::Parse(R"({"type": "SceneObject", "layer": 5, "rotation": [0, 90, 0],
        "components": [{"type": "Witness", "target": "#hand", "records": [{"number": 4}], "tint": {"g": 1}}],
        "children": [{"name": "hand", "active": false, "position": [0, 0, 1]}]})");
    ObjectReader reader(document, "role");
    reader.ReadFields({});
    // Reading a template wakes nothing, and Find does not see it; only the copy made below is
    // created and enabled.
    EXPECT_EQ(TakeNotes(), "");
    EXPECT_EQ(SceneObject::Find("role"), nullptr);

    SceneObject& copy = Instantiate(*Cast<SceneObject>(&reader.GetObject()));
    EXPECT_EQ(TakeNotes(), "role.create role.enable ");
    const Witness& witness = *copy.GetComponent<Witness>();
    // "#hand" must lead to the hand below this copy, not to the one in the template. Find reaches
    // it although it is inactive.
    EXPECT_EQ(witness.Target.Get(), copy.GetTransform().Find("hand"));
    EXPECT_FALSE(witness.Target->GetSceneObject().IsActive());
    ExpectNear(witness.Target->GetPosition(), {1, 0, 0});
    EXPECT_EQ(witness.Records.at(0).number, 4);
    // Channels that the document leaves out keep their defaults: red and blue 0, alpha 1.
    EXPECT_EQ(witness.Tint, (Color{0, 1, 0, 1}));
    EXPECT_EQ(copy.GetLayer(), 5);
}

TEST_F(WorldTest, ABadSceneNamesItsFaultAndLeavesTheCurrentOne) {
    const Ref<SceneObject> current = SceneObject::Create("current");
    const std::size_t before = ObjectTable::Get().GetCount();
    const std::pair<const char*, const char*> cases[] = {
        {R"({"components": [{"type": "Nothing"}]})", "unknown type \"Nothing\""},
        {R"({"components": [{"type": "Witness", "records": [{"number": 1.5}]}]})", "Witness.records[0].number"},
        {R"({"components": [{"type": "Witness", "target": "#absent"}]})", "no Transform at \"#absent\""},
        {R"({"position": [1, 2]})", "expected 3 numbers"},
        {R"({"layer": 32})", "layer 32"},
        {R"({)", "malformed JSON"},
    };
    for (const auto& [tree, fault] : cases) {
        // Doubled braces are literal to fmt, so {"layer": 32} becomes {"objects": [{"layer":
        // 32}]}.
        App.Write("scenes/bad.json", fmt::format(R"({{"objects": [{}]}})", tree));
        EXPECT_THAT([] { Scenes::Get().Load("bad"); },
                    testing::ThrowsMessage<Error>(AllOf(testing::HasSubstr("bad.json"), testing::HasSubstr(fault))));
        // An equal count means that the half-read scene left no objects behind and that the
        // current ones were not unloaded.
        EXPECT_EQ(ObjectTable::Get().GetCount(), before) << tree;
    }

    const Ref<SceneObject> kept = SceneObject::Create("kept");
    kept->KeepAcrossScenes();
    App.Write("scenes/good.json", R"({"objects": [{"name": "next"}]})");
    Scenes::Get().LoadLater("good");
    Step();
    // The step carries out the delayed load: the reference to the unloaded object turns null,
    // while the object marked to be kept survives.
    EXPECT_TRUE(!current && kept && SceneObject::Find("next"));
}

} // namespace
} // namespace vantor::engine
