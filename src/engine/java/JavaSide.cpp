/*
 * Spells the kinds of a call's arguments and result as a JVM signature.
 */
#include "engine/java/JavaSide.h"

namespace vantor::engine {

std::string JavaCall::GetSignature() const {
    static constexpr const char* kDescriptors[] = {"V", "Z", "I", "F", "Ljava/lang/String;"};
    std::string signature = "(";
    for (const JavaValue& argument : arguments) {
        // An empty argument has index 0, the V of void, which no parameter can be.
        const bool isNullString = std::holds_alternative<std::monostate>(argument);
        signature += kDescriptors[isNullString ? static_cast<std::size_t>(JavaKind::String) : argument.index()];
    }
    return signature + ")" + kDescriptors[static_cast<std::size_t>(result)];
}

} // namespace vantor::engine
