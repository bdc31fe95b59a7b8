/*
 * Builds a tree of Json values from text and reads typed values back out of it. The nlohmann event
 * parser drives a Builder, which writes straight into the caller's root, so whatever was read
 * before a fault is still there when the Error leaves ParseInto. The As readers throw when the
 * value is of another kind, while Find answers with null.
 */
#include "base/Json.h"

#include "base/Error.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace vantor {
namespace {

/// Where the byte at `position`, counted from 1, stands in the text, as an editor shows it: "line 3, column 7", with
/// the column counted in bytes.
std::string DescribePlace(std::string_view text, std::size_t position) {
    const std::string_view before = text.substr(0, std::max<std::size_t>(position, 1) - 1);
    const std::size_t lineStart = before.rfind('\n') + 1; // 0 on the first line, since npos + 1 is 0
    return fmt::format("line {}, column {}", std::ranges::count(before, '\n') + 1, before.size() - lineStart + 1);
}

template <class T>
const T& Require(const T* value, std::string_view kind) {
    if (!value)
        throw Error("expected {}", kind);
    return *value;
}

} // namespace

// Receives the parser's events in document order. A value goes into the innermost open container,
// or into the root when none is open.
class Json::Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Builder(Json& root, std::string_view text) : mRoot(root), mText(text) {}

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    bool number_unsigned(std::uint64_t value) override {
        // 9223372036854775807 still fits and stays whole; one more becomes a double, which may
        // lose low digits.
        return std::in_range<std::int64_t>(value) ? Add(static_cast<std::int64_t>(value))
                                                  : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool key(std::string& name) override {
        // Held until the member's value arrives, when NextPlace moves it into the new pair.
        mKey = std::move(name);
        return true;
    }
    bool start_object(std::size_t) override { return Open(Members()); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Array()); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override {
        // The parser's own text quotes the input, which may hold secrets.
        throw Error("malformed JSON at {}", DescribePlace(mText, position));
    }

private:
    Json& NextPlace() {
        if (mOpen.empty())
            return mRoot;
        if (auto* array = std::get_if<Array>(&mOpen.back()->mValue))
            return array->emplace_back();
        return std::get<Members>(mOpen.back()->mValue).emplace_back(std::move(mKey), Json()).second;
    }
    bool Add(Value value) {
        NextPlace().mValue = std::move(value);
        return true;
    }
    bool Open(Value container) {
        // Checked before NextPlace, so a refused container leaves no empty slot behind. 200 may be
        // open at once; the 201st throws.
        if (mOpen.size() == kMaxDepth)
            throw Error("malformed JSON: nested more than {} deep", kMaxDepth);
        Json& place = NextPlace();
        place.mValue = std::move(container);
        mOpen.push_back(&place);
        return true;
    }
    bool Close() {
        mOpen.pop_back();
        return true;
    }

    Json& mRoot;
    std::string_view mText;
    // These pointers survive the growth of the vectors they point into: only the innermost
    // container grows, and by then its earlier children are closed and off the stack.
    std::vector<Json*> mOpen;
    std::string mKey;
};

Json Json::Parse(std::string_view text) {
    Json result;
    ParseInto(text, result);
    return result;
}

void Json::ParseInto(std::string_view text, Json& result) {
    // The parser takes a NUL byte for the end of its input, and would not see what follows. JSON has no place for
    // one: not between tokens, and inside a string only escaped.
    const std::size_t nul = text.find('\0');
    Builder builder(result, text);
    // The returned flag can go unread, since parse_error throws. A fault ahead of the NUL is
    // therefore reported before the NUL itself.
    nlohmann::json::sax_parse(text.substr(0, nul), &builder);
    if (nul != std::string_view::npos)
        throw Error("malformed JSON at {}", DescribePlace(text, nul + 1));
}

std::string Json::Quote(std::string_view text) {
    // Invalid UTF-8 becomes the replacement character; the default handler would throw. Other
    // non-ASCII text stays unescaped.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool Json::AsBool() const {
    return Require(GetIf<bool>(), "true or false");
}

std::int64_t Json::AsInteger() const {
    return Require(GetIf<std::int64_t>(), "a whole number");
}

double Json::AsNumber() const {
    // Whole numbers are accepted too, though beyond 2^53 the conversion may round.
    if (const auto* whole = GetIf<std::int64_t>())
        return static_cast<double>(*whole);
    return Require(GetIf<double>(), "a number");
}

const std::string& Json::AsString() const {
    return Require(GetIf<std::string>(), "a string");
}

const Json::Array& Json::AsArray() const {
    return Require(GetIf<Array>(), "an array");
}

const Json::Members& Json::AsMembers() const {
    return Require(GetIf<Members>(), "an object");
}

const Json* Json::Find(std::string_view name) const {
    if (const auto* members = GetIf<Members>())
        for (const auto& [key, value] : *members)
            if (key == name)
                return &value;
    return nullptr;
}

} // namespace vantor
