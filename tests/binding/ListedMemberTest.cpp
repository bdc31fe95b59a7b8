/*
 * Binds a small struct, Gauge, into a new Lua state for each test and checks the list of members
 * that the binding keeps about it. The fixture's constructor does the registration; Member then
 * finds an entry of the list by its script name, and Forms turns the entry's signatures into
 * readable type names. The tests compare those names, the kinds, access flags and descriptions,
 * and the rows of the reference text written from the same state. Their tables are keyed by the
 * names given in the registration, so the two must change together.
 */
#include "binding/Exports.h"
#include "engine/world/Transform.h"
#include "script/engine/EngineExports.h"
#include "support/ApiReference.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace vantor::binding {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// The members differ in signature so that each takes another path through the listing: outputs by
// reference, a pointer result, containers, a raw Lua function, static and instance fields. The
// tests look at the signatures, so the bodies need only be valid C++.
struct Gauge {
    int Read() const { return level; }
    void Fill(int amount) { level += amount; }
    // The outputs stand on both sides of the inputs, so position cannot tell them apart; a
    // non-const reference marks an output. A script passes two integers and gets three values in
    // the order return value, remainder, quotient: 17 and 5 give true, 2, 3. b must not be zero.
    static bool Split(int& remainder, int a, int b, int& quotient) {
        remainder = a % b;
        quotient = a / b;
        return true;
    }
    static void Corner(float& x, float& y) { x = y = 1; }
    static std::string Label(std::string_view text) { return std::string(text); }
    // Both parameters are references too, but const ones, and so are listed as arguments. The
    // pointer result is what adds "or nil" to the listed type.
    static engine::Transform* Anchor(const std::vector<Vec3>&, const std::map<std::string, Color32>&) {
        return nullptr;
    }
    // The raw Lua signature says nothing of what the function takes or returns, so the listing can
    // only mark it as hand-written.
    static int HandWritten(lua_State*) { return 0; }

    // Registered with the same calls as the instance field name, yet listed as StaticField, since
    // the address of a static member is a plain pointer and not a pointer to member.
    static inline std::function<int(float)> sOnChange;
    static inline std::optional<Bytes> sLast;
    int level = 0;
    std::string name;
};

/// Something that is never exported, to show how a signature that names one is listed.
struct Hidden {};
// A free function can be registered as a method: its first parameter is the receiver, which leaves
// Hidden as the one listed argument.
void Hide(Gauge&, const Hidden&) {}

class ListedMemberTest : public testing::Test, public test::TestEngine {
protected:
    ListedMemberTest() : mState(LuaState::Create()) {
        mState->Protected([](lua_State* lua) {
            Exports exports(lua);
            ExportWorld(exports);
            // Describe applies to the member registered just before it. Its optional second text
            // names the arguments, with commas between names and "|" between the forms of an
            // overloaded name. A Property with nullptr as its getter can only be set.
            exports.Class<Gauge>("Test.Gauge")
                .DescribeClass("A level that fills.")
                .Constructor<&New<Gauge>>()
                .Describe("makes an empty gauge")
                .Method<&Gauge::Read>("Read")
                .Describe("the level")
                .Method<&Gauge::Fill>("Fill")
                .Method<&Hide>("Hide")
                .Static<&Gauge::Split>("Split")
                .Describe("divides a by b", "a, b")
                .Static<&Gauge::Corner, &Gauge::Label>("Either")
                .Describe("a corner, or the text", "_, _ | text")
                .Static<&Gauge::Anchor>("Anchor")
                .Static<&Gauge::HandWritten>("HandWritten")
                .Describe("reads what it is given", "name, ...")
                .Field<&Gauge::sOnChange>("onChange")
                .ReadOnlyField<&Gauge::sLast>("last")
                .ReadOnlyField<&Gauge::name>("name")
                .Property<&Gauge::Read>("level")
                .Property<nullptr, &Gauge::Fill>("pour")
                .Constant("Full", 100);
        });
    }

