// Between X KeySyms and the virtual-key codes of the layer: which key a KeySym is, which
// KeySym a virtual key is pressed as, and what a KeySym types when no input method does
// the lookup. Internal to platform/drivers/x11.
#pragma once

#include "platform/types.h"

namespace platform::drivers::x11 {

// The virtual key of a KeySym (VK_LSHIFT, not VK_SHIFT, for the sided modifiers); 0 when
// the layer has no key for it.
UINT VkFromKeysym(unsigned long keysym);
// The KeySym a virtual key is pressed as (the unshifted one; VK_SHIFT as the left Shift);
// 0 when there is none.
unsigned long KeysymFromVk(UINT vk);
// True for the keypad's KeySyms, whose key depends on Num Lock (KP_0 or KP_Insert).
bool IsKeypadKeysym(unsigned long keysym);
// The character a KeySym types (control characters for Return, Tab, BackSpace and Escape),
// 0 for none.
WCHAR CharFromKeysym(unsigned long keysym);

} // namespace platform::drivers::x11
