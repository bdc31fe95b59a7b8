#pragma once

#include <lua.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace vantor::binding {

struct ScriptClass;

/// The last look-up of a name that a class, an object or a table of classes (such as `Engine`) did not have, so that
/// the error that a script meets right after it, Lua's own "attempt to call a nil value (method 'SetPostion')", can
/// name the class and its members nearest to the name instead. Lua raises that error in the function that made the
/// look-up and on the same line, which is how a miss and an error are matched; one ClassTable keeps one of these.
class MissedLookUp {
public:
    /// The key at position 2 was not found on `owner`, or, if that is null, in the table of classes named `table`.
    void Note(lua_State* lua, const ScriptClass* owner, std::string_view table);

    /// The message with Lua's words for a call or an index of nil replaced by what was missed, if that miss was the
    /// last one and was made where the error was raised; else the message as it is. For a message handler, whose
    /// caller raised the error.
    std::string Explain(lua_State* lua, std::string_view message) const;

private:
    std::string mKey;
    const ScriptClass* mOwner = nullptr;
    std::string mTable;
    /// Where the look-up was made: the chunk's source, which Lua keeps for as long as its function, and the line.
    const char* mSource = nullptr;
    int mLine = -1;
};

/// "; did you mean A or B?" for the nearest of the names, or nothing.
std::string SuggestNearest(std::string_view name, const std::vector<std::string>& candidates);

/// The names of a class's members, its inherited ones included.
std::vector<std::string> MemberNames(const ScriptClass& owner);

} // namespace vantor::binding
