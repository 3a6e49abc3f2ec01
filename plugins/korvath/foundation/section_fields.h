// Attribute reading and writing shared by the sections of the foundation settings file:
// numbers as the wide-text integer conversion reads them, texts cut to the 255 characters a
// section field holds, and lengths written as whole millimetres.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "plugins/korvath/specs/alt_bar_spec.h"
#include "plugins/korvath/specs/rebar_spec_n.h"

namespace sys {
class XmlNode;
}

namespace korvath {

// Every text field of a section holds at most this many characters.
inline constexpr std::size_t kSectionTextCapacity = 255;

// Leading blanks, a sign and digits, as the C library's wide-text conversion reads them; 0
// without digits; numbers beyond the int range are held to it. `missing` when the element
// has no such attribute.
int SectionInt(const sys::XmlNode& element, const wchar_t* name, int missing);
// The attribute's text, empty when it is missing, cut to kSectionTextCapacity.
std::wstring SectionText(const sys::XmlNode& element, const wchar_t* name);
// The attribute's text, or `missing` when there is none; cut as above.
std::wstring SectionTextOr(const sys::XmlNode& element, const wchar_t* name, const wchar_t* missing);
bool SectionHas(const sys::XmlNode& element, const wchar_t* name);

// "%d" of the value.
void WriteSectionInt(sys::XmlNode& element, const wchar_t* name, int value);
// The text as it is held (an empty text stores no attribute).
void WriteSectionText(sys::XmlNode& element, const wchar_t* name, const std::wstring& text);

// The spacing form of a bar (C8@150) into `bars` when the attribute is there and parses;
// otherwise `bars` keeps its value.
void ReadSpacingBars(const sys::XmlNode& element, const wchar_t* name, RebarSpecN* bars);
// Written only when the bar has a diameter.
void WriteSpacingBars(sys::XmlNode& element, const wchar_t* name, const RebarSpecN& bars);
// The text form of an AltBarSpec (C8@200, C8/10@200), read and written likewise; written
// only when not empty.
void ReadAltBars(const sys::XmlNode& element, const wchar_t* name, AltBarSpec* bars);
void WriteAltBars(sys::XmlNode& element, const wchar_t* name, const AltBarSpec& bars);

// A length or angle truncated toward zero to an int: NaN gives 0, values beyond the int
// range are held to it (a record read from a damaged model can hold anything).
int TruncateToInt(double value);
// A size in millimetres truncated so: a value a hair below a whole millimetre (the float
// noise of a point computed at a crossing of two lines) counts as that millimetre.
int TruncateSizeToInt(double value);

} // namespace korvath
