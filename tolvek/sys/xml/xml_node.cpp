// sys::XmlNode: the element tree, its writer and its reader.
//
// File format (settings and description files; also parsed from wide text in memory):
//
// | part       | form                                                                     |
// |------------|--------------------------------------------------------------------------|
// | encoding   | 8-bit text in code page 936 (GBK); no byte order mark, no declaration    |
// | file       | one root element; anything after it is ignored                           |
// | element    | "<" name {blank attr} ("/>" | ">" text "</" name ">"                      |
// |            |   | ">" {child} "</" name ">")                                            |
// | attr       | name "=" ('"' value '"' | "'" value "'"), blanks allowed around "="      |
// | name       | reader: a letter or "_", then letters, digits, "_" (any Unicode letter)  |
// | text/value | any characters but "<" and "&"; the entities &lt; &gt; &quot; &apos;     |
// |            | &amp; only; no comments, CDATA or numeric character references           |
// | blanks     | CR, LF, tab, space; skipped between markup; trailing blanks of a text    |
// |            | stay, leading blanks are dropped                                         |
//
// The writer puts each element on its own line, LF only, indented by two blanks per level:
//     <root a="1">
//       <child>text</child>
//     </root>
// It leaves out elements without text, attributes and children and attributes with an
// empty value. On reading, an empty element ends its parent's list of children, so one
// that is followed by a sibling is a syntax error; the reader's names are narrower than
// the writer's, so a "$" name is written but does not read back.
#include "tolvek/sys/xml/xml_node.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cwchar>
#include <exception>

#include "platform/kernel/codepage.h"
#include "tolvek/sys/stream/memory_stream.h"
#include "tolvek/sys/xml/gcvt_format.h"

