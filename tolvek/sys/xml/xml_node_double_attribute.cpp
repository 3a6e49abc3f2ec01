/*
 * Turns an attribute's text into a double; a missing attribute gives the default, while text that
 * is present always goes to the conversion.
 */
#include <cwchar>

#include "tolvek/sys/xml/xml_node.h"

namespace sys {

double XmlNode::GetDoubleAttribute(const wchar_t* name, double defaultValue,
                                   double (*parse)(const wchar_t* text)) const {
    const wchar_t* text = GetAttribute(name, nullptr);
    if (text == nullptr) return defaultValue;
    if (parse != nullptr) return parse(text);
    return std::wcstod(text, nullptr);
}

} // namespace sys
