#pragma once

#include <functional>
#include <string_view>

namespace vantor::test {

/// Compiles a Lua loop in the running client and returns what runs it: `setUp` once, `body` `count` times.
std::function<void()> MakeScriptLoop(std::string_view setUp, std::string_view body, int count);
/// The same with `setUp` run outside the function, so that the locals it declares are the loop's upvalues.
std::function<void()> MakeClosureLoop(std::string_view setUp, std::string_view body, int count);

/// By how many bytes `work` grows the Lua heap. The client must be playing: its collector is stopped then, so that
/// nothing is taken back while `work` runs.
double LuaHeapGrowthOf(const std::function<void()>& work);

} // namespace vantor::test