namespace sys {
namespace {

void AppendConverted(std::vector<char>& out, const std::wstring& text, UINT codePage) {
    if (text.empty() || text.size() > static_cast<std::size_t>(INT_MAX)) return;
    const int length = static_cast<int>(text.size());
    const int n = WideCharToMultiByte(codePage, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    if (n <= 0) return;
    const std::size_t at = out.size();
    out.resize(at + static_cast<std::size_t>(n));
    const int done =
        WideCharToMultiByte(codePage, 0, text.data(), length, out.data() + at, n, nullptr, nullptr);
    out.resize(at + static_cast<std::size_t>(done > 0 ? done : 0));
}

void AppendIndent(std::vector<char>& out, int level) {
    if (level > 0) out.insert(out.end(), static_cast<std::size_t>(level) * 2, ' ');
}

} // namespace

XmlNode::XmlNode() = default;

namespace {

// Whether an attribute's name matches name as lstrcmpiW matches them: unit for unit after
// folding case, up to the end of both. A stored name came through XmlParseName, so it holds no
// NUL and its size is its length; names of other lengths never match, and are passed over
// without reading the stored name's units, which lie in memory of their own. Units that differ
// only in ASCII case are folded here; any other difference is judged by lstrcmpiW.
constexpr std::size_t kFirstAttributes = 2;

wchar_t AsciiLower(wchar_t c) {
    return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c + (L'a' - L'A')) : c;
}

bool SameNameIgnoringCase(const std::wstring& stored, const wchar_t* name, std::size_t length) {
    if (stored.size() != length) return false;
    const wchar_t* const units = stored.data();
    for (std::size_t i = 0; i < length; ++i) {
        const wchar_t a = units[i];
        const wchar_t b = name[i];
        if (a == b) continue;
        if (a < 0x80 && b < 0x80) {
            if (AsciiLower(a) != AsciiLower(b)) return false;
            continue;
        }
        return lstrcmpiW(units, name) == 0;
    }
    return true;
}

} // namespace

XmlNode::XmlNode(const wchar_t* name) {
    SetName(name);
}

XmlNode::~XmlNode() = default;

void XmlNode::Clear() {
    children_.clear();
    name_.clear();
    attributes_.clear();
    text_.clear();
}

bool XmlNode::IsEmpty() const {
    return children_.empty() && text_.empty() && attributes_.empty();
}

bool XmlNode::NameIs(const wchar_t* text, bool ignoreCase) const {
    if (text == nullptr) return false;
    return (ignoreCase ? lstrcmpiW(name_.c_str(), text) : lstrcmpW(name_.c_str(), text)) == 0;
}

void XmlNode::SetName(const wchar_t* text) {
    XmlParseName(text, name_);
}

void XmlNode::SetAttribute(const wchar_t* name, const wchar_t* value) {
    std::wstring key;
    if (!XmlParseName(name, key)) return;
    const bool hasValue = value != nullptr && value[0] != L'\0';
    for (auto it = attributes_.begin(); it != attributes_.end(); ++it) {
        if (it->first == key) {
            if (hasValue)
                it->second = value;
            else
                attributes_.erase(it);
            return;
        }
    }
    if (!hasValue) return;
    // Room for a second attribute with the first: most elements have a few, and growing from
    // one to two would move the first into memory of its own.
    if (attributes_.empty()) attributes_.reserve(kFirstAttributes);
    attributes_.emplace_back(std::move(key), value);
}

void XmlNode::SetAttributeDouble(const wchar_t* name, double value, int digits) {
    // |digits| + 1 in 64 bits, so that INT_MIN cannot overflow; FormatGcvt refuses what
    // cannot fit the buffer anyway.
    const long long significant = (digits < 0 ? -static_cast<long long>(digits) : digits) + 1LL;
    if (significant > INT_MAX) return;
    char buffer[255];
    if (!FormatGcvt(value, static_cast<int>(significant), buffer, sizeof buffer)) return;
    std::wstring text(buffer, buffer + std::char_traits<char>::length(buffer));
    if (!text.empty() && text.back() == L'.') text.push_back(L'0');
    SetAttribute(name, text.c_str());
}

int XmlNode::GetAttributeText(const wchar_t* name, wchar_t* buffer, int capacity) const {
    if (name == nullptr) return 0;
    const std::size_t length = std::wcslen(name);
    for (const auto& [key, value] : attributes_) {
        if (!SameNameIgnoringCase(key, name, length)) continue;
        if (buffer != nullptr && capacity > 0) {
            const std::size_t n = std::min(value.size(), static_cast<std::size_t>(capacity) - 1);
            value.copy(buffer, n);
            buffer[n] = L'\0';
        }
        return value.size() > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(value.size());
    }
    return 0;
}

const wchar_t* XmlNode::GetAttribute(const wchar_t* name, const wchar_t* defaultText) const {
    if (name == nullptr) return defaultText;
    const std::size_t length = std::wcslen(name);
    for (const auto& [key, value] : attributes_) {
        if (SameNameIgnoringCase(key, name, length)) return value.c_str();
    }
    return defaultText;
}

XmlNode* XmlNode::Child(int i) {
    return i >= 0 && i < ChildCount() ? children_[static_cast<std::size_t>(i)].get() : nullptr;
}

const XmlNode* XmlNode::Child(int i) const {
    return i >= 0 && i < ChildCount() ? children_[static_cast<std::size_t>(i)].get() : nullptr;
}

XmlNode* XmlNode::AddChild(const wchar_t* name) {
    text_.clear();
    children_.push_back(std::make_unique<XmlNode>(name));
    return children_.back().get();
}

void XmlNode::SetText(const wchar_t* text) {
    if (!children_.empty()) return;
    if (text == nullptr)
        text_.clear();
    else
        text_ = text;
}

void XmlNode::Serialize(std::vector<char>& out, int level, UINT codePage) const {
    if (name_.empty() || IsEmpty()) return;
    if (!out.empty()) out.push_back('\n');
    AppendIndent(out, level);
    out.push_back('<');
    AppendConverted(out, name_, codePage);
    for (const auto& [key, value] : attributes_) {
        if (key.empty() || value.empty()) continue;
        out.push_back(' ');
        XmlEscape(key.data(), key.size(), out, codePage);
        out.push_back('=');
        out.push_back('"');
        XmlEscape(value.data(), value.size(), out, codePage);
        out.push_back('"');
    }
    if (text_.empty() && children_.empty()) {
        out.push_back('/');
        out.push_back('>');
        return;
    }
    out.push_back('>');
    if (children_.empty()) {
        XmlEscape(text_.data(), text_.size(), out, codePage);
    } else {
        for (const auto& child : children_)
            child->Serialize(out, level + 1, codePage);
        out.push_back('\n');
        AppendIndent(out, level);
    }
    out.push_back('<');
    out.push_back('/');
    AppendConverted(out, name_, codePage);
    out.push_back('>');
}

bool XmlNode::SaveFile(const wchar_t* path) const {
    std::vector<char> bytes;
    Serialize(bytes, 0, CP_GBK);
    if (bytes.size() > UINT32_MAX) return false;
    static const char kNothing = 0;
    const MemoryStream view(bytes.empty() ? &kNothing : bytes.data(),
                            static_cast<std::uint32_t>(bytes.size()));
    return view.SaveFile(path);
}

const wchar_t* XmlNode::Parse(const wchar_t* text) {
    if (text == nullptr) return nullptr;
    return ParseElement(this, text, 1);
}

bool XmlNode::LoadFile(const wchar_t* path, XmlNode* node) {
    if (node == nullptr) return false;
    node->Clear();
    std::wstring text;
    {
        const std::unique_ptr<MemoryStream> stream = MemoryStream::LoadFile(path);
        if (!stream) return false;
        // Bytes that are not valid GBK become replacement characters rather than a failure,
        // so a damaged file is judged by the parser.
        const auto* bytes = reinterpret_cast<const char*>(stream->Data());
        const std::uint32_t size = stream->Size();
        if (size > 0 && size <= static_cast<std::uint32_t>(INT_MAX)) {
            const int n = MultiByteToWideChar(CP_GBK, 0, bytes, static_cast<int>(size), nullptr, 0);
            if (n > 0) {
                text.resize(static_cast<std::size_t>(n));
                const int done =
                    MultiByteToWideChar(CP_GBK, 0, bytes, static_cast<int>(size), text.data(), n);
                text.resize(static_cast<std::size_t>(done > 0 ? done : 0));
            }
        }
    } // the loaded bytes are released here
    if (text.empty()) return true;
    try {
        ParseElement(node, text.c_str(), 1);
    } catch (const std::exception&) {
        node->Clear();
    }
    return true;
}

bool XmlNode::Equals(const XmlNode* other) const {
    if (other == nullptr) return false;
    if (other == this) return true;
    if (name_ != other->name_ || text_ != other->text_ || attributes_ != other->attributes_ ||
        children_.size() != other->children_.size())
        return false;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (!children_[i]->Equals(other->children_[i].get())) return false;
    }
    return true;
}

