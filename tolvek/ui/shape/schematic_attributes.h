// Readers of the typed attributes of schematic documents (integers and booleans are read by
// ui::GetIntAttribute and ui::GetBoolAttribute).
#pragma once

#include <cstdint>

namespace sys {
class XmlNode;
}

namespace ui {

// wcstof of the text; the default when the attribute is absent. A number that is not
// finite ("inf", "nan", "1e999") is read as the default too: nothing can be drawn there.
float GetFloatAttribute(const sys::XmlNode* element, const wchar_t* name, float defaultValue);

// A colour 0xRRGGBB: the text read as a decimal integer up to the first non-digit; when that
// gives 0, read as hexadecimal. So "212830" is the decimal 212830 and "FF00FF" 0xFF00FF.
std::uint32_t ParseColorAttribute(const sys::XmlNode* element, const wchar_t* name, std::uint32_t defaultValue);
// The same reading of a text.
std::uint32_t ParseColorText(const wchar_t* text);

} // namespace ui
