#include "binding/Stack.h"

#include "binding/ClassTable.h"

#include <cstring>
#include <tuple>

namespace vantor::binding {
namespace {

/// The running host function: the member that it is, if it is one, and the frame that called it.
struct RunningFunction {
    const ScriptClass* owner = nullptr;
    std::string member;
    /// How messages name it: "Class.member", or else what the script called it.
    std::string name = "?";
    /// Whether the script called it with a colon, so that its first argument is not counted.
    bool isMethodCall = false;

    const ListedMember* Listed() const { return owner ? ClassTable::FindListed(*owner, member) : nullptr; }
};

RunningFunction FindRunningFunction(lua_State* lua) {
    RunningFunction running;
    lua_Debug frame{};
    if (!lua_getstack(lua, 0, &frame) || !lua_getinfo(lua, "nf", &frame))
        return running;
    std::tie(running.owner, running.member) = ClassTable::Of(lua).MemberOf(lua, -1, frame.name ? frame.name : "");
    lua_pop(lua, 1);
    if (running.owner)
        running.name = running.member.empty() ? running.owner->name : running.owner->name + "." + running.member;
    else if (frame.name)
        running.name = frame.name;
    running.isMethodCall = frame.namewhat && std::strcmp(frame.namewhat, "method") == 0;
    return running;
}

/// "; its forms are (a, b) and (c)", with the receiver's class first where the script passed it as an argument.
std::string ListForms(lua_State* lua, const RunningFunction& running) {
    const ListedMember* listed = running.Listed();
    if (!listed || listed->forms.empty())
        return {};
    const bool receiverIsArgument = listed->kind == MemberKind::Method && !running.isMethodCall;
    std::vector<std::string> forms;
    for (const MemberForm& form : NameForms(ClassTable::Of(lua), listed->forms)) {
        if (form.isHandWritten)
            return {};
        std::string text = receiverIsArgument ? running.owner->name : "";
        for (const std::string& argument : form.arguments)
            text.append(text.empty() ? "" : ", ").append(argument);
        forms.push_back("(" + text + ")");
    }
    std::string list = forms.size() == 1 ? "; its form is " : "; its forms are ";
    for (std::size_t i = 0; i < forms.size(); ++i)
        list.append(i == 0 ? "" : i + 1 == forms.size() ? " and " : ", ").append(forms[i]);
    return list;
}

} // namespace

std::string KindOf(lua_State* lua, int index) {
    index = lua_absindex(lua, index); // What it pushes would move a relative index.
    if (lua_type(lua, index) != LUA_TUSERDATA)
        return luaL_typename(lua, index);
    if (luaL_getmetafield(lua, index, "__name") == LUA_TNIL)
        return luaL_typename(lua, index);
    std::string name = lua_type(lua, -1) == LUA_TSTRING ? std::string(ViewString(lua, -1)) : luaL_typename(lua, index);
    lua_pop(lua, 1);
    return name;
}

void FailKind(lua_State* lua, int index, std::string_view expected) {
    throw ArgumentError(index, fmt::format("{} expected, got {}", expected, KindOf(lua, index)));
}

// The kinds given are counted as "bad argument #N" counts them: after the receiver of a method call.
void FailOverload(lua_State* lua) {
    const RunningFunction running = FindRunningFunction(lua);
    std::string kinds;
    for (int index = running.isMethodCall ? 2 : 1; index <= lua_gettop(lua); ++index)
        kinds += (kinds.empty() ? "" : ", ") + KindOf(lua, index);
    const std::string forms = ListForms(lua, running);
    luaL_error(lua, "No matched override function to call: %s(%s)%s", running.name.c_str(), kinds.c_str(),
               forms.c_str());
    std::terminate();
}

// As Lua's own message for a bad argument, but naming the function by its class as well.
void RaiseFailure(lua_State* lua, const std::exception& failure) {
    const auto* argument = dynamic_cast<const ArgumentError*>(&failure);
    if (!argument)
        luaL_error(lua, "%s", failure.what());
    const RunningFunction running = FindRunningFunction(lua);
    const char* function = running.name.c_str();
    int index = argument->Index;
    if (running.isMethodCall && --index == 0)
        luaL_error(lua, "calling '%s' on bad self (%s)", function, argument->what());
    // A method called with a dot gets its first argument as the receiver: the usual slip is the dot itself.
    const ListedMember* listed = index == 1 && !running.isMethodCall ? running.Listed() : nullptr;
    if (listed && listed->kind == MemberKind::Method)
        luaL_error(lua, "bad argument #1 to '%s' (%s); a method is called with ':', as in object:%s(...)", function,
                   argument->what(), running.member.c_str());
    luaL_error(lua, "bad argument #%d to '%s' (%s)", index, function, argument->what());
    std::terminate();
}

} // namespace vantor::binding
