// sys::XmlNode: the element tree of settings and description files, read and written as
// 8-bit text in code page 936 (the format is described in xml_node.cpp).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/types.h"
#include "tolvek/sys/xml/xml_text.h"

namespace sys {

// One element: a name, either text or child elements, and attributes in insertion order.
// An empty name means the node holds no element. A node owns its children.
class XmlNode {
public:
    // Deepest nesting the reader accepts (the root is level 1); deeper input throws kXmlError.
    static constexpr int kMaxDepth = 256;

    XmlNode();
    explicit XmlNode(const wchar_t* name);
    ~XmlNode();

    XmlNode(const XmlNode&) = delete;
    XmlNode& operator=(const XmlNode&) = delete;

    // Deletes the children and empties the name, the attributes and the text.
    void Clear();
    // No children, no text and no attributes (the name does not count).
    bool IsEmpty() const;

    const wchar_t* Name() const { return name_.c_str(); }
    // lstrcmpiW when ignoring case, lstrcmpW otherwise.
    bool NameIs(const wchar_t* text, bool ignoreCase) const;
    // The name found by XmlParseName in text, or empty when there is none.
    void SetName(const wchar_t* text);

    // The name is taken through XmlParseName (an invalid name changes nothing). An attribute
    // of exactly that name gets the value, or is removed for a null or empty value; a new
    // one is appended only for a non-empty value.
    void SetAttribute(const wchar_t* name, const wchar_t* value);
    // The value with |digits| + 1 significant digits as _gcvt_s writes it, "0" appended to a
    // text ending in "."; nothing is set when the value cannot be formatted.
    void SetAttributeDouble(const wchar_t* name, double value, int digits);
    // The value formatted as swprintf formats it, cut to 255 characters. Defined only in the
    // plug-ins' build of the library.
    void SetAttributeF(const wchar_t* name, const wchar_t* format, ...);
    // The length of the first value whose name matches ignoring case, 0 when none. With a
    // buffer, the value is copied with its NUL, cut to capacity - 1 units when longer; the
    // buffer is not touched when there is no such attribute.
    int GetAttributeText(const wchar_t* name, wchar_t* buffer, int capacity) const;
    // The first value whose name matches ignoring case (owned by the node), or defaultText.
    const wchar_t* GetAttribute(const wchar_t* name, const wchar_t* defaultText) const;
    // The attribute as a number: defaultValue when it is missing (even with a parse function),
    // else what parse answers for its text when one is given, else the text as wcstod reads
    // it (0 for a text that is no number). Defined in xml_node_double_attribute.cpp.
    double GetDoubleAttribute(const wchar_t* name, double defaultValue,
                              double (*parse)(const wchar_t* text) = nullptr) const;

    int ChildCount() const { return static_cast<int>(children_.size()); }
    // Child i, or null when i is not below ChildCount.
    XmlNode* Child(int i);
    const XmlNode* Child(int i) const;
    // Empties the text and appends a new child named through SetName.
    XmlNode* AddChild(const wchar_t* name);
    // AddChild, then the new child's text.
    XmlNode* AddChildWithText(const wchar_t* name, const wchar_t* text);

    const wchar_t* Text() const { return text_.c_str(); }
    // Ignored while the node has children; null empties the text.
    void SetText(const wchar_t* text);

    // Appends the element to out, indented by level, names and texts in codePage.
    void Serialize(std::vector<char>& out, int level, UINT codePage) const;
    // Writes the tree in code page 936 to a local file or the network store; false when the
    // file could not be written whole.
    bool SaveFile(const wchar_t* path) const;
    // Parses one element from text into the node and returns the position after it. Malformed
    // markup throws kXmlError, the node keeping what was read before the fault.
    const wchar_t* Parse(const wchar_t* text);
    // Clears node and reads the file's root element into it. False for a null node and for a
    // missing or empty file; malformed markup throws kXmlError.
    static bool LoadFile(const wchar_t* path, XmlNode* node);

    // The JSON-like text form (xml_node_json.cpp). Appends the tree to out: a node with
    // attributes or children as an object, members of nodes with children one per line
    // indented by one blank per level, runs of same-named children as one array member.
    void WriteJson(std::vector<char>& out, int indent, UINT codePage) const;
    // Parses one object from text into the node and returns the position after it and the
    // blanks that follow. Malformed text throws kXmlError (an unterminated quoted text
    // kJsonUnterminated), the node keeping what was read before the fault.
    const wchar_t* ParseJson(const wchar_t* text);
    // The same, but each child of the node goes to eachChild as soon as it is read whole, in
    // their order, and is not kept: a reader of a long list of elements takes each while it
    // is still in the cache, and the list is never held whole.
    using ChildReader = std::function<void(const XmlNode& child)>;
    const wchar_t* ParseJson(const wchar_t* text, const ChildReader& eachChild);
    // Writes the tree's JSON form in code page 936; false when the file was not written whole.
    bool SaveJsonFile(const wchar_t* path) const;
    // Empties the node (its name is kept) and reads the file's object into it. False for a
    // null node and a missing or empty file; malformed text throws as ParseJson does.
    static bool LoadJsonFile(const wchar_t* path, XmlNode* node);
    // The same, each child of the root given to eachChild as the second ParseJson gives it.
    static bool LoadJsonFile(const wchar_t* path, XmlNode* node, const ChildReader& eachChild);

    // Same names and texts, the same attributes in the same order and equal children.
    bool Equals(const XmlNode* other) const;

private:
    static const wchar_t* ParseElement(XmlNode* node, const wchar_t* start, int depth);
    static bool LoadJson(const wchar_t* path, XmlNode* node, const ChildReader* eachChild);
    // With eachChild, node's own children are given to it instead of being kept.
    static const wchar_t* ParseJsonObject(XmlNode* node, const wchar_t* start, int depth,
                                          const ChildReader* eachChild = nullptr);

    std::wstring name_;
    std::wstring text_;
    std::vector<std::pair<std::wstring, std::wstring>> attributes_;
    std::vector<std::unique_ptr<XmlNode>> children_;
};

} // namespace sys
