#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace vantor {

/// A parsed JSON value. Members keep their document order, repeated names included.
class Json {
public:
    using Array = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;
    using Value = std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members>;

    /// Deeper nesting counts as malformed, which makes it safe to walk a document recursively.
    static constexpr std::size_t kMaxDepth = 200;

    Json() = default;
    explicit Json(Value value) : mValue(std::move(value)) {}

    /// Throws Error if the text is malformed, as is any that holds a NUL byte. Whole numbers beyond 64 signed bits are
    /// read as doubles.
    static Json Parse(std::string_view text);

    /// The same, but on a failure `result` keeps what came before the fault.
    static void ParseInto(std::string_view text, Json& result);

    /// The text as a JSON string, quotes included.
    static std::string Quote(std::string_view text);

    bool IsNull() const { return mValue.index() == 0; }

    /// The value if it is a T, one of the kinds of Value; else null.
    template <class T>
    const T* GetIf() const {
        return std::get_if<T>(&mValue);
    }

    /// These throw Error if the value is of another kind.
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Members& AsMembers() const;

    /// The first member of that name; null if there is none or this is not an object.
    const Json* Find(std::string_view name) const;

private:
    class Builder;
    Value mValue;
};

} // namespace vantor
