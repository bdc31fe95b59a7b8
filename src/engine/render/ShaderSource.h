#pragma once

#include "base/StringMap.h"
#include "engine/render/PropertyBlock.h"
#include "engine/render/RenderState.h"

namespace vantor::engine {

struct ProgramSource;

/// One drawing of an object: the code of both stages, and how their output meets the target.
struct ShaderPass {
    RenderState state;
    /// Each stage's own code together with what they share.
    std::string vertex;
    std::string fragment;
    bool hasVertexStage = false;
    bool hasFragmentStage = false;
};

/// One of a shader's alternative ways of drawing: its level of detail, its tags and its passes.
struct ShaderTechnique {
    int lod = 0;
    StringMap tags;
    std::vector<ShaderPass> passes;

    /// Empty if it has no such tag.
    std::string_view GetTag(std::string_view key) const;
};

/// A shader file taken apart; Shader.h describes the format.
struct ShaderSource {
    /// A set of keywords is one bit for each.
    static constexpr std::size_t kMaxKeywords = 64;
    static constexpr std::size_t kMaxInstanceInputs = 7;

    /// Throws Error.
    static ShaderSource Parse(std::string_view text);

    /// The complete text of a pass, with those keywords defined whose bits are set.
    ProgramSource Assemble(const ShaderPass& pass, std::uint64_t keywordBits) const;

    std::string name;
    int queue = RenderQueue::kOpaque;
    PropertyBlock defaults;
    std::vector<int> uniforms;
    std::vector<int> keywords;
    std::vector<int> instanceInputs;
    std::vector<ShaderTechnique> techniques;
};

} // namespace vantor::engine
