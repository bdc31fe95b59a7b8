// The interchange text of a grass tree:
//
//     <tree Id_count="2" has_element="True">
//       <node i="0" s="8" c="2,2,2">              slot, edge and centre; an edge of 0 marks an empty slot
//         <node i="0" s="4" c="0,0,0">
//           <obj data="1,0,1,0,0,0,1,1" />        a base blade; <hig> is a high-level one

#include "rendering/grass/NumberList.h"
#include "rendering/grass/SkarnOcTree.h"

#include <pugixml.hpp>

namespace vantor::skarn_grass {
namespace {

struct TextWriter final : pugi::xml_writer {
    void write(const void* data, std::size_t size) override { text.append(static_cast<const char*>(data), size); }
    std::string text;
};

void WriteNode(const SkarnOcTreeNode& node, int slot, pugi::xml_node parent) {
    const glm::ivec3& center = node.GetCenter();
    pugi::xml_node element = parent.append_child("node");
    element.append_attribute("i") = slot;
    element.append_attribute("s") = node.GetSize();
    element.append_attribute("c") = fmt::format("{},{},{}", center.x, center.y, center.z).c_str();
    for (const SkarnOcTreeObj& blade : node.GetObjs())
        element.append_child("obj").append_attribute("data") = blade.SaveToXML().c_str();
    for (const SkarnOcTreeObj& blade : node.GetObjsHeight())
        element.append_child("hig").append_attribute("data") = blade.SaveToXML().c_str();
    for (int i = 0; i < 8; ++i)
        if (const SkarnOcTreeNode* child = node.GetChild(i))
            WriteNode(*child, i, element);
}

std::string_view Attribute(pugi::xml_node element, const char* name) {
    const pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute)
        throw Error("grass XML: <{}> lacks the attribute '{}'", element.name(), name);
    return attribute.value();
}

int IntegerAttribute(pugi::xml_node element, const char* name) {
    return ParseNumberList<int, 1>(Attribute(element, name))[0];
}

SkarnOcTreeObj ReadBlade(pugi::xml_node element) {
    const SkarnOcTreeObj blade = !element.attribute("data") && element.attribute("mat")
                                     ? SkarnOcTreeObj::FromRows(Attribute(element, "mat"))
                                     : SkarnOcTreeObj::FromData(Attribute(element, "data"));
    // It would be saved with a scale that cannot be read back, and the whole tree lost with it.
    for (int axis = 0; axis < 3; ++axis)
        if (!std::isfinite(glm::length(Vec3(blade.mat[axis]))))
            throw Error("grass XML: a blade is too large");
    return blade;
}

/// The empty cube that the element describes; null for a placeholder.
std::unique_ptr<SkarnOcTreeNode> ReadCube(pugi::xml_node element) {
    const int size = IntegerAttribute(element, "s");
    if (size == 0)
        return nullptr;
    const auto [x, y, z] = ParseNumberList<int, 3>(Attribute(element, "c"));
    return std::make_unique<SkarnOcTreeNode>(glm::dvec3(x, y, z), size);
}

void ReadContent(pugi::xml_node element, SkarnOcTreeNode& node) {
    for (const pugi::xml_node childElement : element.children("node"))
        if (auto child = ReadCube(childElement)) {
            // Linked before it is read: that checks that the edge halves, which is what ends this recursion.
            const int slot = IntegerAttribute(childElement, "i");
            node.SetChild(slot, std::move(child));
            ReadContent(childElement, *node.GetChild(slot));
        }
    for (const pugi::xml_node blade : element.children("obj"))
        node.Add(ReadBlade(blade));
    for (const pugi::xml_node blade : element.children("hig"))
        node.AddHighLevel(ReadBlade(blade));
}

} // namespace

std::string SkarnOcTree::SaveToXml() const {
    pugi::xml_document document;
    pugi::xml_node tree = document.append_child("tree");
    tree.append_attribute("Id_count") = mIdCount;
    tree.append_attribute("has_element") = mRoot ? "True" : "False";
    if (mRoot)
        WriteNode(*mRoot, 0, tree);
    TextWriter writer;
    document.save(writer, "  ", pugi::format_indent | pugi::format_no_declaration);
    return std::move(writer.text);
}

void SkarnOcTree::LoadFromXML(std::string_view text) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size()); !parsed)
        throw Error("grass XML: {} at byte {}", parsed.description(), parsed.offset);
    const pugi::xml_node tree = document.child("tree");
    if (!tree)
        throw Error("grass XML: the document is not a <tree>");

    const int idCount = IntegerAttribute(tree, "Id_count");
    if (const pugi::xml_node element = tree.child("node"); Attribute(tree, "has_element") == "True" && element) {
        std::unique_ptr<SkarnOcTreeNode> root = ReadCube(element);
        if (root)
            ReadContent(element, *root);
        mRoot = std::move(root);
    }
    mIdCount = idCount;
}

} // namespace vantor::skarn_grass
