/*
 * Builds a program from two shader stages and feeds it values before each draw. The constructor
 * links it and then lists its active uniforms, splitting samplers from plain values. Use looks
 * each one up by property id, passes changed values to Send and binds a texture to each sampler's
 * unit. The attribute places set while linking must agree with those that the device's meshes and
 * instanced draws describe.
 */
#include "engine/render/device/GlProgram.h"

#include "base/Error.h"
#include "base/ScopeExit.h"
#include "base/Text.h"
#include "engine/render/BuiltIn.h"
#include "engine/render/Texture2D.h"
#include "engine/render/device/GlTexture.h"
#include "engine/render/device/UniformValues.h"

#include <GLES3/gl3.h>

#include <utility>

namespace vantor::engine {
namespace {

using Report = std::array<char, 2048>;

// The shader is released on both ways out: at once if compiling fails, otherwise when the program
// that holds it is deleted.
void AttachStage(GLuint program, GLenum stage, const std::string& text) {
    const GLuint shader = glCreateShader(stage);
    const ScopeExit release([&] { glDeleteShader(shader); }); // It lives on while it is attached.
    const char* start = text.c_str();
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        Report report{};
        glGetShaderInfoLog(shader, report.size(), nullptr, report.data());
        throw Error("{} stage: {}", stage == GL_VERTEX_SHADER ? "vertex" : "fragment", Trim(report.data()));
    }
    glAttachShader(program, shader);
}

// Integers and booleans count as one float too, since values are stored as floats. Other types
// fail here, when the program is made, and not at a draw.
int FloatCountOf(GLenum type, std::string_view name) {
    switch (type) {
    case GL_INT:
    case GL_BOOL:
    case GL_FLOAT: return 1;
    case GL_FLOAT_VEC2: return 2;
    case GL_FLOAT_VEC3: return 3;
    case GL_FLOAT_VEC4: return 4;
    case GL_FLOAT_MAT4: return 16;
    default: throw Error("the uniform {} has a type that no property has", name);
    }
}

} // namespace

GlProgram::GlProgram(const ProgramSource& source)
    : mName(glCreateProgram()), mInstanceInputs(source.instanceInputs.begin(), source.instanceInputs.end()) {
    // The destructor does not run when a constructor throws, so the program is deleted here.
    try {
        Link(source);
        FindUniforms();
    } catch (const Error&) {
        glDeleteProgram(mName);
        throw;
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(mName);
}

void GlProgram::Link(const ProgramSource& source) {
    AttachStage(mName, GL_VERTEX_SHADER, source.vertex);
    AttachStage(mName, GL_FRAGMENT_SHADER, source.fragment);
    // The names follow the order of Input, from 0 to 5. The matrix covers 5 to 8, so the first
    // instance input gets 9 and the third gets 11. Bindings take effect at linking, so they come
    // before it.
    GLuint place = kPosition;
    for (const char* name : {"aPosition", "aUv", "aColor", "aUv2", "aNormal", "aObjectToWorld"})
        glBindAttribLocation(mName, place++, name);
    place = kFirstInstanceVector;
    for (const int id : mInstanceInputs)
        glBindAttribLocation(mName, place++, std::string(PropertyName(id)).c_str());

    glLinkProgram(mName);
    GLint linked = GL_FALSE;
    glGetProgramiv(mName, GL_LINK_STATUS, &linked);
    if (!linked) {
        Report report{};
        glGetProgramInfoLog(mName, report.size(), nullptr, report.data());
        throw Error("{}", Trim(report.data()));
    }
}

void GlProgram::FindUniforms() {
    // glUniform1i below acts on the current program.
    glUseProgram(mName);
    GLint count = 0;
    glGetProgramiv(mName, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 256> text{};
        GLint elements = 0;
        GLenum type = 0;
        glGetActiveUniform(mName, index, text.size(), nullptr, &elements, &type, text.data());
        const GLint location = glGetUniformLocation(mName, text.data());
        std::string_view name = text.data();
        // GL reports an array by its first element, as in "weights[0]", while properties go by the
        // bare name.
        if (name.ends_with("[0]"))
            name.remove_suffix(3);

        if (type == GL_SAMPLER_2D || type == GL_SAMPLER_CUBE) {
            // Units 0 to 14 are for samplers, so the sixteenth one throws.
            if (mSamplers.size() == GlTexture::kUploadUnit)
                throw Error("more than {} samplers", GlTexture::kUploadUnit);
            // The unit is the sampler's index and is set just once. Use counts through mSamplers
            // in the same order.
            glUniform1i(location, static_cast<GLint>(mSamplers.size()));
            mSamplers.push_back({PropertyId(name), type == GL_SAMPLER_CUBE});
        } else {
            // An array of eight vec4 keeps 32 floats. They start at zero, as uniforms do after
            // linking, so the cache is right before anything is sent.
            const std::size_t floats = FloatCountOf(type, name) * elements;
            mUniforms.push_back({PropertyId(name), location, type, elements, std::vector<float>(floats)});
        }
    }
}

void GlProgram::Use(const UniformValues& values, const GlTexture& target) {
    glUseProgram(mName);
    for (Uniform& uniform : mUniforms) {
        const std::span<const float> given = values.FindFloats(uniform.id);
        bool changed = false;
        for (std::size_t i = 0; i < uniform.value.size(); ++i) {
            // Floats that are not given count as zero, so nothing lingers from an earlier draw. A
            // vec4 given three floats gets 0 as its last.
            const float value = i < given.size() ? given[i] : 0;
            // The loop goes on after the first difference, because every element has to be stored.
            changed |= std::exchange(uniform.value[i], value) != value;
        }
        if (changed)
            Send(uniform);
    }

    for (int unit = 0; const Sampler& sampler : mSamplers) {
        Texture* texture = values.FindTexture(sampler.id);
        // A missing texture, or one of the wrong kind, is replaced by white for a 2D sampler and
        // by nothing for a cube sampler.
        if (!texture || texture->GetDesc().cube != sampler.cube)
            texture = sampler.cube ? nullptr : &BuiltIn::GetWhiteTexture();
        if (texture && &texture->GetGpuTexture() == &target)
            texture = &BuiltIn::GetBlackTexture();
        if (texture) {
            auto& copy = static_cast<GlTexture&>(texture->GetGpuTexture());
            copy.BindForSampling(unit, texture->GetFilterMode(), texture->GetWrapMode());
        } else {
            // Unbinds any cube map that an earlier draw left on this unit.
            glActiveTexture(GL_TEXTURE0 + unit);
            glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
        }
        ++unit;
    }
}

// The program must be current, as it is in Use.
void GlProgram::Send(const Uniform& uniform) {
    const float* value = uniform.value.data();
    switch (uniform.type) {
    case GL_FLOAT: return glUniform1fv(uniform.location, uniform.elements, value);
    case GL_FLOAT_VEC2: return glUniform2fv(uniform.location, uniform.elements, value);
    case GL_FLOAT_VEC3: return glUniform3fv(uniform.location, uniform.elements, value);
    case GL_FLOAT_VEC4: return glUniform4fv(uniform.location, uniform.elements, value);
    case GL_FLOAT_MAT4: return glUniformMatrix4fv(uniform.location, uniform.elements, GL_FALSE, value);
    // Integers and booleans lose their fraction: 2.7 is sent as 2.
    default: return glUniform1i(uniform.location, TruncateToInt(*value));
    }
}

} // namespace vantor::engine
