#pragma once

#include <string>

namespace vantor {

namespace engine {
class Material;
}
class UIAtlasDesc;

/// The material that all emoji texts of one sprite bundle share, normal or grey, showing the textures of `atlas` if
/// one is given. It is copied from "mat_ui_emoji" of `materialBundle` at first use and then kept for good; null while
/// that is not loaded.
engine::Material* FindEmojiMaterial(const std::string& materialBundle, const std::string& spriteBundle,
                                    UIAtlasDesc* atlas, bool gray);

} // namespace vantor
