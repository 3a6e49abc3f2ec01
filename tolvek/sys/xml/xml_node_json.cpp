// The JSON-like text form of the element tree. The dialect is the library's own: no signs
// or exponents in numbers, no true, false or null. Elements with attributes or children are
// objects, attributes are members, runs of same-named children are arrays; a node that holds
// only a text is written as that text, and comes back as an "Item" child of the array's
// element. A "$" before a name writes the value bare and is dropped from the name.
#include <climits>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/kernel/codepage.h"
#include "tolvek/sys/stream/memory_stream.h"
#include "tolvek/sys/xml/xml_json_text.h"
#include "tolvek/sys/xml/xml_node.h"

namespace sys {
namespace {

// Must accept the same digits as ReadJsonNumber: the item loop in ParseJsonObject goes on only
// because each accepted item moves p forward.
bool IsJsonDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

bool IsDollarName(const std::wstring& name) {
    return !name.empty() && name[0] == L'$';
}

// The name as written: without its leading "$".
std::wstring BareName(const std::wstring& name) {
    // Only one "$" is dropped, and the reader does not put it back: an attribute "$n" returns as
    // "n".
    return IsDollarName(name) ? name.substr(1) : name;
}

void AppendLineAndIndent(std::vector<char>& out, int indent) {
    out.push_back('\n');
    out.insert(out.end(), static_cast<std::size_t>(indent > 0 ? indent : 0), ' ');
}

// The last byte of out is the only state: after {"a":"1" a comma is added, directly after one of
// the openers none is, nor at the very start of the output.
void AppendCommaUnlessAfter(std::vector<char>& out, const char* openers) {
    if (out.empty()) return;
    for (const char* o = openers; *o != '\0'; ++o)
        if (out.back() == *o) return;
    out.push_back(',');
}

void AppendQuoted(std::vector<char>& out, const std::wstring& text, UINT codePage) {
    AppendJsonText(out, text.c_str(), text.size(), codePage, false);
}

[[noreturn]] void SyntaxError() {
    throw kXmlError;
}

// Blanks, then one optional "," and the blanks after it.
const wchar_t* SkipSeparator(const wchar_t* p) {
    // The comma is optional, so a missing one and one before a closing bracket are both accepted.
    // A second comma stays at p, where the caller refuses it.
    p = XmlSkipBlanks(p);
    if (*p == L',') p = XmlSkipBlanks(p + 1);
    return p;
}

} // namespace

XmlNode* XmlNode::AddChildWithText(const wchar_t* name, const wchar_t* text) {
    // AddChild empties this node's own text; the new child has no children yet, so SetText takes
    // effect.
    XmlNode* child = AddChild(name);
    child->SetText(text);
    return child;
}

void XmlNode::WriteJson(std::vector<char>& out, int indent, UINT codePage) const {
    // A node with only a text gets no braces and becomes a bare array item; a node with nothing
    // writes nothing.
    const bool plain = attributes_.empty() && children_.empty();
    if (plain && text_.empty()) return;
    if (!plain) out.push_back('{');
    // Zero means one line: a node with attributes alone gives {"a":"1","b":"2"}. With children,
    // each member starts on a line of its own.
    const int inner = children_.empty() ? 0 : indent + 1;

    for (const auto& [name, value] : attributes_) {
        if (name.empty() || value.empty()) continue;
        AppendCommaUnlessAfter(out, "{");
        if (inner > 0) AppendLineAndIndent(out, inner);
        AppendQuoted(out, BareName(name), codePage);
        out.push_back(':');
        // A "$" name drops the quotes around the value: "$n" with the value 5 is written as "n":5.
        AppendJsonText(out, value.c_str(), value.size(), codePage, IsDollarName(name));
    }

    if (!text_.empty()) {
        // "," is among the openers because the loop over the parent's children has already put the
        // comma before a second item.
        AppendCommaUnlessAfter(out, "{[,");
        if (inner > 0) AppendLineAndIndent(out, inner);
        AppendJsonText(out, text_.c_str(), text_.size(), codePage, IsDollarName(name_));
    } else {
        std::size_t i = 0;
        // Only neighbours are grouped, which keeps the order: children a, a, b, a give three
        // members, "a" with two items, "b" with one and "a" again with one.
        while (i < children_.size()) {
            // Bound to the first child of the run; moving i on does not change what it refers to.
            const std::wstring& runName = children_[i]->name_;
            AppendCommaUnlessAfter(out, "{");
            AppendLineAndIndent(out, inner);
            AppendQuoted(out, BareName(runName), codePage);
            out.push_back(':');
            out.push_back('[');
            for (; i < children_.size() && children_[i]->name_ == runName; ++i) {
                const XmlNode& child = *children_[i];
                AppendCommaUnlessAfter(out, "[");
                // Items that are objects start on new lines; plain texts stay on the line of the
                // key, as in "b":["x","y"].
                if (!IsDollarName(runName) && !(child.attributes_.empty() && child.children_.empty()))
                    AppendLineAndIndent(out, inner);
                child.WriteJson(out, inner, codePage);
            }
            out.push_back(']');
        }
    }

    // Puts the closing brace under the start of the object, and only when its members had lines of
    // their own.
    if (inner > 0) AppendLineAndIndent(out, indent);
    if (!plain) out.push_back('}');
}

const wchar_t* XmlNode::ParseJson(const wchar_t* text) {
    if (text == nullptr) return nullptr;
    return ParseJsonObject(this, text, 1);
}

const wchar_t* XmlNode::ParseJson(const wchar_t* text, const ChildReader& eachChild) {
    if (text == nullptr) return nullptr;
    return ParseJsonObject(this, text, 1, &eachChild);
}

const wchar_t* XmlNode::ParseJsonObject(XmlNode* node, const wchar_t* start, int depth,
                                         const ChildReader* eachChild) {
    // The root is level 1 and each object inside an array adds one, so the 257th level is refused
    // and the recursion stays bounded.
    if (depth > kMaxDepth) SyntaxError();
    const wchar_t* p = XmlSkipBlanks(start);
    if (*p != L'{') SyntaxError();
    ++p;
    std::wstring key;
    std::wstring value;
    for (;;) {
        p = ReadJsonQuoted(XmlSkipBlanks(p), key);
        // The key is empty when no quote stands at p, as in {}, so this also ends an object
        // without members. The check after the loop refuses whatever is not "}".
        if (key.empty()) break;
        p = XmlSkipBlanks(p);
        if (*p != L':') SyntaxError();
        p = XmlSkipBlanks(p + 1);

        if (*p == L'[') {
            p = XmlSkipBlanks(p + 1);
            // The first item sets the kind of the whole array; an item of another kind further on
            // is a syntax error.
            if (*p == L'{') {
                do {
                    // The key goes through XmlParseName, so "a b" names the child "a".
                    auto child = std::make_unique<XmlNode>(key.c_str());
                    // eachChild is not handed down, so only the outermost node's children are
                    // given away and each arrives with its own subtree complete.
                    p = ParseJsonObject(child.get(), p, depth + 1);
                    // An object read here can hold only attributes and children, so one without
                    // either is empty and is dropped.
                    if (!child->attributes_.empty() || !child->children_.empty()) {
                        // A node has either a text or children; the text goes even when the child
                        // is given away.
                        node->text_.clear();
                        // A child given away is destroyed at the end of this pass, so the receiver
                        // must copy what it wants to keep.
                        if (eachChild != nullptr)
                            (*eachChild)(*child);
                        else
                            node->children_.push_back(std::move(child));
                    }
                    p = SkipSeparator(p);
                } while (*p != L']');
            } else if (*p == L'"' || IsJsonDigit(*p)) {
                const bool quoted = *p == L'"';
                // The element is made on its first non-empty item, so an array of empty texts
                // leaves nothing behind. Given away, it is held here until its last item.
                XmlNode* items = nullptr;
                std::unique_ptr<XmlNode> held;
                while (*p != L']') {
                    // Also ends the loop at the end of the text: the NUL is neither a quote nor a
                    // digit.
                    if (quoted ? *p != L'"' : !IsJsonDigit(*p)) SyntaxError();
                    p = quoted ? ReadJsonQuoted(p, value) : ReadJsonNumber(p, value);
                    if (!value.empty()) {
                        if (items == nullptr && eachChild != nullptr) {
                            node->text_.clear();
                            held = std::make_unique<XmlNode>(key.c_str());
                            items = held.get();
                        } else if (items == nullptr) {
                            items = node->AddChild(key.c_str());
                        }
                        // "b":["x","y"] becomes one element "b" with two "Item" children. Written
                        // again, it is an object in the array: "b":[{"Item":["x","y"]}].
                        items->AddChildWithText(L"Item", value.c_str());
                    }
                    p = SkipSeparator(p);
                }
                // Given only now, so the receiver sees the element with all its items.
                if (held) (*eachChild)(*held);
            } else {
                SyntaxError();
            }
            p = XmlSkipBlanks(p + 1);
        } else if (*p == L'"') {
            p = ReadJsonQuoted(p, value);
            // SetAttribute would remove the attribute for an empty value; skipping it lets
            // {"a":"1","a":""} keep "1". A later non-empty value replaces the earlier one.
            if (!value.empty()) node->SetAttribute(key.c_str(), value.c_str());
        } else if (IsJsonDigit(*p)) {
            p = ReadJsonNumber(p, value);
            // The digits are stored as written, so 1.50 stays "1.50".
            node->SetAttribute(key.c_str(), value.c_str());
        } else {
            SyntaxError();
        }

        p = SkipSeparator(p);
        if (*p == L'}') break;
    }
    if (*p != L'}') SyntaxError();
    return XmlSkipBlanks(p + 1);
}

bool XmlNode::SaveJsonFile(const wchar_t* path) const {
    std::vector<char> bytes;
    WriteJson(bytes, 0, CP_GBK);
    // The size is passed on in 32 bits; a larger one would be cut by the cast.
    if (bytes.size() > UINT32_MAX) return false;
    // An empty tree writes no bytes and data() of an empty vector may be null, so the view gets
    // this address with size 0.
    static const char kNothing = 0;
    const MemoryStream view(bytes.empty() ? &kNothing : bytes.data(),
                            static_cast<std::uint32_t>(bytes.size()));
    return view.SaveFile(path);
}

bool XmlNode::LoadJsonFile(const wchar_t* path, XmlNode* node) {
    return LoadJson(path, node, nullptr);
}

bool XmlNode::LoadJsonFile(const wchar_t* path, XmlNode* node, const ChildReader& eachChild) {
    return LoadJson(path, node, &eachChild);
}

bool XmlNode::LoadJson(const wchar_t* path, XmlNode* node, const ChildReader* eachChild) {
    if (node == nullptr) return false;
    // Copied before Clear empties it: the text form holds no name for the root, so the caller's
    // name has to survive.
    const std::wstring name = node->name_;
    node->Clear();
    node->name_ = name;
    std::wstring text;
    {
        const std::unique_ptr<MemoryStream> stream = MemoryStream::LoadFile(path);
        if (!stream) return false;
        const auto* bytes = reinterpret_cast<const char*>(stream->Data());
        const std::uint32_t size = stream->Size();
        if (size > 0 && size <= static_cast<std::uint32_t>(INT_MAX)) {
            // The call without a buffer answers the number of wide units needed; the second call
            // fills them.
            const int n = MultiByteToWideChar(CP_GBK, 0, bytes, static_cast<int>(size), nullptr, 0);
            if (n > 0) {
                text.resize(static_cast<std::size_t>(n));
                const int done =
                    MultiByteToWideChar(CP_GBK, 0, bytes, static_cast<int>(size), text.data(), n);
                text.resize(static_cast<std::size_t>(done > 0 ? done : 0));
            }
        }
    } // the loaded bytes are released here
    // Errors are not caught here: the caller gets the exception, the node keeps what was read, and
    // children already given to eachChild stay given.
    if (!text.empty()) ParseJsonObject(node, text.c_str(), 1, eachChild);
    return true;
}

} // namespace sys
