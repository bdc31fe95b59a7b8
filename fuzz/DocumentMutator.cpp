/*
 * Changes the text of a set of documents in one random way, chosen by seed. MutateDocuments picks
 * among adding an object, adding fields and replacing a number, and a change that finds no fitting
 * place leaves the text alone. The two that add have FieldInventor walk the fields of a freshly
 * made object, as a reader would, but write text where values are asked for. The changes work on
 * the raw text and find their places by searching for fixed spellings.
 */
#include "DocumentMutator.h"

#include "engine/world/FieldVisitor.h"
#include "engine/world/StoredTypes.h"

#include <fmt/core.h>

#include <random>

namespace vantor::fuzz {

using namespace engine;

namespace {

// An entry that stands twice is drawn twice as often, which favours the small values that
// documents are likelier to accept.
constexpr std::string_view kIntegers[] = {"0", "0",  "1",  "1",  "2",   "2",    "3",      "4",          "5",
                                          "7", "32", "-1", "-2", "255", "1000", "100000", "2147483647", "-2147483648"};
constexpr std::string_view kReals[] = {"0",   "0",   "1",    "1",     "0.5",  "0.01", "2",     "-1",   "30",
                                       "100", "1e5", "1e10", "-1e10", "1e20", "3e38", "-3e38", "1e-8", "1e-40"};
constexpr std::string_view kTexts[] = {
    "", "a", "a", "b", "a/b", "_Color", "position.y", "Transform", "1 <b>2</b> [e1]"};
constexpr std::string_view kReferences[] = {kAnyAsset, kAnyAsset, kAnyAsset, "#", "#a"};
constexpr std::string_view kFlags[] = {"false", "true"};

template <class Items>
const auto& Pick(const Items& items, std::mt19937& random) {
    // The items must not be empty, since the remainder by zero is undefined. The result refers
    // into them.
    return *std::next(std::begin(items), random() % std::size(items));
}

/// Writes random values for some of the fields of a class.
class FieldInventor final : FieldVisitor {
public:
    /// The members of a JSON object, each after a comma.
    static std::string Invent(const ClassInfo& type, std::mt19937& random) {
        FieldInventor inventor(random);
        // The object is a throwaway that only serves to list its fields. The text comes back as `,
        // "a": 1, "b": 2`, ready to follow an existing member, or empty if no field was chosen.
        type.make()->ListFields(inventor);
        return inventor.mLevels.front().text;
    }

private:
    /// A value that is being written. Each of its members or items starts with a comma.
    struct Level {
        // A level stays a Record unless VisitLength or Write says otherwise, so a nested value
        // that lists fields becomes a JSON object.
        enum Kind { Record, List, Scalar } kind = Record;
        std::string text;
    };

    explicit FieldInventor(std::mt19937& random) : mRandom(random) {}

    bool EnterField(std::string_view name) override {
        // Few fields at the top, since one bad value has the whole document refused; records need most of theirs.
        return mRandom() % 4 < (mLevels.size() == 1 ? 1 : 3) && Enter(fmt::format(R"(, "{}": )", name));
    }
    bool EnterItem(std::size_t) override { return Enter(", "); }
    bool Enter(std::string_view opening) {
        mLevels.back().text += opening;
        mLevels.emplace_back();
        return true;
    }
    void Leave() override {
        // Taken off the stack first, because the finished text goes to the level below. A list
        // holding `, 1, 2` loses its first comma and is added to its parent as `[ 1, 2]`.
        const Level level = std::move(mLevels.back());
        mLevels.pop_back();
        const std::string inside = level.text.empty() ? "" : level.text.substr(1);
        mLevels.back().text += level.kind == Level::Scalar ? level.text
                               : level.kind == Level::List ? "[" + inside + "]"
                                                           : "{" + inside + "}";
    }

    std::size_t VisitLength(std::size_t) override {
        mLevels.back().kind = Level::List;
        // From twelve levels on, lists are empty and optional values absent, so types that contain
        // themselves come to an end.
        return mLevels.size() < 12 ? mRandom() % 4 : 0;
    }
    bool VisitPresence(bool) override { return mLevels.size() < 12; }

