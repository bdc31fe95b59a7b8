#pragma once

#include "base/Json.h"
#include "engine/world/FieldVisitor.h"

#include <functional>

namespace vantor::engine {

/// Finds the object that a reference in content names, as a `type`; null leaves the field empty.
using ReferenceResolver = std::function<Object*(std::string_view reference, const ClassInfo& type)>;

/// Sets listed fields from a JSON object. A field that the JSON does not name keeps its value.
///
/// Vectors and colours are arrays, or objects with one member per letter. A rotation is three Euler angles or the
/// four numbers of a quaternion. A reference is a string or null.
class JsonFieldReader final : public FieldVisitor {
public:
    /// Throws Error, naming the field, for a value of the wrong kind.
    static void Read(Object& object, const Json& json, const ReferenceResolver& resolver);

private:
    struct Step {
        const Json* json;
        std::string_view name;
        std::size_t index = 0;
    };

    JsonFieldReader(const Json& json, const ReferenceResolver& resolver) : mSteps{{&json}}, mResolver(resolver) {}

    const Json& Current() const { return *mSteps.back().json; }
    std::string DescribePath() const;

    bool EnterField(std::string_view name) override;
    bool EnterItem(std::size_t index) override;
    void Leave() override { mSteps.pop_back(); }
    std::size_t VisitLength(std::size_t) override { return Current().AsArray().size(); }
    bool VisitPresence(bool) override { return !Current().IsNull(); }
    void VisitBool(bool& value) override { value = Current().AsBool(); }
    void VisitInteger(std::int64_t& value, std::int64_t lowest, std::int64_t highest) override;
    void VisitDouble(double& value) override { value = Current().AsNumber(); }
    void VisitFloats(std::span<float> values, std::string_view letters) override;
    void VisitRotation(Quat& value) override;
    void VisitString(std::string& value) override { value = Current().AsString(); }
    void VisitReference(Handle& value, const ClassInfo& type) override;

    std::vector<Step> mSteps;
    const ReferenceResolver& mResolver;
};

} // namespace vantor::engine
