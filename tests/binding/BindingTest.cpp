/*
 * Exports a few C++ types to a Lua state, runs short scripts against them and checks values,
 * lifetimes and the exact wording of errors. Probe supplies static functions for the scripts to
 * call, and static members through which script and test share a callback, an object and the state
 * itself. The fixture makes a new state for each test. Run returns the error text, empty on
 * success, and globals set in one Run last until the next. Destroying an engine object takes
 * effect at Step, so tests call that between destroying an object and looking for the result.
 */
#include "base/StringMap.h"
#include "binding/Exports.h"
#include "engine/world/SceneObject.h"
#include "script/engine/EngineExports.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace vantor::binding {
namespace {

using testing::HasSubstr;

struct Shape {
    virtual ~Shape() = default;
    int CountSides() const { return sides; }
    int sides = 3;
};

/// Puts Shape at a non-zero offset, so that a missing pointer adjustment shows.
struct Named {
    virtual ~Named() = default;
    std::string label = "box";
};

// The order of the bases matters: Named comes first, so a pointer to the Shape part differs from a
// pointer to the Box.
struct Box : Named, Shape {};

struct WideTransform : engine::Transform {
    // A value of its own, by which a script can tell that it reached the wider type.
    float width = 7;
};

// Everything is static, so that the exported functions need no object and the tests can look at
// the same members from C++. The state is held here too, because Retire has to reach it from
// inside a script.
struct Probe {
    static inline std::function<int(int)> sCallback;
    static inline std::shared_ptr<Shape> sKept;
    static inline std::shared_ptr<LuaState> sState;

    template <class T>
    static T Echo(T value) {
        return value;
    }
    // The plain references are outputs, which the script does not pass; they come back after the
    // result in the order of the parameters. Divide(7, 2) therefore gives false, 1, 3, although
    // remainder and quotient stand on either side of the inputs.
    static bool Divide(int& remainder, int a, int b, int& quotient) {
        if (b == 0)
            throw Error("division by zero");
        remainder = a % b;
        quotient = a / b;
        return remainder == 0;
    }
    static std::string OfBytes(ByteView) { return "bytes"; }
    static std::string OfText(std::string_view) { return "text"; }
    static std::string OfBytesAndNumber(ByteView, int) { return "bytes and number"; }
    // Exported together with OfText as one set of forms. There the outputs do count as arguments:
    // a script passes two values to pick this form, which messages show as (_, _).
    static void WithOutputs(float& x, float& y) {
        x = 1;
        y = 2;
    }
    // Goes from C++ back into the script. If the callback fails, the error is reported and the
    // result is 0.
    static int Fire(int value) { return sCallback(value); }
    // Empties sState before retiring the state, so that from then on only calls still running in
    // it can hold it.
    static void Retire() { std::exchange(sState, nullptr)->Retire(); }
    // Changes the object's transform without returning anything, so the script is not handed its
    // value anew.
    static void Widen(engine::SceneObject& object) { object.AddComponent(engine::ClassOf<WideTransform>()); }

