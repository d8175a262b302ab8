#pragma once
// Reading XML documents: a document read from bytes, and its nodes walked from the root element. Text
// between tags that is only whitespace is dropped, so an indented file reads like one written on a
// single line; character and entity references in texts are resolved. A node is a handle into its
// document and lives as long as the document.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
struct xml_node_struct;
} // namespace pugi

namespace platform::Xml {

class Node {
public:
    Node() = default;
    explicit operator bool() const { return node_ != nullptr; }
    bool IsElement() const;
    // Character data, plain or as CDATA.
    bool IsText() const;
    // The name of an element; empty for other nodes.
    std::string_view Name() const;
    // The text of a text node; empty for other nodes.
    std::string_view Value() const;
    Node FirstChild() const;
    Node NextSibling() const;
    std::size_t ChildCount() const;

private:
    friend class Document;
    explicit Node(pugi::xml_node_struct* node) : node_(node) {}
    pugi::xml_node_struct* node_ = nullptr;
};

class Document {
public:
    Document();
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // Reads the bytes in place of what the document held. False when they are no well-formed XML, with
    // what is wrong and the line in the message.
    bool Load(std::string_view bytes, std::string* message = nullptr);
    // The root element; none before a successful Load.
    Node Root() const;

private:
    std::unique_ptr<pugi::xml_document> document_;
};

} // namespace platform::Xml
