// Readers of typed attributes of the library's XML-like element trees: form description
// texts, hyper-form markup and schematic documents.
#pragma once

namespace sys {
class XmlNode;
}

namespace ui {

// An attribute parser: the value's text in, a number out.
using AttributeParser = int (*)(const wchar_t* text);

// Reads up to four numbers separated by blanks and a comma ("," or the full-width "，"):
// "215,129", "262, 221" and "7, 7, 248, 187" read alike; a list separated by anything else
// ends at the first such character. Answers how many were read (0 for a null text).
int ParseSizeList(const wchar_t* text, int values[4]);

// Absent: defaultValue. With a parser: its result. Otherwise "0x"/"0X" then hexadecimal, or
// decimal with leading blanks and a sign; reading stops at the first foreign character and
// no number at all gives 0.
int GetIntAttribute(const sys::XmlNode* element, const wchar_t* name, int defaultValue,
                    AttributeParser parse = nullptr);

// Absent: defaultValue. With a parser: whether its result is non-zero. Otherwise true
// exactly for "True" in any mix of cases ("1" and "yes" are false).
bool GetBoolAttribute(const sys::XmlNode* element, const wchar_t* name, bool defaultValue,
                      AttributeParser parse = nullptr);

} // namespace ui
