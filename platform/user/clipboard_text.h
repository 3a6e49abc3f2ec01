// The text formats of the clipboard and how each is made from another when only one was put
// there: CF_TEXT (the ANSI code page), CF_OEMTEXT (the OEM code page) and CF_UNICODETEXT
// (wchar_t). Both code pages are 936 here. Internal to the layer.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/types.h"

namespace platform {

// True for CF_TEXT, CF_OEMTEXT and CF_UNICODETEXT.
bool IsClipboardText(UINT format);

// The text formats in the order the clipboard lists those it makes (after the placed ones).
inline constexpr UINT kClipboardTextFormats[] = {1 /*CF_TEXT*/, 7 /*CF_OEMTEXT*/, 13 /*CF_UNICODETEXT*/};

// Which placed text format a missing one is made from: CF_UNICODETEXT, which loses nothing,
// else CF_TEXT, else CF_OEMTEXT; 0 when `placed` says none is there.
template <class Placed> UINT ClipboardTextSource(Placed placed) {
    for (UINT format : {13u, 1u, 7u})
        if (placed(format)) return format;
    return 0;
}

// A block of text format `to` made from the `size` bytes of a block of text format `from`:
// the text up to its first NUL (or the block's end), converted, and a NUL. Characters code
// page 936 lacks become '?'; bytes that are no 936 text become U+FFFD. The bytes are read
// as hostile: any size is taken.
std::vector<BYTE> ConvertClipboardText(UINT from, const BYTE* bytes, std::size_t size, UINT to);

} // namespace platform
