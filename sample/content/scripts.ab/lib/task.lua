-- Work that spans frames, written as straight-line code in a coroutine.

local task = {}

local waiting, spare = {}, {}

local function resume(thread)
    local ok, failure = coroutine.resume(thread)
    if not ok then
        print("error: " .. debug.traceback(thread, failure))
    elseif coroutine.status(thread) ~= "dead" then
        table.insert(waiting, thread)
    end
end

--- Runs `body` up to its first wait, and then on from frame to frame.
function task.start(body)
    resume(coroutine.create(body))
end

--- Once a frame.
function task.update()
    local due = waiting
    waiting, spare = spare, due
    for i = 1, #due do
        resume(due[i])
        due[i] = nil
    end
end

-- The waits work only inside a task.

function task.next_frame()
    coroutine.yield()
end

function task.wait_until(done)
    while not done() do task.next_frame() end
end

function task.wait(seconds)
    local due = Engine.Time.time + seconds
    task.wait_until(function() return Engine.Time.time >= due end)
end

return task