    // The constructor is listed under the empty name, so Member("") finds it. An unknown name
    // throws, which fails the test with that name in the message. The reference points into the
    // list held by the state, so it must not outlive mState.
    const ListedMember& Member(std::string_view name) const {
        const ScriptClass& gauge = mState->GetClasses().Require(typeid(Gauge));
        for (const ListedMember& member : gauge.listed)
            if (member.name == name)
                return member;
        throw Error("{} is not listed", name);
    }

    // The class registry is needed besides the signatures because an exported C++ type is shown by
    // its script name: Transform* becomes "Engine.Transform or nil".
    std::vector<MemberForm> Forms(std::string_view name) const {
        return NameForms(mState->GetClasses(), Member(name).forms);
    }

    std::shared_ptr<LuaState> mState;
};

using Names = std::vector<std::string>;

TEST_F(ListedMemberTest, FormsNameWhatScriptsPassAndGet) {
    struct Case {
        const char* member;
        Names arguments;
        Names results;
    };
    // The type of a field, property or constant is listed as a result, with no arguments. This
    // holds even for pour, which can only be set; the access flags, not the form, tell that.
    for (const Case& expected : {
             // The receiver is not an argument; a method of no arguments takes none.
             Case{"Read", {}, {"integer"}},
             Case{"Fill", {"integer"}, {}},
             // Outputs follow the return value, and take no placeholder when the name has one form.
             Case{"Split", {"integer", "integer"}, {"boolean", "integer", "integer"}},
             Case{"Anchor",
                  {"list of {x, y, z}", "map of string to {r, g, b, a} of 0 to 255"},
                  {"Engine.Transform or nil"}},
             Case{"", {}, {"Test.Gauge or nil"}},
             Case{"onChange", {}, {"function(number) -> integer"}},
             Case{"last", {}, {"Engine.Bytes or nil"}},
             Case{"level", {}, {"integer"}},
             Case{"pour", {}, {"integer"}},
             Case{"Full", {}, {"integer"}},
         }) {
        SCOPED_TRACE(expected.member);
        const std::vector<MemberForm> forms = Forms(expected.member);
        // Stops the test when the count is wrong, since forms[0] would be out of range on an empty
        // list.
        ASSERT_EQ(forms.size(), 1u);
        EXPECT_FALSE(forms[0].isHandWritten);
        EXPECT_EQ(forms[0].arguments, expected.arguments);
        EXPECT_EQ(forms[0].results, expected.results);
    }
}

// Forms keep the order of the template arguments, here Corner and then Label. Corner takes no
// input, yet lists one "_" for each of its two outputs because the name has a second form; Split,
// alone under its name, lists none.
TEST_F(ListedMemberTest, OverloadsAreListedEachWithPlaceholdersForOutputs) {
    const std::vector<MemberForm> forms = Forms("Either");
    ASSERT_EQ(forms.size(), 2u);
    EXPECT_EQ(forms[0].arguments, (Names{"_", "_"}));
    EXPECT_EQ(forms[0].results, (Names{"number", "number"}));
    EXPECT_EQ(forms[1].arguments, Names{"string"});
    EXPECT_EQ(forms[1].results, Names{"string"});
}

TEST_F(ListedMemberTest, KindsAccessAndDescriptionsAreKept) {
    struct Case {
        const char* member;
        MemberKind kind;
        bool canRead;
        bool canSet;
        std::string_view description;
    };
    // Callable members and the constructor count as readable and not settable. An empty
    // description belongs to a member registered without Describe.
    for (const Case& expected : {
             Case{"", MemberKind::Constructor, true, false, "makes an empty gauge"},
             Case{"Read", MemberKind::Method, true, false, "the level"},
             Case{"Split", MemberKind::Static, true, false, "divides a by b"},
             Case{"onChange", MemberKind::StaticField, true, true, ""},
             Case{"last", MemberKind::StaticField, true, false, ""},
             Case{"name", MemberKind::Field, true, false, ""},
             Case{"level", MemberKind::Property, true, false, ""},
             Case{"pour", MemberKind::Property, false, true, ""},
             Case{"Full", MemberKind::Constant, true, false, ""},
         }) {
        SCOPED_TRACE(expected.member);
        const ListedMember& member = Member(expected.member);
        EXPECT_EQ(member.kind, expected.kind);
        EXPECT_EQ(member.canRead, expected.canRead);
        EXPECT_EQ(member.canSet, expected.canSet);
        EXPECT_EQ(member.description, expected.description);
    }
}

