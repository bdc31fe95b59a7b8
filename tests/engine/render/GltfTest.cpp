/*
 * Decodes a one-triangle glTF file, as plain JSON and in the binary container, and checks where
 * its vertices end up. The same text is then altered one spot at a time, and each altered copy
 * must be refused with a fitting Error. Since kTriangle is the base for both tests, the strings
 * searched for in the second must match its text exactly.
 */
#include "base/Error.h"
#include "base/Text.h"
#include "engine/render/GltfDecoder.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace vantor::engine {
namespace {

/// The triangle (0, 0, 0), (1, 0, 0), (0, 1, 0), facing +z, in a child of a node that is moved along x.
constexpr std::string_view kTriangle = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
    "nodes": [{"translation": [5, 0, 0], "children": [1]}, {"mesh": 0}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "indices": 1}]}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 3},
                  {"bufferView": 1, "componentType": 5121, "count": 3, "type": "SCALAR"}],
    "bufferViews": [{"buffer": 0, "byteLength": 36}, {"buffer": 0, "byteOffset": 36, "byteLength": 3}],
    "buffers": [{"byteLength": 39,
        "uri": "data:application/octet-stream;base64,AAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAgD8AAAAAAAEC"}]})";

Bytes WrapAsBinary(std::string json) {
    // The JSON chunk must be a multiple of 4 bytes long and is padded with spaces, which JSON
    // ignores: 10 bytes become 12.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const auto length = static_cast<std::uint32_t>(json.size());
    // Five words make up the 20 bytes added to the total length. They are copied in the machine's
    // byte order, which must be little-endian.
    const std::uint32_t header[] = {0x46546C67, 2, length + 20, length, 0x4E4F534A};
    return ToBytes(std::string(reinterpret_cast<const char*>(header), sizeof header) + json);
}

class Gltf : public testing::Test, public test::TestEngine {};

TEST_F(Gltf, NodesPlaceTheMeshAndFacesKeepTheirSideInOurSpace) {
    for (const Bytes& file : {ToBytes(kTriangle), WrapAsBinary(std::string(kTriangle))}) {
        const Mesh& mesh = DecodeGltf(file).CreateMesh();
        // The node's shift puts x at 5 to 6, and negating x for our space gives -6 to -5. That
        // mirroring reverses the winding, so the indices must be turned for the normal to stay +z.
        EXPECT_EQ(mesh.GetBounds(), Bounds::FromMinMax({-6, 0, 0}, {-5, 1, 0}));
        EXPECT_EQ(mesh.GetVertices()[0].normal, kForward);
    }
}

TEST_F(Gltf, WhatReachesOutsideItsDataIsRefused) {
    // As long as the real buffer, 39 bytes, so the size can't be the reason for refusing a file
    // path.
    const std::string secret = Save.Write("secret.bin", std::string(39, '\0'));
    // The huge count times 12 bytes is 2^64 + 8, which wraps to 8 in 64 bits and would seem to
    // fit. A child list naming node 0 makes a loop, and 50000 open brackets test the parser's
    // depth.
    const struct {
        std::string from, to, complaint;
    } cases[] = {
        {R"("VEC3", "count": 3)", R"("VEC3", "count": 4)", "beyond its buffer"},
        {R"("VEC3", "count": 3)", R"("VEC3", "count": 1537228672809129302)", "beyond its buffer"},
        {R"("VEC3", "count": 3)", R"("VEC3", "count": 2)", "index 2 is beyond"},
        {R"("byteOffset": 36)", R"("byteOffset": 37)", "beyond its buffer"},
        {R"("POSITION": 0)", R"("POSITION": 9)", "bad glTF"},
        {R"({"mesh": 0})", R"({"mesh": 0, "children": [0]})", "not form a tree"},
        {R"("uri": "data)", R"("uri": ")" + secret + R"(", "extras": ")", "bad glTF"},
        {R"("scenes")", R"("extras": )" + std::string(50000, '[') + std::string(50000, ']') + R"(, "scenes")",
         "bad glTF"},
    };
    for (const auto& each : cases)
        EXPECT_THAT([&] { DecodeGltf(AsBytes(ReplaceAll(kTriangle, each.from, each.to))); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr(each.complaint)))
            << each.to.substr(0, 60);
    const Bytes binary = WrapAsBinary(std::string(kTriangle));
    // Cuts the file to nothing, inside the header, right after it and within the JSON, while the
    // header still states the full length.
    for (const std::size_t length : {0, 8, 20, 100})
        EXPECT_THROW(DecodeGltf(ByteView(binary).first(length)), Error);
}

} // namespace
} // namespace vantor::engine
