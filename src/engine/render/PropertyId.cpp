/*
 * Numbers names from 1 in the order they are first asked for, in one shared table that takes no
 * lock.
 */
#include "engine/render/PropertyId.h"

#include "base/Permanent.h"
#include "base/StringMap.h"

#include <vector>

namespace vantor::engine {
namespace {

struct Names {
    NameMap<int> ids;
    /// Point into the keys of `ids`. Number 0 stands for nothing.
    std::vector<std::string_view> byId{std::string_view()};
};

Names& GetNames() {
    static auto& names = MakePermanent<Names>();
    return names;
}

} // namespace

int PropertyId(std::string_view name) {
    Names& names = GetNames();
    if (const int* id = FindValue(names.ids, name))
        return *id;
    // The number is the name's coming place in byId, so the next line must follow each addition.
    const auto added = names.ids.emplace(name, static_cast<int>(names.byId.size())).first;
    names.byId.emplace_back(added->first);
    return added->second;
}

std::string_view PropertyName(int id) {
    const Names& names = GetNames();
    // The cast turns a negative id into a huge one, so one test covers both ends.
    return static_cast<std::size_t>(id) < names.byId.size() ? names.byId[id] : std::string_view();
}

} // namespace vantor::engine
