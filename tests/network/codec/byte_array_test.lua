local hex = require "hex"
local ByteArray = VantorClient.ByteArray

test("numbers are written little-endian and read big-endian", function()
    for _, case in ipairs {
        {"Boolean", true, "01"}, {"Byte", 200, "C8"}, {"UInt8", 1, "01"}, {"Int8", -2, "FE"},
        {"Int16", -2, "FE FF"}, {"UInt16", 0xF234, "34 F2"},
        {"Int32", -0x1000001, "FF FF FF FE"}, {"UInt32", 0xF1020304, "04 03 02 F1"},
        {"Int64", math.mininteger + 1, "01 00 00 00 00 00 00 80"}, {"UInt64", -2, "FE FF FF FF FF FF FF FF"},
        {"Float", 1.0, "00 00 80 3F"}, {"Float", -math.huge, "00 00 80 FF"}, {"Double", 0.1, "9A 99 99 99 99 99 B9 3F"},
    } do
        local kind, value, expected = table.unpack(case)
        local bytes = ByteArray()
        bytes["Write" .. kind](bytes, value)
        expect_eq(hex.of(bytes:Data()), expected, kind)
        expect_eq(ByteArray["Read" .. kind](ByteArray(hex.parse(expected):reverse())), value, kind)
    end
end)

test("blocks and texts carry a 16-bit length", function()
    local bytes = ByteArray()
    bytes:WriteUTF("é")
    bytes:WriteBytes("\0")
    bytes:WriteRawBytes(Engine.Bytes("ab"))
    expect_error("16 bits", bytes.WriteUTF, bytes, ("x"):rep(65536))
    expect_eq(hex.of(bytes:Data()), "02 00 C3 A9 01 00 00 61 62")
    bytes:WriteBytes(("x"):rep(65535))
    expect_eq({bytes:GetDataLength(), bytes:Length()}, {65546, 10})

    bytes = ByteArray(hex.parse "00 03 C3 A9 FF 00 03 07")
    expect_eq(bytes:ReadUTF(), "é\u{FFFD}")
    expect_eq(hex.of(bytes:ReadBytes()), "07 00 00")
end)

test("reading past the end gives fixed values", function()
    local bytes = ByteArray(hex.parse "02 12 34")
    expect_eq({bytes:ReadBoolean(), bytes:ReadUInt32(), bytes:GetDataLength()}, {false, 0x12340000, 3})
    expect_eq({bytes:ReadByte(), bytes:ReadInt8(), bytes:ReadBoolean(), bytes:ReadInt64(), bytes:ReadUTF()},
              {255, -1, false, 0, ""})
end)

test("over given bytes it writes in place, keeps them alive and cannot grow", function()
    local given = Engine.Bytes("abc")
    local bytes = ByteArray(given)
    bytes:WriteUInt16(0x4241)
    expect_error("past the end", bytes.WriteUInt16, bytes, 1)
    expect_eq(tostring(given), "ABc")
    given = nil
    collectgarbage()
    expect_eq(tostring(bytes:Data()), "ABc")
    expect_error("past the end", bytes.WriteByte, ByteArray(""), 1)
end)

test("Clear keeps the bytes, GetData reuses one array, and Dispose ends it", function()
    local bytes = ByteArray()
    bytes:WriteRawBytes("0123456789")
    local array = bytes:GetData()
    bytes:Clear()
    bytes:WriteRawBytes("abc")
    expect_eq({bytes:GetDataLength(), bytes:Length(), tostring(bytes:Data())}, {3, 10, "abc3456789"})
    assert(rawequal(bytes:GetData(), array))
    expect_eq(tostring(array), "abc3456789" .. ("\0"):rep(2038))

    bytes:WriteRawBytes(("x"):rep(2046))
    expect_error("2048", bytes.GetData, bytes)
    expect_eq(array[4], ("3"):byte())

    bytes:Dispose()
    bytes:Dispose()
    bytes:Clear()
    expect_error("disposed", bytes.WriteByte, bytes, 1)
    expect_error("disposed", bytes.ReadByte, bytes)
end)
