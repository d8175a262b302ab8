#include "platform/Xml.h"

#include <pugixml.hpp>

#include <algorithm>

namespace platform::Xml {

namespace {
pugi::xml_node Pugi(pugi::xml_node_struct* node) {
    return pugi::xml_node(node);
}
} // namespace

bool Node::IsElement() const {
    return node_ && Pugi(node_).type() == pugi::node_element;
}

bool Node::IsText() const {
    if (!node_)
        return false;
    const auto type = Pugi(node_).type();
    return type == pugi::node_pcdata || type == pugi::node_cdata;
}

std::string_view Node::Name() const {
    return IsElement() ? std::string_view(Pugi(node_).name()) : std::string_view();
}

std::string_view Node::Value() const {
    return IsText() ? std::string_view(Pugi(node_).value()) : std::string_view();
}

Node Node::FirstChild() const {
    return node_ ? Node(Pugi(node_).first_child().internal_object()) : Node();
}

Node Node::NextSibling() const {
    return node_ ? Node(Pugi(node_).next_sibling().internal_object()) : Node();
}

std::size_t Node::ChildCount() const {
    if (!node_)
        return 0;
    const auto children = Pugi(node_).children();
    return static_cast<std::size_t>(std::distance(children.begin(), children.end()));
}

Document::Document() : document_(std::make_unique<pugi::xml_document>()) {}

Document::~Document() = default;

bool Document::Load(std::string_view bytes, std::string* message) {
    // Comments and processing instructions are not kept; whitespace-only text is dropped.
    const unsigned options = pugi::parse_default | pugi::parse_declaration;
    const pugi::xml_parse_result result =
        document_->load_buffer(bytes.data(), bytes.size(), options, pugi::encoding_utf8);
    if (result && document_->document_element())
        return true;
    if (message) {
        const std::size_t offset =
            std::min(static_cast<std::size_t>(std::max<std::ptrdiff_t>(result.offset, 0)), bytes.size());
        const auto line = 1 + std::count(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(offset), '\n');
        *message = std::string(result ? "No element" : result.description()) + " (line " + std::to_string(line) + ")";
    }
    document_->reset();
    return false;
}

Node Document::Root() const {
    return Node(document_->document_element().internal_object());
}

} // namespace platform::Xml