TEST_F(ListedMemberTest, WhatTheBindingCannotNameIsSaidSo) {
    // A hand-written function still has one form. Its empty argument list means unknown, not none,
    // and isHandWritten is what tells the two apart.
    const std::vector<MemberForm> handWritten = Forms("HandWritten");
    ASSERT_EQ(handWritten.size(), 1u);
    EXPECT_TRUE(handWritten[0].isHandWritten);
    EXPECT_THAT(handWritten[0].arguments, IsEmpty());

    const std::vector<MemberForm> hidden = Forms("Hide");
    ASSERT_EQ(hidden.size(), 1u);
    // Only the start is compared because Hidden lies in an unnamed namespace, which compilers
    // spell differently in type names.
    EXPECT_THAT(hidden[0].arguments, ElementsAre(StartsWith("unexported C++ vantor::binding::")));
}

TEST_F(ListedMemberTest, TheReferenceShowsDescriptionsAndTheValuesOfConstants) {
    const std::string reference = test::WriteApiReference(*mState);
    // Rows are searched as substrings, so other classes in the reference do not matter. The two
    // rows of Either form one string, which also checks that they are adjacent and in order, and
    // that the description stands on the first alone.
    for (const char* row : {
             "| member | kind | arguments | gives | what it does |\n",
             "## Test.Gauge\n\nA level that fills.\n\n| member |",
             "| `Test.Gauge` | constructor |  | `Test.Gauge` | makes an empty gauge |\n",
             "| `Read` | method |  | `integer` | the level |\n",
             "| `Full` | constant |  | `integer`: `100` |  |\n",
             "| `pour` | property, write-only |  | `integer` |  |\n",
             // Names go with the types of the form, and a placeholder keeps its bare type.
             "| `Split` | static | `a: integer, b: integer` | `boolean, integer, integer` | divides a by b |\n",
             "| `Either` | static | `_, _` | `number, number` | a corner, or the text |\n"
             "| `Either` | static | `text: string` | `string` |  |\n",
             // A hand-written function has no types to show, only the names.
             "| `HandWritten` | static | `name, ...` | … | reads what it is given |\n",
             "| `Fill` | method | `integer` |  |  |\n",
         })
        EXPECT_NE(reference.find(row), std::string::npos) << row;
}

TEST_F(ListedMemberTest, ArgumentNamesThatDoNotFitTheirFormsAreRefused) {
    // Fill has one form with one integer. "amount, more" gives that form two names, and "amount |
    // amount" gives two lists for the single form; both must be refused.
    for (const auto& [names, error] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
             {"amount, more", "Test.Gauge.Fill: 2 argument names for 1 arguments"},
             {"amount | amount", "Test.Gauge.Fill: 2 lists of argument names for 1 forms"},
         }) {
        SCOPED_TRACE(names);
        // The names are replaced after registration because the mismatch is expected when the
        // reference is written. Each pass overwrites the names of the pass before, so nothing
        // needs resetting.
        for (ListedMember& member : mState->GetClasses().Require(typeid(Gauge)).listed)
            if (member.name == "Fill")
                member.argumentNames = names;
        try {
            test::WriteApiReference(*mState);
            ADD_FAILURE() << "no error";
        } catch (const std::exception& failure) {
            EXPECT_THAT(failure.what(), testing::HasSubstr(error));
        }
    }
}

} // namespace
} // namespace vantor::binding