    void Write(std::string_view value) { mLevels.back() = {Level::Scalar, std::string(value)}; }
    void VisitBool(bool&) override { Write(Pick(kFlags, mRandom)); }
    void VisitInteger(std::int64_t&, std::int64_t, std::int64_t) override { Write(Pick(kIntegers, mRandom)); }
    void VisitDouble(double&) override { Write(Pick(kReals, mRandom)); }
    void VisitString(std::string&) override { Write(fmt::format(R"("{}")", Pick(kTexts, mRandom))); }
    void VisitReference(Handle&, const ClassInfo&) override {
        Write(fmt::format(R"("{}")", Pick(kReferences, mRandom)));
    }
    void VisitFloats(std::span<float> values, std::string_view) override {
        std::string numbers(Pick(kReals, mRandom));
        for (std::size_t i = 1; i < values.size(); ++i)
            numbers.append(", ").append(Pick(kReals, mRandom));
        Write(values.size() == 1 ? numbers : "[" + numbers + "]");
    }

    std::mt19937& mRandom;
    std::vector<Level> mLevels{1};
};

/// The place just after one of the occurrences of `piece`, or npos.
std::size_t PickPlaceAfter(std::string_view piece, const std::string& text, std::mt19937& random) {
    std::vector<std::size_t> places;
    // Going on from the next character finds overlapping occurrences too.
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        places.push_back(at + piece.size());
    return places.empty() ? std::string::npos : Pick(places, random);
}

void AddObject(std::string& text, std::mt19937& random) {
    const ClassInfo& type = *Pick(StoredTypes::Get().GetAll(), random).second;
    const bool isAsset = dynamic_cast<Asset*>(type.make().get());
    const std::size_t at = isAsset ? text.find('{') + 1 : PickPlaceAfter(R"("components": [)", text, random);
    // The test rejects npos as well as a place at the very end, so text[at] is a real character. A
    // component put into an empty list is followed by `]` and gets no comma, while one put before
    // others does.
    if (at < text.size())
        text.insert(at, fmt::format(R"({}{{"type": "{}"{}}}{})", isAsset ? fmt::format(R"("{}": )", type.name) : "",
                                    type.name, FieldInventor::Invent(type, random), text[at] == ']' ? "" : ", "));
}

/// They go first, and so count in place of any that are there.
void AddFields(std::string& text, std::mt19937& random) {
    const std::size_t at = PickPlaceAfter(R"("type": ")", text, random);
    // If no type was found, `at` is npos and this search yields npos too, so the one test below
    // covers both. A name that is not a stored type changes nothing.
    const std::size_t end = text.find('"', at);
    if (end != std::string::npos)
        if (const auto* type = FindValue(StoredTypes::Get().GetAll(), text.substr(at, end - at)))
            text.insert(end + 1, FieldInventor::Invent(**type, random));
}

void ReplaceNumber(std::string& text, std::mt19937& random) {
    constexpr std::string_view kNumerals = "0123456789-.e";
    // The start may be any place up to the end of the text, and adding one keeps the remainder
    // defined for an empty text. The search does not wrap round.
    const std::size_t digit = text.find_first_of("0123456789", random() % (text.size() + 1));
    if (digit == std::string::npos)
        return;
    // Widens the digit to the whole numeral: in `"a": -12.5}` a hit on the 2 replaces `-12.5`. At
    // the start of the text npos + 1 gives 0, and at its end the oversized count is cut off by
    // replace.
    const std::size_t first = text.find_last_not_of(kNumerals, digit) + 1;
    text.replace(first, text.find_first_not_of(kNumerals, digit) - first,
                 random() % 2 ? Pick(kIntegers, random) : Pick(kReals, random));
}

} // namespace

void MutateDocuments(std::string& text, unsigned seed) {
    std::mt19937 random(seed);
    constexpr void (*kChanges[])(std::string&, std::mt19937&) = {AddObject, AddFields, ReplaceNumber};
    Pick(kChanges, random)(text, random);
}

} // namespace vantor::fuzz
