#pragma once

// How an editor's inspector is to show a field.

#include <optional>
#include <string>
#include <string_view>

namespace vantor {

/// A field's label, and the condition under which the field shows.
struct LabelAttribute {
    /// A `condition` names the controlling field; a leading "!" inverts it. Conditional labels are indented.
    explicit LabelAttribute(std::string_view text, std::string_view condition = {},
                            std::optional<int> comparedWith = std::nullopt)
        : label(std::string(condition.empty() ? "" : "    ").append(text)), isInverted(condition.starts_with('!')),
          controllingField(condition.substr(isInverted)), value(comparedWith) {}

    std::string label;
    bool isInverted;
    std::string controllingField;
    /// What the controlling field must equal; unset, it must be true.
    std::optional<int> value;
};

struct PButtonAttribute : LabelAttribute {
    using LabelAttribute::LabelAttribute;
};

struct SKARNFishMapAttribute : LabelAttribute {
    using LabelAttribute::LabelAttribute;
};

/// The name shown for one member of an enumeration.
struct EnumAttirbute {
    std::string name;
};

struct CNEnumAttribute {
    std::string enumType;
    std::string label;
};

struct CtrlNameAttribute {
    std::string name;
};

struct LabelRangeAttribute {
    float min = 0;
    float max = 1;
};

} // namespace vantor
