#pragma once

#include <string_view>

namespace vantor::engine {
class Shader;
}

namespace vantor {

/// The shader of that name in the bundle's list "shader_desc"; null unless that list is loaded and has it.
engine::Shader* GetLoadedShader(std::string_view bundle, std::string_view name);

} // namespace vantor
