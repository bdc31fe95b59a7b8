local content = require("content")
local NavMesh, Object = Engine.NavMesh, Engine.Object
local NO_MATCH = "No matched override function to call"

-- An L of three squares at height 5.
content.write("map.ab", {ground = {
    type = "NavMeshData",
    vertices = {{0, 5, 0}, {0, 5, 4}, {4, 5, 4}, {4, 5, 0}, {0, 5, 8}, {4, 5, 8}, {8, 5, 8}, {8, 5, 4}},
    polygons = {{corners = {0, 1, 2, 3}}, {corners = {1, 4, 5, 2}}, {corners = {2, 5, 6, 7}}},
}})

test("sampling starts at height 0 and gives x and z", function()
    load_asset("map.ab", "ground")
    NavMesh.AddNavMeshData(VantorClient.AssetManager.GetInstance():GetNavMeshData("map.ab", "ground"))
    expect_eq({NavMesh.SamplePosition(1, 2, 2, -1)}, {false})
    expect_near({NavMesh.SamplePosition(-1, 2, 6, NavMesh.AllAreas)}, {true, 0, 2})
    expect_eq({NavMesh.SamplePosition(1, 2, 6, 2)}, {false})
end)

test("a path is a list of corners between ends that lie near the ground", function()
    expect_near({NavMesh.CalculatePath(3, 5.9, 1, 7, 5, 5, -1)},
                {true, {{x = 3, y = 5, z = 1}, {x = 4, y = 5, z = 4}, {x = 7, y = 5, z = 5}}})
    expect_eq({NavMesh.CalculatePath(-1.5, 5, 1, 7, 5, 5, -1)}, {false})
    expect_eq({NavMesh.CalculatePath(3, 5, 1, 7, 6.5, 5, -1)}, {false})
end)

test("a from-to rotation is given in degrees", function()
    expect_near({Engine.Quaternion.FromToRotation(1, 0, 0, 0, 0, 1)}, {0, 270, 0})
    expect_near({Engine.Quaternion.FromToRotation(0, 0, 1, 0, 0, 1)}, {0, 0, 0})
end)

test("a transform stands for its object, but not with a delay", function()
    local whole, part, kept = new_transform("whole"), new_transform("part"), new_transform("kept")
    local object, collider = whole.sceneObject, part.sceneObject:AddComponent(Engine.BoxCollider)
    Object.Destroy(whole)
    Object.Destroy(collider)
    Object.Destroy(kept, 0)
    expect_eq(Object.IsAlive(object), true, "until the frame ends")
    step()
    expect_eq({Object.IsAlive(object), Object.IsAlive(collider), Object.IsAlive(part), Object.IsAlive(kept)},
              {false, false, true, true})
end)

test("any other count of arguments is an error", function()
    expect_error(NO_MATCH, Object.Destroy, new_transform("a"), 1, 2)
    expect_error(NO_MATCH .. ": Engine.NavMesh.SamplePosition(number, number, number, number, number)",
                 NavMesh.SamplePosition, 1, 2, 3, 4, 5)
    expect_error(NO_MATCH, NavMesh.CalculatePath, 1, 2, 3, 4, 5, 6)
    expect_error(NO_MATCH, Engine.Quaternion.FromToRotation, 1, 2, 3, 4, 5, 6, 7)
    expect_error("number expected", NavMesh.SamplePosition, 1, {}, 3, 4)
end)
