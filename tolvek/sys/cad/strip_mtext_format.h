// sys::StripMTextFormat: the plain text of a multi-line or dimension text from DWG.
#pragma once

#include <string>

namespace sys {

// One pass over the text:
// - a backslash that is not the last character takes the next character literally (both
//   are consumed, the next one is kept);
// - '{' opens a group up to the first '}' (backslash pairs inside are skipped); the group
//   gives the characters after its last ';' (nothing when it has none) and the pass goes
//   on after the '}'; a '{' without a '}' is an ordinary character;
// - every other character is kept.
std::wstring StripMTextFormat(const std::wstring& text);

} // namespace sys
