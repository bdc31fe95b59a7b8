#pragma once

#include "pack/Content.h"

namespace vantor::pack {

/// Compiles every script, and loads every asset and scene as the client would. Throws Error, naming the first file
/// that is bad or refers to something missing. Needs an engine whose layers are connected, and leaves nothing in it.
void Validate(const Content& content);

} // namespace vantor::pack
