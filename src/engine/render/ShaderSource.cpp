#include "engine/render/ShaderSource.h"

#include "base/Error.h"
#include "base/Text.h"
#include "engine/render/BuiltIn.h"
#include "engine/render/ShaderPrelude.h"
#include "engine/render/Texture2D.h"
#include "engine/render/device/Device.h"

#include <cctype>
#include <utility>

namespace vantor::engine {
namespace {

using Words = std::vector<std::string_view>;

// Collects each longest run of letters that satisfy isPart, so no word is empty. The words are
// views into `text` and must not outlive it.
template <class IsPart>
Words SplitWhere(std::string_view text, IsPart isPart) {
    Words words;
    for (auto at = text.begin(); (at = std::find_if(at, text.end(), isPart)) != text.end();) {
        const auto end = std::find_if_not(at, text.end(), isPart);
        words.emplace_back(std::exchange(at, end), end);
    }
    return words;
}

Words SplitAtBlanks(std::string_view text) {
    return SplitWhere(text, [](unsigned char letter) { return !std::isspace(letter); });
}

/// Names and numbers, without the signs between them.
Words SplitIntoNames(std::string_view text) {
    return SplitWhere(text, [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; });
}

// The position in the list becomes the value, so the list must follow the order of T's values: for
// cull, "back" is at index 2 and gives CullMode(2).
template <class T>
T Choose(std::string_view word, std::initializer_list<std::string_view> inOrder) {
    for (int index = 0; const std::string_view choice : inOrder) {
        if (EqualsIgnoreCase(word, choice))
            return static_cast<T>(index);
        ++index;
    }
    throw Error("'{}' is not one of the values allowed here", word);
}

template <class T>
T ToNumber(std::string_view word) {
    if (const std::optional<T> number = ParseNumber<T>(word))
        return *number;
    throw Error("'{}' is not a number", word);
}

BlendFactor ToBlendFactor(std::string_view word) {
    return Choose<BlendFactor>(
        word, {"Zero", "One", "SrcColor", "OneMinusSrcColor", "SrcAlpha", "OneMinusSrcAlpha", "DstColor", "DstAlpha"});
}

// A number is taken as it stands. A name is looked up by position, so kQueues and the list of
// names must keep the same order.
int ToQueue(std::string_view word) {
    constexpr int kQueues[] = {RenderQueue::kBackground, RenderQueue::kOpaque, RenderQueue::kCutout,
                               RenderQueue::kTransparent, RenderQueue::kOverlay};
    if (const std::optional<int> number = ParseNumber<int>(word))
        return *number;
    return kQueues[Choose<int>(word, {"background", "opaque", "cutout", "transparent", "overlay"})];
}

// Keeps the order of first appearance. For keywords that position is also the bit that Assemble
// tests, so ids must not be reordered afterwards.
void AddOnce(std::vector<int>& ids, std::string_view name) {
    if (const int id = PropertyId(name); std::find(ids.begin(), ids.end(), id) == ids.end())
        ids.push_back(id);
}

class Parser {
public:
    // Good for one run only, since the result is moved out of the parser.
    ShaderSource Run(std::string_view text) {
        // Prelude keywords tied to no function are in every shader and take the lowest bits. The
        // others are added by NoteDeclarations once their function is mentioned.
        for (const PreludeKeyword& keyword : kPreludeKeywords)
            if (keyword.function.empty())
                AddOnce(mSource.keywords, keyword.name);
        int number = 0;
        for (const std::string_view line : Split(text, '\n')) {
            try {
                ReadLine(Trim(line), ++number);
            } catch (const Error& failure) {
                throw Error("line {}: {}", number, failure.what());
            }
        }
        // Stands outside the try block because its errors concern the whole file and have no line
        // to name.
        Finish();
        return std::move(mSource);
    }

private:
    enum class Stage { Both, Vertex, Fragment };

    /// What has been written for a technique, or for the file, before its first pass.
    struct Draft {
        ShaderTechnique technique;
        ShaderPass common;
    };

