/*
 * Registers the controller and the manager of the material stack with the script binding. Methods
 * are bound by member pointer, so changing a signature in either class changes what scripts must
 * pass, while the descriptions and argument names beside them are plain text to be kept in step by
 * hand. The descriptor headers are included because MaterialManager.h only forward-declares the
 * two types that Start takes.
 */
#include "rendering/materials/MaterialExports.h"

#include "binding/Exports.h"
#include "rendering/materials/MaterialController.h"
#include "rendering/materials/MaterialManager.h"
#include "resources/descriptors/MaterialDesc.h"
#include "resources/descriptors/ShaderRuleDesc.h"

namespace vantor {

// The property methods find a common material only after SetCommonMaterial has switched it on
// once; before that they do nothing and report nothing. Colours are passed as four separate
// numbers, and the Do methods take the time ahead of both values, so DoCommonMaterialColor has
// eleven arguments: name, property, seconds, four numbers to start from and four to reach.
void ExportMaterialStack(binding::Exports& lua) {
    lua.Class<MaterialController, engine::Component>("VantorClient.MaterialController")
        .DescribeClass("Stacks looks such as a hit flash or an outline on its object's renderer, in up to three slots "
                       "by priority.")
        .Method<&MaterialController::SetCommonMaterial>("SetCommonMaterial")
        .Describe("Switches a common material of the manager on or off; nothing for a name that it does not list.",
                  "name, enable")
        .Method<&MaterialController::SetMainMaterial>("SetMainMaterial")
        .Describe("Makes a material, or a copy of it, the own material of slot 0; the others inherit from it anew.",
                  "material")
        .Method<&MaterialController::ClearAllMaterial>("ClearAllMaterial")
        .Describe("Switches every common material off, destroying them too if asked.", "destroy")
        .Method<&MaterialController::SetCommonMaterialColor>("SetCommonMaterialColor")
        .Describe("Sets a colour property of a common material in the stack.", "name, propertyId, r, g, b, a")
        .Method<&MaterialController::DoCommonMaterialColor>("DoCommonMaterialColor")
        .Describe("Sets a colour property of a common material and tweens it to a second colour in so many seconds.",
                  "name, propertyId, seconds, r, g, b, a, toR, toG, toB, toA")
        .Method<&MaterialController::SetCommonMaterialFloat>("SetCommonMaterialFloat")
        .Describe("Sets a number property of a common material in the stack.", "name, propertyId, value")
        .Method<&MaterialController::DoCommonMaterialFloat>("DoCommonMaterialFloat")
        .Describe("Sets a number property of a common material and tweens it to a second value.",
                  "name, propertyId, seconds, value, toValue")
        .Method<&MaterialController::SetCommonMaterialInt>("SetCommonMaterialInt")
        .Describe("Sets an integer property of a common material in the stack.", "name, propertyId, value")
        .Method<&MaterialController::DoCommonMaterialInt>("DoCommonMaterialInt")
        .Describe("Sets an integer property of a common material and tweens it to a second value.",
                  "name, propertyId, seconds, value, toValue")
        .Method<&MaterialController::SetCommonMaterialTex>("SetCommonMaterialTex")
        .Describe("Sets a texture property of a common material in the stack.", "name, propertyId, texture");

    // Scripts reach the manager through GetInstance. Until Start has supplied a list,
    // CreateMaterial returns nil, and without rules ApplyRule and ClearRule do nothing. The
    // priority and slot are reference parameters in C++, so a script passes the name alone and
    // gets three results: for an item with priority 5 and slot 1, the copy, 5 and 1. A material
    // borrowed this way is in no controller's stack, so the script has to hand it back through
    // FreeMaterial itself.
    lua.Class<MaterialManager>("VantorClient.MaterialManager")
        .DescribeClass(
            "Lends out copies of the listed materials, and keeps those that come back for the next borrower.")
        .Static<&MaterialManager::GetInstance>("GetInstance")
        .Describe("The one material manager.")
        .Method<&MaterialManager::Start>("Start")
        .Describe("Takes the listed materials and the rules of inheritance; either may be nil, and pools kept stay.",
                  "materials, rules")
        .Method<&MaterialManager::CreateMaterial>("CreateMaterial")
        .Describe(
            "A copy of a listed material with its priority and slot, or nil and zeros for a name that is not listed.",
            "name")
        .Method<&MaterialManager::FreeMaterial>("FreeMaterial")
        .Describe("Pools a material if there is a pool of its name, and else destroys it.", "material")
        .Method<&MaterialManager::ApplyRule>("ApplyRule")
        .Describe("Gives a stacked material the properties that its shader's rule takes from the main one.",
                  "material, parent")
        .Method<&MaterialManager::ClearRule>("ClearRule")
        .Describe("Clears what a rule gave a material.", "material");
}

} // namespace vantor
