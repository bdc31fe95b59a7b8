/*
 * Turns JSON into a flat map of text, and such a map back into a JSON object. ParseJson builds a
 * whole document and hands it to a Flattener, which walks it depth first and stores scalars as
 * ScalarToText renders them. Nesting is lost on the way, so ToJsonString writes a single level
 * with every value quoted.
 */
#include "core/io/JsonConverter.h"

#include "base/Error.h"
#include "base/Json.h"
#include "base/Log.h"

namespace vantor {
namespace {

class Flattener {
public:
    explicit Flattener(StringMap& map) : mMap(map) {}

    /// False if a value found no free key.
    bool Add(const Json& value) {
        bool added = true;
        if (const auto* members = value.GetIf<Json::Members>()) {
            for (const auto& [name, member] : *members) {
                // The name stays current after its member ends: in {"a":[{"b":1},2]} the 2 is also
                // filed under b, and is refused because b is taken.
                mKey = name;
                added &= Add(member);
            }
        } else if (const auto* elements = value.GetIf<Json::Array>()) {
            for (const Json& element : *elements)
                added &= Add(element);
        } else if (std::optional<std::string> text = JsonConverter::ScalarToText(value)) {
            added = !mKey.empty() && mMap.emplace(mKey, std::move(*text)).second;
            if (!added)
                Log::Error("JsonConverter: Key {} Error!", mKey);
        }
        // A null gives no text, so it is passed over and counts as success.
        return added;
    }

private:
    StringMap& mMap;
    std::string_view mKey;
};

} // namespace

bool JsonConverter::ParseJson(std::string_view text, StringMap& map) {
    Json document;
    try {
        Json::ParseInto(text, document);
    } catch (const Error&) {
        // The document lives outside the try block so that what was parsed before the fault can be
        // flattened here.
        Flattener(map).Add(document);
        throw;
    }
    return Flattener(map).Add(document);
}

std::string JsonConverter::ToJsonString(const StringMap& map) {
    std::string members;
    for (const auto& [key, value] : map)
        members += (members.empty() ? "" : ",") + Json::Quote(key) + ":" + Json::Quote(value);
    return "{" + members + "}";
}

std::optional<std::string> JsonConverter::ScalarToText(const Json& value) {
    if (const auto* text = value.GetIf<std::string>())
        return *text;
    if (const auto* flag = value.GetIf<bool>())
        return *flag ? "True" : "False";
    if (const auto* whole = value.GetIf<std::int64_t>())
        return std::to_string(*whole);
    if (const auto* real = value.GetIf<double>())
        return fmt::format("{}", *real);
    return std::nullopt;
}

} // namespace vantor
