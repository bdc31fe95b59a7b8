-- Bytes as text, such as "0A FF", for comparing encodings.
local hex = {}

function hex.of(bytes)
    return (tostring(bytes):gsub(".", function(c) return string.format(" %02X", c:byte()) end):sub(2))
end

function hex.parse(text)
    return (text:gsub(" ?(%x%x)", function(pair) return string.char(tonumber(pair, 16)) end))
end

return hex
