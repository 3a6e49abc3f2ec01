// sys::NormalizeNotationText: brings typed and drawing texts of bar notation into one plain
// form before any parser sees them. The beam and the raft modules both read such texts.
#pragma once

#include <string>

namespace sys {

// In place: the characters 142 and 143 are dropped; "%%13" followed by a digit d and the
// grade glyphs 130..139 become the letters "A" + d (so "A".."J"); full-width digits and
// letters become ASCII (full-width small letters as capitals); "、" becomes "/". The new
// length.
int NormalizeNotationText(std::wstring& text);

} // namespace sys
