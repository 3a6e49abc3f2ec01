// Attribute reading and writing shared by the beam settings file and the tables stored in
// it: texts cut to the capacity of their field, numbers read from the start of the text,
// yes/no words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace sys {
class XmlNode;
}

namespace korvath {

// The attribute's text, or `missing` when the element has none (an empty text is never
// stored, so it reads as missing); cut to `capacity` characters.
std::wstring AttributeText(const sys::XmlNode& element, const wchar_t* name, const wchar_t* missing,
                           std::size_t capacity);
// Reads into `field` only when the attribute is there, cut to `capacity`.
void ReadAttributeText(const sys::XmlNode& element, const wchar_t* name, std::size_t capacity, std::wstring* field);
bool HasAttribute(const sys::XmlNode& element, const wchar_t* name);

// The number at the start of a text: leading blanks, an optional sign, decimal digits; 0
// without digits. Runs too long for 64 bits saturate.
std::int64_t LeadingNumber(const wchar_t* text);
// The attribute's number, or `missing` when the element has none. Callers cut it to the
// width of their setting, as the file has always been read.
std::int64_t AttributeNumber(const sys::XmlNode& element, const wchar_t* name, std::int64_t missing);
// An id written unsigned ("%llu"): the whole 64-bit range reads back as written (a signed
// read saturated ids past 2^63, so such a floor's record moved to another id on every
// save); a signed text reads as its 64-bit pattern, as it always has.
std::uint64_t AttributeId(const sys::XmlNode& element, const wchar_t* name, std::uint64_t missing);

// "是" when set, else "否"; a text means yes only when it is exactly "是".
const wchar_t* YesNoText(bool on);
bool IsYes(const std::wstring& text);

void SetAttributeNumber(sys::XmlNode* element, const wchar_t* name, std::int64_t value);
void SetAttributeText(sys::XmlNode* element, const wchar_t* name, const std::wstring& value);

// A text cut to `capacity` characters.
std::wstring CutText(std::wstring text, std::size_t capacity);

} // namespace korvath
