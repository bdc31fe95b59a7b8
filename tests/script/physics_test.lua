local DOWN = {x = 0, y = -1, z = 0}

test("a ray tells what it hit, where and from how far", function()
    local ball = Engine.SceneObject("ball"):AddComponent(Engine.SphereCollider)
    ball.center, ball.radius, ball.sceneObject.layer = {x = 0, y = 2, z = 0}, 2, 4
    local hit = Engine.Physics.Raycast({x = 0, y = 10, z = 0}, DOWN)
    expect_near({hit.collider, hit.point, hit.normal, hit.distance}, {ball, {x = 0, y = 4, z = 0}, {x = 0, y = 1, z = 0}, 6})
    expect_eq(Engine.Physics.Raycast({x = 0, y = 10, z = 0}, DOWN, 5), nil)
    expect_eq(Engine.Physics.Raycast({x = 0, y = 10, z = 0}, DOWN, math.huge, ~(1 << 4)), nil)

    Engine.Object.Destroy(ball)
    step()
    expect_eq(hit.collider, nil)
end)