    // Hand-written host functions that get their stack wrong, or fail half-way.
    static int LeavesOneTooMany(lua_State* lua) {
        StackGuard stack(lua);
        lua_pushinteger(lua, 1);
        lua_pushinteger(lua, 2);
        // Two values were pushed but one is declared, which is the mismatch that the guard has to
        // notice.
        return stack.Returns(1);
    }
    static int FailsAfterAPush(lua_State* lua) {
        StackGuard stack(lua);
        lua_pushinteger(lua, 1);
        // luaL_error does not return, so Returns is not reached and the guard goes away with one
        // value still on the stack. That must count as a failed call, not as an unbalanced one.
        return stack.Returns(luaL_error(lua, "failed after a push"));
    }
};

class BindingTest : public testing::Test, public test::TestEngine {
protected:
    BindingTest() {
        Probe::sState = LuaState::Create();
        Probe::sState->Protected([](lua_State* thread) {
            Exports lua(thread);
            ExportWorld(lua);
            lua.Class<WideTransform, engine::Transform>("Test.Wide").Field<&WideTransform::width>("width");
            // Shape is exported before Box, which names it as its base.
            lua.Class<Shape>("Test.Shape").Field<&Shape::sides>("sides").Method<&Shape::CountSides>("CountSides");
            lua.Class<Box, Shape>("Test.Box").Constructor<&New<Box>>().ReadOnlyField<&Box::label>("label");
            // A Static with one function is called directly. With several, as in Kind and Outputs,
            // the arguments decide which one runs.
            lua.Class<Probe>("Probe")
                .Static<&Probe::Echo<bool>>("Bool")
                .Static<&Probe::Echo<int>>("Int")
                .Static<&Probe::Echo<std::uint64_t>>("Unsigned")
                .Static<&Probe::Echo<float>>("Float")
                .Static<&Probe::Echo<std::string>>("Text")
                .Static<&Probe::Echo<Bytes>>("Bytes")
                .Static<&Probe::Echo<Vec3>>("Vector")
                .Static<&Probe::Echo<Color>>("Colour")
                .Static<&Probe::Echo<std::vector<int>>>("List")
                .Static<&Probe::Echo<StringMap>>("Map")
                .Static<&Probe::Echo<engine::Transform*>>("Transform")
                .Static<&Probe::Divide>("Divide")
                .Static<&Probe::OfBytes, &Probe::OfText, &Probe::OfBytesAndNumber>("Kind")
                .Static<&Probe::WithOutputs, &Probe::OfText>("Outputs")
                .Static<&Probe::Fire>("Fire")
                .Static<&Probe::Retire>("Retire")
                .Static<&Probe::Widen>("Widen")
                .Static<&Probe::LeavesOneTooMany>("LeavesOneTooMany")
                .Static<&Probe::FailsAfterAPush>("FailsAfterAPush")
                .Field<&Probe::sCallback>("callback")
                .Field<&Probe::sKept>("kept");
        });
    }
    // A destructor's body runs before those of the bases, so the state closes while TestEngine
    // still stands. After Retire the pointer is already null and this does nothing.
    ~BindingTest() override { Probe::sState.reset(); }

    /// The error, or nothing.
    static std::string Run(std::string_view source) { return Probe::sState->DoString(source).error; }

