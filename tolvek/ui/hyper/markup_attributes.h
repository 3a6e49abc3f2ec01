// Reading the attributes of one hyper-form markup element: texts cut to what an attribute
// buffer holds, coordinates kept to a range in which the scaled sums stay exact, colours and
// ids.
#pragma once

#include <string>

#include "platform/windows.h"

namespace sys {
class XmlNode;
}

namespace ui::hyper {

// An attribute value holds at most this many characters; longer ones are cut.
constexpr int kMaxAttributeLength = 255;
// Coordinates and sizes beyond this magnitude are taken as this magnitude: far beyond any
// screen, and small enough that scaling and adding them never leaves the int range.
constexpr int kCoordinateLimit = 65535;

bool HasAttribute(const sys::XmlNode* node, const wchar_t* name);
// The value cut to kMaxAttributeLength characters; empty when absent.
std::wstring ReadText(const sys::XmlNode* node, const wchar_t* name);
// An integer attribute (decimal, or hexadecimal after "0x") kept within +-kCoordinateLimit.
int ReadCoordinate(const sys::XmlNode* node, const wchar_t* name, int defaultValue);
// A hexadecimal colour value 0x00BBGGRR ("A6A6A6", "0xB47800"), its low 24 bits.
COLORREF ReadColour(const sys::XmlNode* node, const wchar_t* name, COLORREF defaultValue);
// The id, used when it lies between 0 and 65534; any other value gives 0.
int ReadId(const sys::XmlNode* node);

} // namespace ui::hyper
