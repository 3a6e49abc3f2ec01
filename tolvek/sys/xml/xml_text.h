// Text routines of the XML dialect: names, blanks, entity decoding and escaping, and the
// text the reader throws on malformed markup.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/types.h"

namespace sys {

// Thrown (as a const char*) by the reader for every piece of malformed markup. The bytes are
// UTF-8, like every other text this library throws: the sources are UTF-8, the catchers
// compare against the same literal, and the text is never written to a file, so code page
// 936 bytes here would only fail those comparisons and print garbled.
inline constexpr char kXmlError[] = "错误";

// Carriage return, line feed, tab or space.
inline bool XmlIsBlank(wchar_t c) {
    return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n';
}

// The name in text, as the writing side accepts it: after at most 256 leading blanks, an
// optional "$" and then letters, digits and "_" (not a digit first) up to a blank or the
// end; what follows a blank is ignored, and nothing past the 256th character is looked at.
// False (with name emptied) for a null text, no name, or any other character in it.
bool XmlParseName(const wchar_t* text, std::wstring& name);

// Appends length units of text to out in codePage: the five markup characters as entities,
// other units below 128 as one byte, every other unit converted on its own.
void XmlEscape(const wchar_t* text, std::size_t length, std::vector<char>& out, UINT codePage);

// The first position at or after p that is not a blank.
const wchar_t* XmlSkipBlanks(const wchar_t* p);

// Reads a name as the reader accepts it (a letter or "_", then letters, digits or "_") and
// returns the position after it; name is empty, and p returned, when none starts at p.
const wchar_t* XmlReadName(const wchar_t* p, std::wstring& name);

// Reads text up to the end, "<" or quote (0 for none), decoding the five entities, and
// returns the position of the character that stopped it. Any other "&" throws kXmlError.
const wchar_t* XmlReadText(const wchar_t* p, wchar_t quote, std::wstring& out);

} // namespace sys
