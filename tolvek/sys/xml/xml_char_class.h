// Letter and digit classes of the names of the XML dialect (any Unicode letter or decimal digit).
#pragma once

namespace sys {

// A letter of any script: general categories Lu, Ll, Lt, Lm and Lo (CJK ideographs included).
bool XmlIsLetter(wchar_t c);
// A decimal digit of any script (general category Nd).
bool XmlIsDigit(wchar_t c);

} // namespace sys
