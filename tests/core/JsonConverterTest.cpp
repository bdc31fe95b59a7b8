/*
 * Checks that JsonConverter flattens JSON into a string map, reports duplicate names, and keeps
 * what it had read when the text turns out malformed.
 */
#include "core/io/JsonConverter.h"

#include "base/Error.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

TEST(JsonConverter, FlattensScalarsUnderTheLastName) {
    // A value takes the innermost name around it, through arrays too, and a null is left out. For
    // a repeated name the first value stays and the call returns false.
    const std::tuple<const char*, StringMap, const char*> cases[] = {
        {R"({"a":"1","b":-2,"c":true,"d":null,"e":2.5})",
         {{"a", "1"}, {"b", "-2"}, {"c", "True"}, {"e", "2.5"}},
         nullptr},
        {R"({"x":{"y":1},"z":[[false]]})", {{"y", "1"}, {"z", "False"}}, nullptr},
        {R"({"a":1,"a":2,"b":3})", {{"a", "1"}, {"b", "3"}}, "JsonConverter: Key a Error!"},
        {R"({"l":[1,2]})", {{"l", "1"}}, "JsonConverter: Key l Error!"},
        {"7", {}, "JsonConverter: Key  Error!"},
    };
    for (const auto& [text, expected, error] : cases) {
        const test::LogCapture logged;
        StringMap map;
        EXPECT_EQ(JsonConverter::ParseJson(text, map), !error) << text;
        EXPECT_EQ(map, expected) << text;
        // The empty pattern matches any message, so a clean parse must log nothing.
        EXPECT_EQ(logged.Count(error ? error : ""), error ? 1 : 0) << text;
    }
}

TEST(JsonConverter, MalformedTextKeepsWhatCameBefore) {
    StringMap map;
    EXPECT_THROW(JsonConverter::ParseJson(R"({"a":"say \"hi\"","b":)", map), Error);
    // Nesting this deep must end in an error and not exhaust the stack.
    EXPECT_THROW(JsonConverter::ParseJson(std::string(1'000'000, '['), map), Error);
    using namespace std::literals;
    // The sv suffix keeps the zero byte inside the text. The object before it is complete, so d
    // stays in the map.
    EXPECT_THROW(JsonConverter::ParseJson("{\"d\":1}\0{\"e\":2}"sv, map), Error);
    map["c"] = "";
    EXPECT_EQ(JsonConverter::ToJsonString(map), R"({"a":"say \"hi\"","c":"","d":"1"})");
}

} // namespace
} // namespace vantor