// Reads one element at start into node (see the format table above). Returns start itself,
// the node untouched, when no element begins there (end of text, a closing tag, a
// declaration, a comment). Each child is read one level deeper, and nesting past kMaxDepth
// is refused, so crafted input cannot exhaust the stack.
const wchar_t* XmlNode::ParseElement(XmlNode* node, const wchar_t* start, int depth) {
    const wchar_t* p = XmlSkipBlanks(start);
    if (*p != L'<') return p;
    std::wstring name;
    p = XmlReadName(p + 1, name);
    if (name.empty()) return start;
    if (depth > kMaxDepth) throw kXmlError;
    node->name_ = std::move(name);

    // Attributes.
    std::wstring key;
    std::wstring value;
    for (;;) {
        p = XmlSkipBlanks(p);
        if (*p == L'/' || *p == L'>') break;
        p = XmlReadName(p, key);
        if (key.empty()) break;
        p = XmlSkipBlanks(p);
        if (*p != L'=') throw kXmlError;
        p = XmlSkipBlanks(p + 1);
        if (*p != L'"' && *p != L'\'') throw kXmlError;
        const wchar_t quote = *p;
        p = XmlReadText(p + 1, quote, value);
        if (*p != quote) throw kXmlError;
        p = XmlSkipBlanks(p + 1);
        node->SetAttribute(key.c_str(), value.c_str());
    }

    if (p[0] == L'/' && p[1] == L'>') return p + 2;
    if (*p != L'>') throw kXmlError;
    p = XmlSkipBlanks(p + 1);

    // Children or text.
    if (*p == L'<') {
        for (;;) {
            p = XmlSkipBlanks(p);
            if (p[0] == L'<' && p[1] == L'/') break;
            auto child = std::make_unique<XmlNode>();
            p = ParseElement(child.get(), p, depth + 1);
            if (child->IsEmpty()) break; // an empty element ends the list; the closing tag must follow
            node->children_.push_back(std::move(child));
        }
    } else {
        std::wstring text;
        p = XmlReadText(p, 0, text);
        node->SetText(text.c_str());
    }

    // The closing tag, with exactly the opening name.
    p = XmlSkipBlanks(p);
    if (p[0] != L'<' || p[1] != L'/') throw kXmlError;
    p = XmlReadName(p + 2, name);
    if (name != node->name_ || *p != L'>') throw kXmlError;
    return XmlSkipBlanks(p + 1);
}

} // namespace sys
