/*
 * Supplies the source text that a built-in shader is made from.
 */
#pragma once

#include "engine/render/BuiltIn.h"

#include <string>

namespace vantor::engine {

std::string GetBuiltInShaderText(BuiltInShader shader);

} // namespace vantor::engine
