// RibbonXmlNode: a bounded recursive-descent reader.
#include "platform/afx/ribbon_xml_node.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <cwchar>

namespace {

// UTF-8 to wide text; malformed sequences become U+FFFD.
std::wstring Widen(const std::string& s) {
    std::wstring out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        // extra counts the continuation bytes that follow and cp collects the payload bits. For E2
        // 82 AC, extra is 2 and cp goes from 0x2 to 0x82 to 0x20AC.
        int extra = 0;
        char32_t cp = 0;
        if (c < 0x80) cp = c;
        else if ((c & 0xE0) == 0xC0) extra = 1, cp = c & 0x1F;
        else if ((c & 0xF0) == 0xE0) extra = 2, cp = c & 0x0F;
        else if ((c & 0xF8) == 0xF0) extra = 3, cp = c & 0x07;
        else {
            out += L'\xFFFD';
            ++i;
            continue;
        }
        // i + extra is the index of the sequence's last byte, so this test keeps the loop below
        // inside the string. A text ending in E2 82 closes with a single U+FFFD.
        if (extra > 0 && i + static_cast<size_t>(extra) >= s.size()) {
            out += L'\xFFFD';
            break;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((cc & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out += L'\xFFFD';
            // Just one byte is passed over, so the bytes after a bad lead are examined again: E2
            // 82 41 gives U+FFFD, a second U+FFFD for the stray 82, then the letter A.
            ++i;
            continue;
        }
        out += static_cast<wchar_t>(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

} // namespace

// Works through the text with one cursor, p_, moved past whatever has been accepted. A fault is
// reported by returning false and is handed up through the nested Element calls without any
// attempt to find a new starting point, so the tree holds what came before it.
class RibbonXmlParser {
public:
    explicit RibbonXmlParser(const std::string& text) : s_(text) {}

    // Null means that the text exceeds kMaxInput, does not lead to an element, or breaks off
    // inside the root's start tag. A root with a fault further in is still returned, with complete
    // left false.
    std::unique_ptr<RibbonXmlNode> Run(bool& complete) {
        complete = false;
        if (s_.size() > RibbonXmlNode::kMaxInput) return nullptr;
        // A UTF-8 byte order mark would otherwise stand where the first '<' is expected.
        if (s_.compare(0, 3, "\xEF\xBB\xBF") == 0) p_ = 3;
        if (!SkipMisc()) return nullptr;
        if (p_ >= s_.size() || s_[p_] != '<') return nullptr;
        auto root = std::make_unique<RibbonXmlNode>();
        const bool ok = Element(*root, 0);
        if (!root->m_startTagRead) return nullptr;
        if (ok) {
            // The result needs no test: when a trailing comment has no end, p_ stays at its start
            // and the comparison below yields false.
            SkipMisc();
            SkipSpace();
            complete = p_ == s_.size();
        }
        return root;
    }

private:
    // Held by reference, so the text must outlive the parser; in Parse both last for the one call.
    const std::string& s_;
    size_t p_ = 0;

    // At the end of the text, or with fewer characters left than lit has, this is simply false.
    // compare would throw for a p_ beyond the end, so p_ must not pass s_.size().
    bool At(const char* lit) const { return s_.compare(p_, std::strlen(lit), lit) == 0; }
    void SkipSpace() {
        while (p_ < s_.size() && (s_[p_] == ' ' || s_[p_] == '\t' || s_[p_] == '\r' || s_[p_] == '\n')) ++p_;
    }
    // When lit is not found, p_ is left where it was.
    bool SkipPast(const char* lit) {
        const size_t end = s_.find(lit, p_);
        if (end == std::string::npos) return false;
        p_ = end + std::strlen(lit);
        return true;
    }
    // Declarations, comments and white space between elements.
    bool SkipMisc() {
        // Comments are tested before the general "<!" form, which ends at the first '>'; a comment
        // containing that character would otherwise be cut short.
        for (;;) {
            SkipSpace();
            if (At("<?")) {
                if (!SkipPast("?>")) return false;
            } else if (At("<!--")) {
                if (!SkipPast("-->")) return false;
            } else if (At("<!")) {
                if (!SkipPast(">")) return false;
            } else {
                return true;
            }
        }
    }
    // Bytes from 0x80 up count as name characters, so a UTF-8 name passes through whole and is
    // decoded later by Widen.
    static bool NameChar(char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.' || c == ':' || (static_cast<unsigned char>(c) >= 0x80);
    }
    bool Name(std::string& out) {
        const size_t start = p_;
        while (p_ < s_.size() && NameChar(s_[p_])) ++p_;
        out = s_.substr(start, p_ - start);
        return !out.empty();
    }
    // Attribute text with its references resolved.
    bool Value(char quote, std::wstring& out) {
        std::string raw;
        while (p_ < s_.size() && s_[p_] != quote) {
            if (s_[p_] == '<') return false;
            if (s_[p_] != '&') {
                raw += s_[p_++];
                continue;
            }
            const size_t end = s_.find(';', p_);
            // The longest numeric form accepted below, "&#x" with eight digits, has its ';' at
            // offset 11, so a more distant one cannot end a valid reference.
            if (end == std::string::npos || end - p_ > 12) return false;
            const std::string ref = s_.substr(p_ + 1, end - p_ - 1);
            // Moving past the reference first means its character is never read as markup again:
            // "&amp;lt;" yields the four characters "&lt;".
            p_ = end + 1;
            char32_t cp = 0;
            if (ref == "amp") cp = '&';
            else if (ref == "lt") cp = '<';
            else if (ref == "gt") cp = '>';
            else if (ref == "quot") cp = '"';
            else if (ref == "apos") cp = '\'';
            else if (ref.size() > 1 && ref[0] == '#') {
                const bool hex = ref[1] == 'x' || ref[1] == 'X';
                const std::string digits = ref.substr(hex ? 2 : 1);
                // Eight digits fit in 32 bits even in hexadecimal, so strtoul cannot overflow.
                if (digits.empty() || digits.size() > 8) return false;
                char* stop = nullptr;
                const unsigned long v = std::strtoul(digits.c_str(), &stop, hex ? 16 : 10);
                // The conversion must use up all the digits, so "&#12a;" fails. Zero, surrogates
                // and values beyond the Unicode range are refused too.
                if (*stop != '\0' || v == 0 || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return false;
                cp = static_cast<char32_t>(v);
            } else {
                return false;
            }
            // Back to UTF-8 so that the whole value is widened once.
            if (cp < 0x80) raw += static_cast<char>(cp);
            else if (cp < 0x800) raw += static_cast<char>(0xC0 | (cp >> 6)), raw += static_cast<char>(0x80 | (cp & 0x3F));
            else if (cp < 0x10000)
                raw += static_cast<char>(0xE0 | (cp >> 12)), raw += static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
                    raw += static_cast<char>(0x80 | (cp & 0x3F));
            else
                raw += static_cast<char>(0xF0 | (cp >> 18)), raw += static_cast<char>(0x80 | ((cp >> 12) & 0x3F)),
                    raw += static_cast<char>(0x80 | ((cp >> 6) & 0x3F)), raw += static_cast<char>(0x80 | (cp & 0x3F));
        }
        if (p_ >= s_.size()) return false;
        ++p_; // the closing quote
        // A reference such as "&#233;" sits in raw as C3 A9 by now and comes out as the one
        // character U+00E9.
        out = Widen(raw);
        return true;
    }
    // Reads one element (p_ at its '<') into node; false at the first fault, with what was
    // read so far kept in node.
    bool Element(RibbonXmlNode& node, int depth) {
        // The root has depth 0, so 32 levels can be nested. An element at depth 32 fails before
        // its name is read, which also bounds the recursion.
        if (depth >= RibbonXmlNode::kMaxDepth) return false;
        ++p_; // '<'
        std::string name;
        if (!Name(name)) return false;
        node.m_name = Widen(name);
        for (;;) {
            SkipSpace();
            if (p_ >= s_.size()) return false;
            if (At("/>")) {
                p_ += 2;
                node.m_startTagRead = true;
                return true;
            }
            if (s_[p_] == '>') {
                ++p_;
                // From here on the node is kept by its parent, or returned as the root, even if
                // its content proves faulty.
                node.m_startTagRead = true;
                break;
            }
            std::string attr;
            if (!Name(attr)) return false;
            SkipSpace();
            if (p_ >= s_.size() || s_[p_] != '=') return false;
            ++p_;
            SkipSpace();
            if (p_ >= s_.size() || (s_[p_] != '"' && s_[p_] != '\'')) return false;
            const char quote = s_[p_++];
            std::wstring value;
            if (!Value(quote, value)) return false;
            // Repeated names are all stored in document order; Attribute answers with the first.
            node.m_attributes.emplace_back(Widen(attr), std::move(value));
        }
        // Content: child elements, comments; text is skipped.
        for (;;) {
            while (p_ < s_.size() && s_[p_] != '<') ++p_;
            if (p_ >= s_.size()) return false;
            if (At("<!--")) {
                if (!SkipPast("-->")) return false;
                continue;
            }
            if (At("<![CDATA[")) {
                if (!SkipPast("]]>")) return false;
                continue;
            }
            if (At("</")) {
                p_ += 2;
                std::string closing;
                // The names are compared as raw bytes, so case matters.
                if (!Name(closing) || closing != name) return false;
                SkipSpace();
                if (p_ >= s_.size() || s_[p_] != '>') return false;
                ++p_;
                return true;
            }
            auto child = std::make_unique<RibbonXmlNode>();
            const bool ok = Element(*child, depth + 1);
            // The child is attached before its result is tested, so at each level a partly read
            // child stays in the tree while the fault travels up.
            if (child->m_startTagRead) node.m_children.push_back(std::move(child));
            if (!ok) return false;
        }
    }
};

std::unique_ptr<RibbonXmlNode> RibbonXmlNode::Parse(const std::string& utf8, bool* pComplete) {
    bool complete = false;
    RibbonXmlParser parser(utf8);
    auto root = parser.Run(complete);
    if (pComplete) *pComplete = complete && root != nullptr;
    return root;
}

// Tells an empty attribute from a missing one, which Attribute cannot do with its default
// fallback.
bool RibbonXmlNode::HasAttribute(const wchar_t* name) const {
    for (const auto& [key, value] : m_attributes)
        if (key == name) return true;
    return false;
}

std::wstring RibbonXmlNode::Attribute(const wchar_t* name, const std::wstring& fallback) const {
    for (const auto& [key, value] : m_attributes)
        if (key == name) return value;
    return fallback;
}

// A missing attribute reads as empty text and so gives the fallback, as do "12px" (characters left
// over) and "2147483648" (one above the range). The length limit leaves room for "-2147483648",
// which has 11 characters.
int RibbonXmlNode::IntAttribute(const wchar_t* name, int fallback) const {
    const std::wstring text = Attribute(name);
    if (text.empty() || text.size() > 12) return fallback;
    wchar_t* end = nullptr;
    errno = 0;
    const long long v = std::wcstoll(text.c_str(), &end, 10);
    if (*end != L'\0' || errno != 0 || v < INT32_MIN || v > INT32_MAX) return fallback;
    return static_cast<int>(v);
}

// A leading sign is refused because wcstoull accepts one: "+5" gives the fallback here, while
// IntAttribute reads it as 5. Ten characters hold the largest value, 4294967295; a larger number
// of the same length fails the range test.
UINT RibbonXmlNode::UIntAttribute(const wchar_t* name, UINT fallback) const {
    const std::wstring text = Attribute(name);
    if (text.empty() || text.size() > 10 || text[0] == L'-' || text[0] == L'+') return fallback;
    wchar_t* end = nullptr;
    errno = 0;
    const unsigned long long v = std::wcstoull(text.c_str(), &end, 10);
    if (*end != L'\0' || errno != 0 || v > 0xFFFFFFFFull) return fallback;
    return static_cast<UINT>(v);
}

// The comparison is exact, so "True" or a missing attribute gives the fallback.
bool RibbonXmlNode::BoolAttribute(const wchar_t* name, bool fallback) const {
    const std::wstring text = Attribute(name);
    if (text == L"true" || text == L"1") return true;
    if (text == L"false" || text == L"0") return false;
    return fallback;
}