    // Once a technique is open, everything goes to the last one and mFile no longer changes.
    Draft& CurrentDraft() { return mDrafts.empty() ? mFile : mDrafts.back(); }
    ShaderPass& CurrentPass() {
        Draft& draft = CurrentDraft();
        return draft.technique.passes.empty() ? draft.common : draft.technique.passes.back();
    }

    void ReadLine(std::string_view line, int number) {
        // The comment is cut off only for the analysis; the line is stored with it.
        const std::string_view code = line.substr(0, line.find("//"));
        const Words words = SplitAtBlanks(code);
        if (words.size() < 2 || words[0] != "#pragma") {
            NoteDeclarations(code);
            return AddCode(std::string(line) + '\n');
        }
        if (words[1] == "name" && words.size() > 2)
            mSource.name = Trim(code.substr(words[2].data() - code.data()));
        else
            ReadPragma(words[1], Words(words.begin() + 2, words.end()));
        // Keeps the compiler's line numbers those of the file.
        AddCode(fmt::format("#line {}\n", number + 1));
    }

    void AddCode(std::string_view code) {
        if (mStage != Stage::Fragment)
            CurrentPass().vertex += code;
        if (mStage != Stage::Vertex)
            CurrentPass().fragment += code;
    }

    // Works on names alone, without parsing the language, and sees one line at a time. "uniform
    // vec4 _A, _B;" splits into uniform, vec4, _A and _B, and the last two are noted. "#ifdef FOG"
    // also starts with "#if", so FOG becomes a keyword.
    void NoteDeclarations(std::string_view code) {
        const bool isCondition = code.starts_with("#if") || code.starts_with("#elif");
        // Each statement is split off so that its own first word decides what it declares, even
        // with several on a line.
        for (const std::string_view statement : Split(code, ';')) {
            const Words names = SplitIntoNames(statement);
            for (const PreludeKeyword& keyword : kPreludeKeywords)
                if (!keyword.function.empty() && std::find(names.begin(), names.end(), keyword.function) != names.end())
                    AddOnce(mSource.keywords, keyword.name);
            for (std::size_t i = 1; i < names.size(); ++i) {
                // Numbers count as names here, such as the 4 in "_Colors[4]".
                if (std::isdigit(static_cast<unsigned char>(names[i][0])))
                    continue;
                if (isCondition && names[i] != "defined")
                    AddOnce(mSource.keywords, names[i]);
                else if (names[0] == "uniform" && i > 1)
                    AddOnce(mSource.uniforms, names[i]);
                else if (names[0] == "in" && mStage == Stage::Vertex && names[i].starts_with('_'))
                    AddOnce(mSource.instanceInputs, names[i]);
            }
        }
    }

    void ReadPragma(std::string_view pragma, const Words& values) {
        const auto is = [&](std::string_view name, std::size_t count) {
            return pragma == name && values.size() == count;
        };
        // Bound before a pass or technique is pushed, which may move the passes in memory. The
        // branches that push must not use it afterwards.
        RenderState& state = CurrentPass().state;
        if (is("vertex", 0)) {
            mStage = Stage::Vertex;
            CurrentPass().hasVertexStage = true;
        } else if (is("fragment", 0)) {
            mStage = Stage::Fragment;
            CurrentPass().hasFragmentStage = true;
        } else if (is("pass", 0)) {
            mStage = Stage::Both;
            // Each pass starts from a copy of the common part, not from the pass before it.
            CurrentDraft().technique.passes.push_back(CurrentDraft().common);
        } else if (is("technique", 0) || is("technique", 1)) {
            mStage = Stage::Both;
            // Starts from a copy of all that the file wrote before its first technique, code and
            // state included.
            mDrafts.push_back(mFile);
            mDrafts.back().technique.lod = values.empty() ? 0 : ToNumber<int>(values[0]);
        } else if (is("tag", 2)) {
            CurrentDraft().technique.tags[std::string(values[0])] = values[1];
        } else if (is("queue", 1)) {
            mSource.queue = ToQueue(values[0]);
        } else if (pragma == "property" && values.size() >= 2 && values.size() <= 5) {
            ReadProperty(values);
        } else if (is("blend", 1) && EqualsIgnoreCase(values[0], "off")) {
            // One and Zero together replace the target's colour with the source's.
            state.source = BlendFactor::One;
            state.destination = BlendFactor::Zero;
        } else if (is("blend", 2)) {
            state.source = ToBlendFactor(values[0]);
            state.destination = ToBlendFactor(values[1]);
        } else if (is("cull", 1)) {
            state.cull = Choose<CullMode>(values[0], {"off", "front", "back"});
        } else if (is("zwrite", 1)) {
            state.depthWrite = Choose<bool>(values[0], {"off", "on"});
        } else if (is("ztest", 1)) {
            state.depthTest = Choose<Comparison>(
                values[0], {"Never", "Less", "Equal", "LessEqual", "Greater", "NotEqual", "GreaterEqual", "Always"});
        } else {
            throw Error("there is no pragma '{}' with {} values", pragma, values.size());
        }
    }