    /// The error without its traceback.
    static std::string RunForMessage(std::string_view source) {
        const std::string error = Run(source);
        // The traceback starts on the second line. Without a line break, find gives npos and the
        // whole text is kept.
        return error.substr(0, error.find('\n'));
    }
};

TEST_F(BindingTest, ValuesCrossUnchanged) {
    // Some conversions are more than a copy. An infinite or too large number becomes a finite
    // float, -1 passes through an unsigned 64-bit integer and returns as -1, a colour without
    // alpha gets 1, and bytes are indexed from 1 with nil outside. A string is text where a form
    // takes text, but serves as bytes in Kind('s', 1), where only the form with bytes has a
    // number.
    for (const char* claim : {
             "Probe.Bool(false) == false",
             "math.type(Probe.Int(3.0)) == 'integer'",
             "Probe.Unsigned(-1) == -1",
             "Probe.Float(math.huge) < math.huge and Probe.Float(-1e300) < -1e38",
             "Probe.Text('a\\0b') == 'a\\0b'",
             "tostring(Probe.Bytes('a\\0b')) == 'a\\0b' and #Engine.Bytes('abc') == 3",
             "Engine.Bytes('abc')[1] == 97 and Engine.Bytes('abc')[0] == nil and Engine.Bytes('abc')[4] == nil",
             "Probe.Vector({x = 1, y = 2, z = 3}).z == 3",
             "Probe.Colour({r = 1, g = 0, b = 0}).a == 1",
             "table.concat(Probe.List({4, 5, 6}), ',') == '4,5,6'",
             "Probe.Map({key = 'value'}).key == 'value'",
             "Probe.Transform(nil) == nil",
             "Probe.Int(1, 'further arguments are ignored') == 1",
             "table.concat({select(2, Probe.Divide(7, 2))}, ',') == '1,3'",
             "Probe.Kind('s') == 'text' and Probe.Kind(Engine.Bytes('s')) == 'bytes'",
             "Probe.Kind('s', 1) == 'bytes and number'",
             "select(2, Probe.Outputs(0, 0)) == 2",
         })
        EXPECT_EQ(Run(fmt::format("assert({})", claim)), "") << claim;
}

TEST_F(BindingTest, BadCallsAreScriptErrors) {
    // Lua's own conversion between strings and numbers does not apply: Int('1') and Text(1) are
    // refused. Int(3.0) is accepted in the test above because 3.0 is a whole number, while 1.5 is
    // not, and 1 << 40 does not fit an int.
    const std::pair<const char*, const char*> cases[] = {
        {"Probe.Int(1.5)", "no integer representation"},
        {"Probe.Int('1')", "integer expected, got string"},
        {"Probe.Int(1 << 40)", "out of range"},
        {"Probe.Float(0/0)", "NaN"},
        {"Probe.Bool()", "boolean expected, got no value"},
        {"Probe.Text(1)", "string expected"},
        {"Probe.Vector({x = 1})", "lacks the field 'y'"},
        {"Probe.List({1, 'two'})", "bad argument #1 to 'Probe.List' (in the table"},
        {"Probe.Transform(Engine.SceneObject('a'))", "Transform expected, got Engine.SceneObject"},
        {"Probe.Transform(io.stdout)", "Transform expected"},
        {"Probe.Divide(1, 0)", "division by zero"},
        {"Probe.FailsAfterAPush()", "failed after a push"},
        {"Probe.Outputs()", "No matched override function to call"},
        {"Probe.kept = Engine.Bytes('')", "Test.Shape expected"},
        {"Test.Box().label = 'x'", "no field 'label' that can be set"},
        {"Engine.Bytes('a')[2] = 0", "index out of range"},
        {"Engine.Transform()", "cannot be constructed"},
        {"Engine.SceneObject('a'):AddComponent(Engine.SceneObject)", "cannot be added"},
        {"Engine.SceneObject('a'):AddComponent({})", "class of engine objects expected"},
    };
    for (const auto& [source, message] : cases)
        EXPECT_THAT(Run(source), HasSubstr(message)) << source;
}

// Each message says where the mistake is, what was called or set, and what is wrong with it.
TEST_F(BindingTest, AMistakeIsNamedWhereItWasMade) {
    // The messages are compared whole, position included. Where pcall calls the function directly,
    // no line of script made the call, so there is no "chunk:1:" in front, and error(message, 0)
    // adds none. A field is named by the class that declares it: sides set on a Test.Box is
    // reported as Test.Shape.sides.
    const std::pair<const char*, const char*> cases[] = {
        {"local t = Engine.SceneObject('a').transform\nEngine.Object.Destroy(t, 'soon', nil)",
         "chunk:2: No matched override function to call: Engine.Object.Destroy(Engine.Transform, string, nil); its "
         "forms are (Engine.Object) and (Engine.Object, number)"},
        {"Probe.Outputs()",
         "chunk:1: No matched override function to call: Probe.Outputs(); its forms are (_, _) and (string)"},
        {"local ok, message = pcall(Probe.Kind, Engine.Bytes('a'), 1.5) error(message, 0)",
         "No matched override function to call: Probe.Kind(Engine.Bytes, number); its forms are (Engine.Bytes), "
         "(string) and (Engine.Bytes, integer)"},
        {"Engine.SceneObject('a').layer = 1.5",
         "chunk:1: bad value for Engine.SceneObject.layer (number has no integer representation)"},
        {"Test.Box().sides = 2.5", "chunk:1: bad value for Test.Shape.sides (number has no integer representation)"},
        {"Probe.kept = Engine.Bytes('')", "chunk:1: bad value for Probe.kept (Test.Shape expected, got Engine.Bytes)"},
        {"Engine.SceneObject('a').transform.parent = 5",
         "chunk:1: bad value for Engine.Transform.parent (Transform expected, got number)"},
        {"Engine.SceneObject('a'):SetActive('yes')",
         "chunk:1: bad argument #1 to 'Engine.SceneObject.SetActive' (boolean expected, got string)"},
        {"local o = {SetActive = Engine.SceneObject('a').SetActive} o:SetActive(true)",
         "chunk:1: calling 'Engine.SceneObject.SetActive' on bad self (SceneObject expected, got table)"},
        {"Probe.Int(1, 2) Probe.Int('1')", "chunk:1: bad argument #1 to 'Probe.Int' (integer expected, got string)"},
        {"Engine.SceneObject(5)", "chunk:1: bad argument #1 to 'Engine.SceneObject' (string expected, got number)"},
        {"local ok, message = pcall(Probe.Int, 1.5) error(message, 0)",
         "bad argument #1 to 'Probe.Int' (number has no integer representation)"},
    };
    for (const auto& [source, message] : cases)
        EXPECT_EQ(RunForMessage(source), message) << source;
}

// A slip that Lua itself would report as a call of nil, or as a bad receiver, is named with its likely mend.
TEST_F(BindingTest, AMistakeNamesItsMend) {
    // Reading an unknown member gives nil and is no error by itself; only calling it fails. The
    // message therefore has to link the failed call to the look-up that missed. A suggestion is
    // made only when some name is near enough, so Fly gets none.
    const std::pair<const char*, const char*> cases[] = {
        {"local t = Engine.SceneObject('a').transform\nt:GetSiblngIndex()",
         "chunk:2: Engine.Transform has no member 'GetSiblngIndex'; did you mean GetSiblingIndex?"},
        {"Engine.SceneObject('a').transform.getchild(0)",
         "chunk:1: Engine.Transform has no member 'getchild'; did you mean GetChild?"},
        {"Engine.SceneObject('a').transform:Fly()", "chunk:1: Engine.Transform has no member 'Fly'"},
        {"Engine.Transform.SetSiblngIndex(nil)",
         "chunk:1: Engine.Transform has no member 'SetSiblngIndex'; did you mean SetSiblingIndex?"},
        {"Engine.SceneObjct('a')", "chunk:1: Engine has no class 'SceneObjct'; did you mean SceneObject?"},
        {"Engine.SceneObjct.Find('a')", "chunk:1: Engine has no class 'SceneObjct'; did you mean SceneObject?"},
        {"Engine.SceneObject('a').transform.parnet = nil",
         "chunk:1: Engine.Transform has no field 'parnet' that can be set; did you mean parent?"},
        {"local t = Engine.SceneObject('a').transform\nt.GetChild(0)",
         "chunk:2: bad argument #1 to 'Engine.Transform.GetChild' (Transform expected, got number); a method is "
         "called with ':', as in object:GetChild(...)"},
        {"local t = Engine.SceneObject('a').transform\nEngine.Object.Destroy(t, 1, 2)",
         "chunk:2: No matched override function to call: Engine.Object.Destroy(Engine.Transform, number, number); "
         "its forms are (Engine.Object) and (Engine.Object, number)"},
        // Only the miss made where the error is raised explains it.
        {"local t = Engine.SceneObject('a').transform local x = t.Foo\nlocal p = {} p.Foo()",
         "chunk:2: attempt to call a nil value (field 'Foo')"},
        {"Fly()", "chunk:1: attempt to call a nil value (global 'Fly')"},
    };
    for (const auto& [source, message] : cases)
        EXPECT_EQ(RunForMessage(source), message) << source;
}

// A recursion that passes through the framework ends with the place where it went too deep.
TEST_F(BindingTest, ACallbackThatRecursesWithoutEndSaysWhere) {
    std::vector<std::string> reports;
    // Fire contains the callback's error, so it reaches this hook and not the caller.
    Probe::sState->SetErrorHook([&](const std::string& message) { reports.push_back(message); });
    // The outermost call ends normally once the inner failures are contained, hence the empty
    // error. The first report is the one that matters, as it comes from the depth where the
    // recursion was stopped.
    EXPECT_EQ(Run("Probe.callback = function(n)\n return Probe.Fire(n)\nend\nProbe.Fire(1)"), "");
    ASSERT_FALSE(reports.empty());
    EXPECT_THAT(reports.front(), HasSubstr("calls between the scripts and the framework nest too deeply"));
    EXPECT_THAT(reports.front(), HasSubstr("stack traceback:"));
    EXPECT_THAT(reports.front(), HasSubstr("chunk:2: in "));
}

// The VM calls the metamethods with the arguments they expect; through the debug library a script can call them with
// any.
TEST_F(BindingTest, MetamethodsCalledByHandCheckTheirArguments) {
    // Calling a method first gives the transform a look-up table of its own, and `ownIndex` is the
    // function behind that table. debug.getmetatable is needed because plain getmetatable shows
    // only the class name. The three results are globals, so the scripts below can use them.
    ASSERT_EQ(Run(R"(
        local transform = Engine.SceneObject("a").transform
        transform:GetSiblingIndex()
        ownIndex = debug.getmetatable(debug.getmetatable(transform).__index).__index
        objects = debug.getmetatable(Engine.SceneObject("b"))
        class = debug.getmetatable(Test.Box)
        assert(ownIndex(nil, "childCount", "further", "arguments") == 0)
        assert(objects.__index(Engine.SceneObject("c"), "name", "further") == "c")
    )"),
              "");
    const std::pair<const char*, const char*> cases[] = {
        {"ownIndex()", "chunk:1: bad argument #1 to 'Engine.Transform.__index' (value expected)"},
        {"ownIndex(nil)", "chunk:1: bad argument #2 to 'Engine.Transform.__index' (value expected)"},
        {"objects.__index()", "chunk:1: bad argument #1 to 'Engine.SceneObject.__index' (value expected)"},
        {"objects.__newindex()", "chunk:1: bad argument #1 to 'Engine.SceneObject.__newindex' (value expected)"},
        {"objects.__newindex(Engine.SceneObject('d'), 'name')",
         "chunk:1: bad argument #3 to 'Engine.SceneObject.__newindex' (value expected)"},
        {"class.__index()", "chunk:1: bad argument #1 to 'Test.Box.__index' (value expected)"},
        {"class.__newindex(Test.Box, 'label')", "chunk:1: bad argument #3 to 'Test.Box.__newindex' (value expected)"},
        {"class.__call()", "chunk:1: bad argument #1 to 'Test.Box.__call' (value expected)"},
        {"objects.__index(5, 'name')", "chunk:1: bad object for Engine.Object.name (Object expected, got number)"},
    };
    for (const auto& [source, message] : cases)
        EXPECT_EQ(RunForMessage(source), message) << source;
    // As with other calls, arguments beyond those needed are ignored.
    EXPECT_EQ(Run("assert(class.__call(Test.Box, 'further').label == 'box')"), "");
}

// A message names a value by its class, found through its metatable, or else by its Lua type; both from a relative
// position as well, though the look-up pushes.
TEST_F(BindingTest, AValueIsNamedByItsKindFromAnyPosition) {
    std::vector<std::string> kinds;
    ASSERT_TRUE(Probe::sState->Protected([&](lua_State* lua) {
        // One sets __name to the number 5, which is no class name, so the value must be called
        // plain "userdata". The plus signs turn both lambdas into the same type of function
        // pointer, without which they could not stand in one list.
        for (const auto setName :
             {+[](lua_State* l) { lua_pushinteger(l, 5); }, +[](lua_State* l) { lua_pushliteral(l, "Test.Thing"); }}) {
            lua_newuserdata(lua, 8);
            lua_createtable(lua, 0, 1);
            setName(lua);
            lua_setfield(lua, -2, "__name");
            // Takes the metatable off the stack, which leaves the userdata on top for the calls
            // below.
            lua_setmetatable(lua, -2);
            // Position -1 would mean something else after a push inside KindOf; the absolute
            // position on the next line would not. Both must give the same name.
            kinds.push_back(KindOf(lua, -1));
            kinds.push_back(KindOf(lua, lua_gettop(lua)));
            lua_pop(lua, 1);
        }
        lua_pushboolean(lua, 1);
        kinds.push_back(KindOf(lua, -1));
        lua_pop(lua, 1);
    }));
    EXPECT_THAT(kinds, testing::ElementsAre("userdata", "userdata", "Test.Thing", "Test.Thing", "boolean"));
}

TEST_F(BindingTest, AFunctionThatLeavesTheStackUnbalancedIsCaught) {
    if (!kAssertions)
        GTEST_SKIP() << "the assertions are off in this build";
    // This style runs the test program anew for the child, instead of going on from a fork of a
    // process that may have other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The pattern asks for this file's name, so the assertion has to point at the function that
    // got its stack wrong and not at the guard's own code.
    EXPECT_DEATH(Run("Probe.LeavesOneTooMany()"), R"(BindingTest\.cpp:[0-9]+: assertion failed: the Lua stack)");
}

TEST_F(BindingTest, AnEngineObjectIsOneValueUntilItIsDestroyed) {
    ASSERT_EQ(Run(R"(
        old = Engine.SceneObject("old")
        assert(rawequal(old.transform.sceneObject, old))
        Engine.Object.Destroy(old.transform)
        assert(old.name == "old")
    )"),
              "");
    // Destroying the transform destroys its scene object as well, but only here. Until this step
    // old.name can still be read, as the script above checks.
    Step();
    // The new object must be a different value even if it should take the memory of the old one.
    EXPECT_EQ(Run("new = Engine.SceneObject('new') assert(new ~= old and not Engine.Object.IsAlive(old))"), "");
    EXPECT_THAT(Run("return old.name"), HasSubstr("has been destroyed"));
    EXPECT_THAT(Run("Engine.Object.Destroy(old)"), HasSubstr("has been destroyed"));
}

TEST_F(BindingTest, AReplacedTransformKeepsItsValueAndGainsMembers) {
    // Adding a Test.Wide replaces the transform. The script's value must be the very same one
    // afterwards, and `width`, which was nil before, must now be found.
    EXPECT_EQ(Run(R"(
        local object = Engine.SceneObject("a")
        local transform = object.transform
        assert(transform.width == nil)
        assert(rawequal(object:AddComponent(Test.Wide), transform) and transform.width == 7)
    )"),
              "");
    // Here the script's value is not handed out again before its new members are used.
    EXPECT_EQ(Run(R"(
        local object = Engine.SceneObject("b")
        local transform = object.transform
        Probe.Widen(object)
        transform.width = 8
        assert(transform.width == 8)
    )"),
              "");
}

TEST_F(BindingTest, PlainObjectsAreSharedAndReleased) {
    ASSERT_EQ(Run("local box = Test.Box() box.sides = 4 Probe.kept = box assert(rawequal(Probe.kept, box))"), "");
    // kept is a pointer to Shape made from a Box. Without the adjustment for the second base, this
    // would not read the 4 that the script set.
    EXPECT_EQ(Probe::sKept->sides, 4);
    // The script's local is gone by now, so the object lives on through sKept. Its label, which
    // Shape does not have, must still be reachable.
    EXPECT_EQ(Run("collectgarbage() assert(Probe.kept.label == 'box')"), "");

    // Takes away the C++ owner, so that only the script's value can still hold the box, until the
    // collection below.
    const std::weak_ptr<Shape> watched = std::exchange(Probe::sKept, nullptr);
    Run("collectgarbage()");
    EXPECT_TRUE(watched.expired());
}

TEST_F(BindingTest, TheAddressOfAReleasedObjectIsNoObject) {
    // Searches the registry for a table with weak values that holds the box, and takes the key it
    // is stored under, its address. Once the box is collected, that bare address must be refused
    // and not taken for a Shape.
    EXPECT_THAT(Run(R"(
        local box, address = Test.Box()
        for _, known in pairs(debug.getregistry()) do
            if type(known) == "table" and (getmetatable(known) or {}).__mode == "v" then
                for key, value in pairs(known) do
                    if rawequal(value, box) then address = key end
                end
            end
        end
        assert(type(address) == "userdata", "the address is kept as a key")
        box = nil
        collectgarbage()
        Probe.kept = address
    )"),
                HasSubstr("Test.Shape expected, got userdata"));
}

// An object keeps the methods that it has found in a table of its own; none of that may show.
TEST_F(BindingTest, AnObjectThatHasFoundItsMethodsKeepsEveryRule) {
    // Checks the object's own table from several sides. `width` is nil before the Test.Wide is
    // added and 7 after it, so a miss must not be remembered. Internal names such as __index stay
    // hidden, and a method cannot be assigned over. The look-up behind the own table ignores the
    // receiver it is given, 5 here, and answers for its own object.
    ASSERT_EQ(Run(R"(
        local object = Engine.SceneObject("a")
        local transform = object.transform
        assert(transform:GetSiblingIndex() == 0)
        assert(transform.childCount == 0 and transform.parent == nil and transform.width == nil)
        for _, name in ipairs({"__index", "__newindex", "__name", "__metatable", "__gc"}) do
            assert(transform[name] == nil, name)
        end
        assert(getmetatable(transform) == "Engine.Transform")
        assert(not pcall(function() transform.GetChild = print end))
        transform.parent = Engine.SceneObject("parent").transform
        assert(transform.parent.childCount == 1 and transform.parent:GetChild(0) == transform)

        local own = debug.getmetatable(transform).__index
        assert(own.childCount == 0 and own.GetChild == transform.GetChild)
        assert(debug.getmetatable(own).__index(5, "childCount") == 0)
        debug.getmetatable(object).__index(5, "SetActive")

        assert(rawequal(object:AddComponent(Test.Wide), transform) and transform.width == 7)
        assert(transform:GetSiblingIndex() == 0 and transform.parent.name == "parent")
        kept = transform
        Engine.Object.Destroy(object)
    )"),
              "");
    Step();
    // GetSiblingIndex was found earlier and is kept, yet calling it must still check that the
    // object is alive.
    EXPECT_THAT(Run("kept:GetSiblingIndex()"), HasSubstr("has been destroyed"));
    EXPECT_THAT(Run("return kept.childCount"), HasSubstr("has been destroyed"));

    // Calling CountSides gives the box kept methods too. They must not keep the box itself alive
    // once nothing else refers to it.
    ASSERT_EQ(Run("local box = Test.Box() assert(box:CountSides() == 3 and box.label == 'box') Probe.kept = box"), "");
    const std::weak_ptr<Shape> watched = std::exchange(Probe::sKept, nullptr);
    Run("collectgarbage() collectgarbage()");
    EXPECT_TRUE(watched.expired());
}

TEST_F(BindingTest, CallbacksOutliveTheirCoroutineAndContainTheirErrors) {
    // The first callback is made in a coroutine that is then collected, so it must not depend on
    // that thread. Fire(2) gives 10 // 2 = 5, and Fire(0) fails its assertion and gives 0. The
    // next callback clears itself while it runs and must survive until it returns. The last one
    // starts a coroutine at each level until the stack overflows, and that error is contained too.
    EXPECT_EQ(Run(R"(
        coroutine.wrap(function() Probe.callback = function(n) assert(n ~= 0, 'no zero') return 10 // n end end)()
        collectgarbage()
        assert(coroutine.wrap(function() return Probe.Fire(2) end)() == 5)
        assert(Probe.Fire(0) == 0)
        Probe.callback = function(n) Probe.callback = nil collectgarbage() return n end
        assert(Probe.Fire(3) == 3)
        Probe.callback = function(n) return coroutine.wrap(Probe.Fire)(n) end
        Probe.Fire(1)
    )"),
              "");
    EXPECT_TRUE(Logged.Has("no zero"));
    EXPECT_TRUE(Logged.Has("stack overflow"));
}

TEST_F(BindingTest, AStateRetiredFromInsideFinishesItsCallAndThenCloses) {
    // Weak, so that the test itself does not keep the state open.
    const std::weak_ptr<LuaState> watched = Probe::sState;
    // After Retire the callback no longer runs, so Fire(1) gives 0 and not 1, but the rest of the
    // chunk still does.
    EXPECT_EQ(Run(R"(
        Probe.callback = function(n) return n end
        Probe.Retire()
        assert(Probe.Fire(1) == 0)
        Engine.SceneObject("still running")
    )"),
              "");
    // The running call was the last to hold the state, which therefore closed when Run returned.
    EXPECT_TRUE(watched.expired());
    EXPECT_NE(engine::SceneObject::Find("still running"), nullptr);
    // The callback outlives its state. Calling it must give 0 and not reach into the closed one.
    EXPECT_EQ(Probe::sCallback(1), 0);
}

} // namespace
} // namespace vantor::binding
