// A small reader of the XML the ribbon definitions are written in: elements, attributes,
// the five named entities and numeric character references, comments, the declaration.
// Text between elements is skipped (the definitions keep everything in attributes). Input
// is outside data: the reader keeps what it read before the first fault, stops there and
// says so; depth and size are bounded.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/types.h"

class PLATFORM_API RibbonXmlNode {
public:
    static constexpr size_t kMaxInput = 4u << 20;
    static constexpr int kMaxDepth = 32;

    // The document's root element, or null when none could be read. *pComplete (when given)
    // tells whether the whole text was read without fault.
    static std::unique_ptr<RibbonXmlNode> Parse(const std::string& utf8, bool* pComplete = nullptr);

    const std::wstring& Name() const { return m_name; }
    bool HasAttribute(const wchar_t* name) const;
    std::wstring Attribute(const wchar_t* name, const std::wstring& fallback = L"") const;
    // A decimal number in the int range, else the fallback.
    int IntAttribute(const wchar_t* name, int fallback) const;
    // A decimal number 0..0xFFFFFFFF, else the fallback.
    UINT UIntAttribute(const wchar_t* name, UINT fallback) const;
    // "true"/"1" or "false"/"0", else the fallback.
    bool BoolAttribute(const wchar_t* name, bool fallback) const;
    const std::vector<std::unique_ptr<RibbonXmlNode>>& Children() const { return m_children; }

private:
    friend class RibbonXmlParser;
    std::wstring m_name;
    std::vector<std::pair<std::wstring, std::wstring>> m_attributes;
    std::vector<std::unique_ptr<RibbonXmlNode>> m_children;
    bool m_startTagRead = false; // a node whose attributes were cut off is not kept
};
