// ui::String: the library's wide text string, a std::wstring with the operations that display
// texts are built with (slicing, tests, searches, bounded formatting, code-page conversion,
// numbers and the auto-numbering of member names).
#pragma once

#include <cstdint>
#include <string>

#include "platform/types.h"

namespace ui {

// Positions are 0-based characters (one wchar_t, one code point); "not found" is -1.
// A null wide or 8-bit text argument counts as an empty text.
class String : public std::wstring {
public:
    // Formatted texts hold at most this many characters; longer output is cut.
    static constexpr int kMaxFormatted = 254;

    using std::wstring::wstring;
    String() = default;
    String(const std::wstring& text) : std::wstring(text) {}
    String(std::wstring&& text) : std::wstring(std::move(text)) {}

    // ---- New strings ----

    // Without leading and trailing spaces (U+0020 only; tabs and line ends stay).
    String Trim() const;
    // Without leading spaces (U+0020 only); plug-ins' build only.
    String TrimLeft() const;
    // From start to the end. A start outside the string gives an empty string.
    String SubstringFrom(int start) const;
    // count characters from start, cut to the part that lies inside the string.
    String Substring(int start, int count) const;
    static String Concat(const String& a, const String& b);
    String ConcatText(const wchar_t* text) const;
    // Formatted like the C library's swprintf (wide texts are %ls, 8-bit ones %s); the result
    // is the first kMaxFormatted characters of the output. A format the C library refuses
    // gives what it had written before the fault (usually nothing).
    static String Format(const wchar_t* format, ...);
    // An 8-bit copy in the code page (characters without a form there become '?'); empty
    // when the string is empty or the code page cannot convert it.
    std::string ToMultiByte(UINT codePage) const;

    // ---- Tests and searches ----

    // An empty text is a prefix of every string.
    bool StartsWith(const wchar_t* text, bool ignoreCase) const;
    // An empty text is never a suffix.
    bool EndsWith(const wchar_t* text, bool ignoreCase) const;
    int IndexOf(wchar_t c) const;
    int LastIndexOf(wchar_t c) const;
    // Where the last occurrence of text begins; an empty text gives the length.
    int LastIndexOfText(const wchar_t* text) const;

    // ---- Changes in place ----

    void ReplaceChar(wchar_t from, wchar_t to);
    // Upper-cases a to z; every other character stays.
    void ToUpperAscii();
    void Assign(const String& other);
    void AssignText(const wchar_t* text);
    String& AddString(const String& other);
    String& AddText(const wchar_t* text);
    // Appends at most kMaxFormatted formatted characters (see Format).
    String& AppendFormat(const wchar_t* format, ...);
    // Each byte becomes one character: below 0x80 itself, from 0x80 the 16-bit sign
    // extension 0xFF00 + byte.
    void AppendAscii(const char* bytes);
    String& AddAscii(const char* bytes);
    void AppendInt(int value);
    String& AddInt(int value);
    // radix 2 to 36, or -36 to -2 for upper-case letters; any other radix appends nothing.
    // A negative value is written with a minus sign in radix 10 (the zeros of minDigits
    // then follow the sign) and as its 64-bit two's complement in any other radix.
    void AppendInt64(std::int64_t value, int radix, int minDigits);
    void AppendUInt64(std::uint64_t value, int radix, int minDigits);
    String& AddUInt64(std::uint64_t value);
    // value rounded half up to |decimals| (at most 15) decimals, trailing zeros removed; a
    // negative decimals keeps ".0" on a whole number. A value beyond the exact range (or
    // not a number) is written with "%g".
    void AppendDouble(double value, int decimals);
    // Copies at most capacity - 1 characters and a terminating zero; answers the count
    // copied (0, writing nothing, for a capacity below 1).
    int CopyTo(wchar_t* buffer, int capacity) const;
    // Auto-numbering of a name pattern: a digit run followed by "+" counts up when out is
    // given, one followed by "++" when it is not. out (may be null) receives the name as
    // used now. Answers whether a number was counted; the pattern then holds the next one.
    bool IncrementNumber(String* out);
};

} // namespace ui
