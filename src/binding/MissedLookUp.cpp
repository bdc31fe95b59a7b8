/*
 * Turns Lua's error about calling or indexing nil into one that names the class or table the name
 * was missing from. Note records the last miss with its key and place. When an error follows,
 * Explain parses Lua's text and rewrites it only if the name, source and line all agree with that
 * record, adding a hint of similar names.
 */
#include "binding/MissedLookUp.h"

#include "base/Text.h"
#include "binding/ClassTable.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace vantor::binding {
namespace {

/// Where the function `level` frames up the stack is running: its source and line, or false if there is none.
bool PlaceOf(lua_State* lua, int level, const char*& source, int& line) {
    lua_Debug frame{};
    if (!lua_getstack(lua, level, &frame) || !lua_getinfo(lua, "Sl", &frame))
        return false;
    source = frame.source;
    line = frame.currentline;
    return true;
}

/// Lua's texts for a nil that is called or indexed where a name was looked up: the text and, in it, the name.
struct NilUse {
    std::size_t at = std::string_view::npos;
    std::size_t length = 0;
    std::string_view name;
};

// The first text found with a closing quote and bracket wins. The name is a view into `message`
// and must not outlive it.
NilUse FindNilUse(std::string_view message) {
    static constexpr std::array kTexts = {
        std::string_view("attempt to call a nil value (method '"),
        std::string_view("attempt to call a nil value (field '"),
        std::string_view("attempt to index a nil value (field '"),
    };
    for (const std::string_view text : kTexts) {
        const std::size_t at = message.find(text);
        if (at == std::string_view::npos)
            continue;
        const std::size_t nameStart = at + text.size();
        const std::size_t nameEnd = message.find("')", nameStart);
        if (nameEnd == std::string_view::npos)
            continue;
        // The 2 takes in the closing quote and bracket: in "x: attempt to call a nil value (field
        // 'Run')", `at` is 3 and the length is 36 + 3 + 2 = 41.
        return {at, nameEnd + 2 - at, message.substr(nameStart, nameEnd - nameStart)};
    }
    return {};
}

} // namespace

void MissedLookUp::Note(lua_State* lua, const ScriptClass* owner, std::string_view table) {
    // The type is checked first because lua_tolstring would turn a number key into a string in
    // place. If either test fails, the previous record stays whole.
    if (lua_type(lua, 2) != LUA_TSTRING || !PlaceOf(lua, 1, mSource, mLine))
        return;
    std::size_t size = 0;
    const char* key = lua_tolstring(lua, 2, &size);
    mKey.assign(key, size);
    mOwner = owner;
    mTable.assign(table);
}

std::string MissedLookUp::Explain(lua_State* lua, std::string_view message) const {
    const NilUse use = FindNilUse(message);
    const char* source = nullptr;
    int line = -1;
    // Sources are compared by address, so the remembered pointer is never read, even if its chunk
    // is gone by now.
    if (use.at == std::string_view::npos || use.name != mKey || !PlaceOf(lua, 1, source, line) || source != mSource ||
        line != mLine)
        return std::string(message);
    std::string explained;
    if (mOwner) {
        explained =
            fmt::format("{} has no member '{}'{}", mOwner->name, mKey, SuggestNearest(mKey, MemberNames(*mOwner)));
    } else {
        std::vector<std::string> names;
        const std::string prefix = mTable + ".";
        for (const ScriptClass& type : ClassTable::Of(lua).GetAll()) {
            if (!type.name.starts_with(prefix))
                continue;
            const std::string_view rest = std::string_view(type.name).substr(prefix.size());
            // Only the part up to the next dot is offered: for the table "A", a class "A.B.C"
            // gives "B".
            names.emplace_back(rest.substr(0, rest.find('.')));
        }
        explained = fmt::format("{} has no class '{}'{}", mTable, mKey, SuggestNearest(mKey, names));
    }
    std::string result(message);
    result.replace(use.at, use.length, explained);
    return result;
}

std::string SuggestNearest(std::string_view name, const std::vector<std::string>& candidates) {
    // One slip in a short name, up to one in three letters of a long one.
    const std::vector<std::string> nearest = NearestNames(name, candidates, std::max<std::size_t>(1, name.size() / 3));
    if (nearest.empty())
        return {};
    std::string text = "; did you mean ";
    for (std::size_t i = 0; i < nearest.size(); ++i)
        text.append(i == 0 ? "" : i + 1 == nearest.size() ? " or " : ", ").append(nearest[i]);
    return text + "?";
}

std::vector<std::string> MemberNames(const ScriptClass& owner) {
    std::vector<std::string> names;
    // Own members come first, then those of each base; a name listed at two levels appears twice.
    for (const ScriptClass* type = &owner; type; type = type->base)
        for (const ListedMember& member : type->listed)
            if (!member.name.empty())
                names.push_back(member.name);
    return names;
}

} // namespace vantor::binding
