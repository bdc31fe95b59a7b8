/*
 * Registers with Lua four components and one asset that scene scripts work with. Each chain opens
 * a class under its script name, with the C++ base as the second template argument, then adds
 * fields and methods, each followed by the Describe that documents it. The strings are what
 * scripts see and are separate from the C++ names, so a member can be renamed freely, while a
 * changed string breaks the scripts that use it.
 */
#include "binding/Exports.h"
#include "scene/SceneThemes.h"
#include "scene/components/Billboard.h"
#include "scene/components/FollowTarget.h"
#include "scene/components/MoveObj.h"
#include "scene/components/RotationCtrl.h"
#include "scene/settings/AudioDesc.h"

namespace vantor {

void ExportSceneComponents(binding::Exports& lua) {
    // FollowTarget reads this same field from the Billboard beside it, so the camera set here also
    // decides where a name plate is placed and how large it is.
    lua.Class<Billboard, engine::Component>("VantorClient.Billboard")
        .DescribeClass("Keeps its object turned the same way as a camera, so that a flat sign always faces the player.")
        .Field<&Billboard::FollowCameraTransform>("FollowCameraTransform")
        .Describe("The camera's transform that it turns with.");

    // The setters write the same members that are exported as fields, so the last write wins
    // whichever way it came. defaultDistance is static: a script that changes it rescales every
    // name plate at once, and 0 stops them all from following.
    lua.Class<FollowTarget, engine::Component>("VantorClient.FollowTarget")
        .DescribeClass("Holds a name plate above its target, at the same size on the screen however far the camera is.")
        .Field<&FollowTarget::mTarget>("mTarget")
        .Describe("The transform that it follows.")
        .Field<&FollowTarget::mOffset>("mOffset")
        .Describe("Where it keeps from its target.")
        .Field<&FollowTarget::mOffsetExt>("mOffsetExt")
        .Describe("A further offset, which grows with the distance from the camera.")
        .Field<&FollowTarget::mFollowRotation>("mFollowRotation")
        .Describe("Whether it turns with its target.")
        .Field<&FollowTarget::mFollowScale>("mFollowScale")
        .Describe("Kept for the scripts: the scale by distance replaces the target's.")
        .Field<&FollowTarget::mEnable>("mEnable")
        .Describe("Whether it follows.")
        .Field<&FollowTarget::isScale>("isScale")
        .Describe("Kept for the scripts that read it.")
        .Field<&FollowTarget::defaultDistance>("defaultDistance")
        .Describe("The distance from the camera at which the scale is 1.")
        .Method<&FollowTarget::SetTarget>("SetTarget")
        .Describe("Sets the transform that it follows.", "target")
        .Method<&FollowTarget::SetOffset>("SetOffset")
        .Describe("Sets where it keeps from its target.", "x, y, z")
        .Method<&FollowTarget::SetOriginOff>("SetOriginOff")
        .Describe("Sets the further offset that grows with the distance.", "x, y, z");

    // No fields are exported, so scripts work through the setters. Turning is off by default, and
    // a direction given while it is off is kept: the turn begins once SetEnable(true) is called.
    // The upper speed for wide turns has no setter here.
    lua.Class<MoveObj, engine::Component>("VantorClient.MoveObj")
        .DescribeClass("Turns a character towards a direction on the ground, at a limited rate.")
        .Method<&MoveObj::SetEnable>("SetEnable")
        .Describe("Switches the turning on or off.", "enable")
        .Method<&MoveObj::SetSpeed>("SetSpeed")
        .Describe("Sets the rate of turning in degrees a second.", "degreesPerSecond")
        .Method<&MoveObj::SetLookAt>("SetLookAt")
        .Describe("Starts a turn towards a direction on the ground, unless it is the one given last.", "x, z")
        .Method<&MoveObj::SetSmooth>("SetSmooth")
        .Describe("Whether wide turns go faster.", "smooth")
        .Method<&MoveObj::SetMinAngle>("SetMinAngle")
        .Describe("Closer than this, the turn ends with a snap.", "degrees");

    // The flag is looked at on each update and can be switched while running, whereas a point
    // assigned after the start no longer moves the centre. GetRotationAxis fills three reference
    // parameters in C++, which scripts receive as three numbers.
    lua.Class<RotationCtrl, engine::Component>("VantorClient.RotationCtrl")
        .DescribeClass("Spins its object about one of its own axes, or carries it around a point of the world.")
        .Field<&RotationCtrl::mRevolution>("_Revolution")
        .Describe("Whether it carries the object around a point rather than spinning it.")
        .Field<&RotationCtrl::mRevolutionPoint>("_RevolutionPoint")
        .Describe("The point to go around, read once at the start; the world's origin without one.")
        .Method<&RotationCtrl::SetRotationAxis>("SetRotationAxis")
        .Describe("Sets the axis that it turns about.", "x, y, z")
        .Method<&RotationCtrl::GetRotationAxis>("GetRotationAxis")
        .Describe("The axis that it turns about, as three numbers.")
        .Method<&RotationCtrl::SetRotationSpeed>("SetRotationSpeed")
        .Describe("Sets the speed in degrees a second.", "degreesPerSecond")
        .Method<&RotationCtrl::GetRotationSpeed>("GetRotationSpeed")
        .Describe("The speed in degrees a second.");

    // Unlike the classes above, this one derives from engine::Asset, so it is not attached to a
    // scene object.
    lua.Class<AudioDesc, engine::Asset>("VantorClient.AudioDesc")
        .DescribeClass(
            "The game's music and sounds by the names of their clips; of two with one name, the later counts.")
        .Method<&AudioDesc::GetMusic>("GetMusic")
        .Describe("A piece of music by name, or nil.", "name")
        .Method<&AudioDesc::GetSound>("GetSound")
        .Describe("A sound by name, or nil.", "name");
}

} // namespace vantor
