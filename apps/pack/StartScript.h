#pragma once

#include "pack/Content.h"

#include <optional>

namespace vantor::pack {

/// Why the client would find no module "main" to start the game with: no bundle holds a main.lua. Names a script
/// that differs from it only by case, which loads on some systems and on a phone does not. Nothing if the content
/// has one, or if its scripts are read from a raw folder rather than from its bundles.
std::optional<std::string> FindMissingStartScript(const Content& content);

} // namespace vantor::pack
