#pragma once

#include "support/TestEngine.h"

#include <initializer_list>
#include <string>

namespace vantor::test {

/// The text of the file `name`.glsl of the sample's shader bundle. Throws if there is none.
std::string ReadSampleShader(std::string_view name);

/// Loads, through the asset manager, a bundle with some of the sample's shaders in its list "shader_desc".
void LoadShaderList(TestEngine& engine, std::string_view bundle, std::initializer_list<std::string_view> shaders);

/// The same for the material that the render scale draws with.
void LoadDrawRectMaterial(TestEngine& engine);

} // namespace vantor::test
