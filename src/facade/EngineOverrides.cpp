/*
 * Lets scripts ask for ground points, paths and rotations with plain numbers in place of vectors.
 * Each script function guards the Lua stack, checks the number of arguments, builds vectors from
 * the numbers, calls the engine and pushes the answer. The two navigation functions push true
 * ahead of their answer, or false alone, so a script must test the first result before it uses the
 * others.
 */
#include "facade/EngineOverrides.h"

#include "binding/Exports.h"
#include "engine/navigation/NavMesh.h"

namespace vantor {
namespace {

using binding::Read;
using engine::AreaMask;
using engine::NavMesh;

void ExpectArguments(lua_State* lua, int count) {
    if (lua_gettop(lua) != count)
        binding::FailOverload(lua);
}

// Takes three slots from `first` on: in CalculatePath the start is in 1 to 3, the end in 4 to 6
// and the mask in 7.
Vec3 ReadVector(lua_State* lua, int first) {
    return {Read<float>(lua, first), Read<float>(lua, first + 1), Read<float>(lua, first + 2)};
}

// Pushes the values in the order given and returns their count, which Lua needs from a host
// function to know its results.
template <class... Values>
int Return(lua_State* lua, const Values&... values) {
    (binding::Push(lua, values), ...);
    return sizeof...(Values);
}

} // namespace

int NavMeshExtension::SamplePosition_s(lua_State* lua) {
    binding::StackGuard stack(lua);
    ExpectArguments(lua, 4);
    // The search is centred at height 0: with a radius of 5, ground at height 8 is out of reach
    // even straight above the point. The height of the hit is not returned.
    const Vec3 point{Read<float>(lua, 1), 0, Read<float>(lua, 2)};
    const std::optional<Vec3> hit = NavMesh::SamplePosition(point, Read<float>(lua, 3), Read<AreaMask>(lua, 4));
    return stack.Returns(hit ? Return(lua, true, hit->x, hit->z) : Return(lua, false));
}

int NavMeshExtension::CalculatePath_s(lua_State* lua) {
    constexpr float kReach = 1;
    binding::StackGuard stack(lua);
    ExpectArguments(lua, 7);
    const Vec3 from = ReadVector(lua, 1);
    const Vec3 to = ReadVector(lua, 4);
    const std::vector<Vec3> corners = NavMesh::CalculatePath(from, to, kReach, Read<AreaMask>(lua, 7));
    // An empty list means no path. Otherwise the corners go back as one value, so the script gets
    // two results however many corners there are.
    return stack.Returns(corners.empty() ? Return(lua, false) : Return(lua, true, corners));
}

int QuaternionExtensions::FromToRotation_s(lua_State* lua) {
    binding::StackGuard stack(lua);
    ExpectArguments(lua, 6);
    const Vec3 from = ReadVector(lua, 1);
    const Vec3 angles = ToEuler(FromToRotation(from, ReadVector(lua, 4)));
    return stack.Returns(Return(lua, angles.x, angles.y, angles.z));
}

void ExportEngineOverrides(binding::Exports& lua) {
    lua.Extend<NavMesh>()
        .Static<&NavMeshExtension::SamplePosition_s>("SamplePosition")
        .Describe("The nearest point on the ground within radius of (x, z): true, x, z, or false when there is none.",
                  "x, z, radius, mask")
        .Static<&NavMeshExtension::CalculatePath_s>("CalculatePath")
        .Describe(
            "A path over the ground between two points: true and the list of corners, or false when there is none.",
            "fromX, fromY, fromZ, toX, toY, toZ, mask");

    lua.Class<QuaternionExtensions>("Engine.Quaternion")
        .DescribeClass("Rotations worked out from directions.")
        .Static<&QuaternionExtensions::FromToRotation_s>("FromToRotation")
        .Describe("The rotation that turns one direction into another, as three angles in degrees.",
                  "fromX, fromY, fromZ, toX, toY, toZ");
}

} // namespace vantor