    void ReadProperty(const Words& values) {
        if (values[1] == "white")
            return mSource.defaults.SetTexture(values[0], &BuiltIn::GetWhiteTexture());
        if (values[1] == "black")
            return mSource.defaults.SetTexture(values[0], &BuiltIn::GetBlackTexture());
        // The first value is the property's name, so "_Color 1 0.5 0 1" gives four floats.
        std::vector<float> numbers(values.size() - 1);
        std::transform(values.begin() + 1, values.end(), numbers.begin(), ToNumber<float>);
        mSource.defaults.SetFloats(values[0], numbers);
    }

    void Finish() {
        if (mSource.keywords.size() > ShaderSource::kMaxKeywords)
            throw Error("more than {} keywords", ShaderSource::kMaxKeywords);
        if (mSource.instanceInputs.size() > ShaderSource::kMaxInstanceInputs)
            throw Error("more than {} inputs per instance", ShaderSource::kMaxInstanceInputs);
        if (mDrafts.empty())
            mDrafts.push_back(mFile);
        for (Draft& draft : mDrafts) {
            ShaderTechnique& technique = mSource.techniques.emplace_back(std::move(draft.technique));
            if (technique.passes.empty())
                technique.passes.push_back(std::move(draft.common));
            technique.tags.emplace("RenderType", mSource.queue > RenderQueue::kLastOpaque ? "Transparent"
                                                 : mSource.queue >= RenderQueue::kCutout  ? "TransparentCutout"
                                                                                          : "Opaque");
            for (const ShaderPass& pass : technique.passes)
                if (!pass.hasVertexStage || !pass.hasFragmentStage)
                    throw Error("a pass lacks its '#pragma vertex' or its '#pragma fragment'");
        }
    }

    ShaderSource mSource;
    Draft mFile;
    std::vector<Draft> mDrafts;
    Stage mStage = Stage::Both;
};

} // namespace

// The view points into `tags` and is good only while that entry stays unchanged.
std::string_view ShaderTechnique::GetTag(std::string_view key) const {
    const std::string* value = FindValue(tags, key);
    return value ? *value : std::string_view();
}

ShaderSource ShaderSource::Parse(std::string_view text) {
    return Parser().Run(text);
}

// GLSL wants the version line first, and the defines precede the preludes so that conditions in
// those can see them. Bit i stands for keywords[i]: keywordBits of 5 defines the first and the
// third.
ProgramSource ShaderSource::Assemble(const ShaderPass& pass, std::uint64_t keywordBits) const {
    std::string head = "#version 300 es\n";
    for (std::size_t i = 0; i < keywords.size(); ++i)
        if (keywordBits >> i & 1)
            head += fmt::format("#define {} 1\n", PropertyName(keywords[i]));
    const auto stage = [&](std::string_view prelude, const std::string& code) {
        // Restarts the count after the preludes, so that the compiler reports lines of the shader
        // file.
        return fmt::format("{}{}{}#line 1\n{}", head, kCommonPrelude, prelude, code);
    };
    // The instance inputs are a span over this object's vector, so the ShaderSource must outlive
    // the result.
    return {stage(kVertexPrelude, pass.vertex), stage(kFragmentPrelude, pass.fragment), instanceInputs};
}

} // namespace vantor::engine
