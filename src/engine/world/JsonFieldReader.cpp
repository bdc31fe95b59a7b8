/*
 * Fills an object's listed fields from JSON. ListFields drives the walk: EnterField and EnterItem
 * step down to the matching value, and the Visit methods convert it or throw Error. The steps
 * taken so far double as the path in the error message.
 */
#include "engine/world/JsonFieldReader.h"

#include "base/Error.h"

namespace vantor::engine {
namespace {

float ToFloat(const Json& json) {
    const double number = json.AsNumber();
    if (std::abs(number) > std::numeric_limits<float>::max())
        throw Error("{} is too large", number);
    return static_cast<float>(number);
}

} // namespace

void JsonFieldReader::Read(Object& object, const Json& json, const ReferenceResolver& resolver) {
    JsonFieldReader reader(json, resolver);
    try {
        object.ListFields(reader);
    } catch (const Error& failure) {
        // Leave is called only after a value was read without failure, so the steps still lead to
        // the one that failed.
        throw Error("{}{}: {}", object.GetClass().name, reader.DescribePath(), failure.what());
    }
}

std::string JsonFieldReader::DescribePath() const {
    std::string path;
    // The first step is the object itself and has no name to show. A failure further in may read
    // "Sign.items[2].speed: ...".
    for (const Step& step : std::span(mSteps).subspan(1))
        path += step.name.empty() ? fmt::format("[{}]", step.index) : fmt::format(".{}", step.name);
    return path;
}

bool JsonFieldReader::EnterField(std::string_view name) {
    for (const auto& [key, value] : Current().AsMembers())
        if (key == name) {
            mSteps.push_back({&value, key});
            return true;
        }
    // A field that the JSON leaves out is skipped and keeps the value it had.
    return false;
}

bool JsonFieldReader::EnterItem(std::size_t index) {
    mSteps.push_back({&Current().AsArray()[index], {}, index});
    return true;
}

void JsonFieldReader::VisitInteger(std::int64_t& value, std::int64_t lowest, std::int64_t highest) {
    value = Current().AsInteger();
    // The range covers both readings of an unsigned field: 8 bits take -128 to 255, and -1 becomes
    // 255. The throw comes before the field itself is assigned.
    if (value < lowest || value > highest)
        throw Error("{} is out of range", value);
}

void JsonFieldReader::VisitFloats(std::span<float> values, std::string_view letters) {
    if (values.size() == 1) {
        values[0] = ToFloat(Current());
    } else if (const auto* members = Current().GetIf<Json::Members>()) {
        for (const auto& [key, value] : *members) {
            // Each key must be one of the letters, so {"y": 2} sets y and leaves the other floats
            // alone. A matrix has no letters and so takes no members.
            const std::size_t index = key.size() == 1 ? letters.find(key) : std::string_view::npos;
            if (index == std::string_view::npos)
                throw Error("unknown member \"{}\"", key);
            values[index] = ToFloat(value);
        }
    } else {
        const Json::Array& numbers = Current().AsArray();
        const bool isOpaqueColor = letters == "rgba" && numbers.size() == 3;
        if (numbers.size() != values.size() && !isOpaqueColor)
            throw Error("expected {} numbers", values.size());
        // Must precede the copying: [0.2, 0.4, 0.6] leaves this 1 as the alpha, whereas a full
        // list overwrites it.
        values.back() = 1;
        std::transform(numbers.begin(), numbers.end(), values.begin(), ToFloat);
    }
}

void JsonFieldReader::VisitRotation(Quat& value) {
    const auto* numbers = Current().GetIf<Json::Array>();
    // Four numbers or a "w" mean a quaternion, which is normalized because written numbers seldom
    // have length 1 exactly. Otherwise [0, 90, 0] is read as angles in degrees.
    if (Current().Find("w") || (numbers && numbers->size() == 4)) {
        FieldVisitor::VisitRotation(value);
        value = glm::normalize(value);
    } else {
        Vec3 degrees;
        VisitFloats({&degrees.x, 3}, "xyz");
        value = FromEuler(degrees);
    }
}

void JsonFieldReader::VisitReference(Handle& value, const ClassInfo& type) {
    const Object* object = Current().IsNull() ? nullptr : mResolver(Current().AsString(), type);
    // The field's Ref is built straight from this handle, so an object of another class has to be
    // turned away here. A JSON null clears the reference.
    if (object && !type.accepts(*object))
        throw Error("\"{}\" is a {}, not a {}", Current().AsString(), object->GetClass().name, type.name);
    value = object ? object->GetHandle() : Handle();
}

} // namespace vantor::engine
