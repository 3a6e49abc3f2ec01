// UnsignedAttribute: the colours, ids and counts that the modules' settings files write with
// "%u" or "%llu" and read back in decimal, or in hexadecimal after "0x", as people have typed
// them into the files by hand.
#pragma once

#include <cstdint>

namespace sys {

class XmlNode;

// The attribute `name` of the element: leading blanks and tabs passed over, then "0x"/"0X"
// and hexadecimal, or decimal (a sign as the C library takes it); `absent` where there is no
// such attribute, 0 where its text is no number.
std::uint64_t UnsignedAttribute(const XmlNode& element, const wchar_t* name, std::uint64_t absent);

// The same, kept to 32 bits as the settings records hold their colours.
std::uint32_t UnsignedAttribute32(const XmlNode& element, const wchar_t* name, std::uint32_t absent);

} // namespace sys
