// The folding of a typed character: what a Chinese input method gives in full width is read
// as the ASCII character the user meant.
#pragma once

namespace sys {

// The ideographic space becomes a space, the full-width forms U+FF01 to U+FF5E the ASCII
// characters 33 to 126; anything else is kept.
wchar_t FoldTypedChar(wchar_t c);

} // namespace sys
