#pragma once

#include "support/Measure.h"
#include "support/TestClient.h"
#include "support/figures/ScriptLoop.h"

namespace vantor::bench {

/// The script loops and heap counting that the tests share.
using test::LuaHeapGrowthOf;
using test::MakeClosureLoop;
using test::MakeScriptLoop;

} // namespace vantor::bench
