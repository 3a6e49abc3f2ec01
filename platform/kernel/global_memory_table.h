// What the clipboard needs to know of global memory blocks. Internal to the layer.
#pragma once

#include "platform/types.h"

namespace platform {

// True when `h` is a live block of GlobalAlloc.
bool IsGlobalBlock(HGLOBAL h);
// Marks a block as owned by the clipboard (GlobalFree then refuses it) or hands it back.
void SetGlobalBlockOwnedByClipboard(HGLOBAL h, bool owned);
// Frees a block whatever its owner (the clipboard's own release).
void FreeGlobalBlock(HGLOBAL h);

} // namespace platform
