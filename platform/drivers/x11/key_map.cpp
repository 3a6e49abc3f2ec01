// The KeySym and virtual-key tables.
#include "platform/drivers/x11/key_map.h"

#include <X11/keysym.h>

#include "platform/user/input.h"

namespace platform::drivers::x11 {

namespace {

// One row of the table, which is searched in both directions: by keysym the rows are unique, by vk
// the first row wins. Moving XK_colon above XK_semicolon would therefore change what KeysymFromVk
// gives for VK_OEM_1.
struct KeyPair {
    unsigned long keysym;
    UINT vk;
};

// KeySyms with a key of their own. Where several KeySyms give one key, the first is the one
// that key is pressed as.
constexpr KeyPair kKeys[] = {
    {XK_BackSpace, VK_BACK},
    {XK_Tab, VK_TAB},
    {XK_ISO_Left_Tab, VK_TAB},
    {XK_Clear, VK_CLEAR},
    {XK_Return, VK_RETURN},
    {XK_Pause, VK_PAUSE},
    {XK_Scroll_Lock, VK_SCROLL},
    {XK_Escape, VK_ESCAPE},
    {XK_Delete, VK_DELETE},
    {XK_Home, VK_HOME},
    {XK_Left, VK_LEFT},
    {XK_Up, VK_UP},
    {XK_Right, VK_RIGHT},
    {XK_Down, VK_DOWN},
    {XK_Page_Up, VK_PRIOR},
    {XK_Page_Down, VK_NEXT},
    {XK_End, VK_END},
    {XK_Begin, VK_CLEAR},
    {XK_Select, VK_SELECT},
    {XK_Print, VK_SNAPSHOT},
    {XK_Sys_Req, VK_SNAPSHOT},
    {XK_Insert, VK_INSERT},
    {XK_Menu, VK_APPS},
    {XK_Help, VK_HELP},
    {XK_Num_Lock, VK_NUMLOCK},
    {XK_Caps_Lock, VK_CAPITAL},
    {XK_space, VK_SPACE},
    // keypad
    {XK_KP_Enter, VK_RETURN},
    {XK_KP_Space, VK_SPACE},
    {XK_KP_Tab, VK_TAB},
    {XK_KP_Home, VK_HOME},
    {XK_KP_Left, VK_LEFT},
    {XK_KP_Up, VK_UP},
    {XK_KP_Right, VK_RIGHT},
    {XK_KP_Down, VK_DOWN},
    {XK_KP_Page_Up, VK_PRIOR},
    {XK_KP_Page_Down, VK_NEXT},
    {XK_KP_End, VK_END},
    {XK_KP_Begin, VK_CLEAR},
    {XK_KP_Insert, VK_INSERT},
    {XK_KP_Delete, VK_DELETE},
    {XK_KP_Multiply, VK_MULTIPLY},
    {XK_KP_Add, VK_ADD},
    {XK_KP_Separator, VK_SEPARATOR},
    {XK_KP_Subtract, VK_SUBTRACT},
    {XK_KP_Decimal, VK_DECIMAL},
    {XK_KP_Divide, VK_DIVIDE},
    // modifiers
    {XK_Shift_L, VK_LSHIFT},
    {XK_Shift_R, VK_RSHIFT},
    {XK_Control_L, VK_LCONTROL},
    {XK_Control_R, VK_RCONTROL},
    {XK_Alt_L, VK_LMENU},
    {XK_Alt_R, VK_RMENU},
    {XK_Meta_L, VK_LMENU},
    {XK_Meta_R, VK_RMENU},
    {XK_ISO_Level3_Shift, VK_RMENU},
    {XK_Super_L, VK_LWIN},
    {XK_Super_R, VK_RWIN},
    // the US keyboard's punctuation keys, unshifted and shifted
    {XK_semicolon, VK_OEM_1},
    {XK_colon, VK_OEM_1},
    {XK_equal, VK_OEM_PLUS},
    {XK_plus, VK_OEM_PLUS},
    {XK_comma, VK_OEM_COMMA},
    {XK_less, VK_OEM_COMMA},
    {XK_minus, VK_OEM_MINUS},
    {XK_underscore, VK_OEM_MINUS},
    {XK_period, VK_OEM_PERIOD},
    {XK_greater, VK_OEM_PERIOD},
    {XK_slash, VK_OEM_2},
    {XK_question, VK_OEM_2},
    {XK_grave, VK_OEM_3},
    {XK_asciitilde, VK_OEM_3},
    {XK_bracketleft, VK_OEM_4},
    {XK_braceleft, VK_OEM_4},
    {XK_backslash, VK_OEM_5},
    {XK_bar, VK_OEM_5},
    {XK_bracketright, VK_OEM_6},
    {XK_braceright, VK_OEM_6},
    {XK_apostrophe, VK_OEM_7},
    {XK_quotedbl, VK_OEM_7},
};

// Shared by both directions, so that they cover the same keys; the upper bound is exclusive, F1 +
// 24 being one past F24.
constexpr int kFunctionKeys = 24; // F1 to F24 follow each other in both numberings

} // namespace

// Runs of consecutive codes are computed, and only the rest is looked up in kKeys, which is why
// letters, digits and function keys have no rows there.
UINT VkFromKeysym(unsigned long keysym) {
    // Both cases of a letter give the same key, since virtual keys for letters are the capital's
    // code: XK_c is 'A' + 2, 'C', and so is XK_C. Whether Shift was down is lost here.
    if (keysym >= XK_a && keysym <= XK_z) return static_cast<UINT>('A' + (keysym - XK_a));
    if (keysym >= XK_A && keysym <= XK_Z) return static_cast<UINT>('A' + (keysym - XK_A));
    if (keysym >= XK_0 && keysym <= XK_9) return static_cast<UINT>('0' + (keysym - XK_0));
    // The KeySym already carries the Num Lock state: XK_KP_0 gives VK_NUMPAD0, while XK_KP_Insert,
    // from the same physical key, finds VK_INSERT in the table.
    if (keysym >= XK_KP_0 && keysym <= XK_KP_9) return static_cast<UINT>(VK_NUMPAD0 + (keysym - XK_KP_0));
    if (keysym >= XK_F1 && keysym < XK_F1 + kFunctionKeys) return static_cast<UINT>(VK_F1 + (keysym - XK_F1));
    for (const KeyPair& k : kKeys)
        if (k.keysym == keysym) return k.vk;
    return 0;
}

// Not an exact inverse of VkFromKeysym: several KeySyms share a key, so XK_A goes to 'A' and comes
// back as XK_a, and XK_KP_Enter comes back as XK_Return.
unsigned long KeysymFromVk(UINT vk) {
    if (vk >= 'A' && vk <= 'Z') return XK_a + (vk - 'A');
    if (vk >= '0' && vk <= '9') return XK_0 + (vk - '0');
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return XK_KP_0 + (vk - VK_NUMPAD0);
    if (vk >= VK_F1 && vk < VK_F1 + kFunctionKeys) return XK_F1 + (vk - VK_F1);
    // The table has only the sided modifiers, so without these cases the unsided codes would find
    // no row and give 0. The way back gives the sided code: VK_SHIFT becomes XK_Shift_L, which
    // maps to VK_LSHIFT.
    switch (vk) {
    case VK_SHIFT:
        return XK_Shift_L;
    case VK_CONTROL:
        return XK_Control_L;
    case VK_MENU:
        return XK_Alt_L;
    default:
        break;
    }
    // Table order matters here: VK_CLEAR is pressed as XK_Clear, not XK_Begin, and VK_LMENU as
    // XK_Alt_L, not XK_Meta_L, because those rows come first.
    for (const KeyPair& k : kKeys)
        if (k.vk == vk) return k.keysym;
    return 0;
}

bool IsKeypadKeysym(unsigned long keysym) {
    // The range takes in the whole keypad block, so Enter and the operators count as well as the
    // keys that Num Lock switches.
    return keysym >= XK_KP_Space && keysym <= XK_KP_Equal;
}

WCHAR CharFromKeysym(unsigned long keysym) {
    // In these two ranges a KeySym equals its Latin-1 character code, so 0xE9 is U+00E9. The gap
    // from 0x7F to 0x9F holds control codes and is left out.
    if ((keysym >= 0x20 && keysym <= 0x7E) || (keysym >= 0xA0 && keysym <= 0xFF))
        return static_cast<WCHAR>(keysym);
    // KeySyms 0x01000100 to 0x0110FFFF stand for the Unicode characters U+0100 to U+10FFFF.
    if (keysym >= 0x01000100 && keysym <= 0x0110FFFF) return static_cast<WCHAR>(keysym - 0x01000000);
    // Keypad digits type the same characters as the main row, although VkFromKeysym gives them
    // keys of their own.
    if (keysym >= XK_KP_0 && keysym <= XK_KP_9) return static_cast<WCHAR>('0' + (keysym - XK_KP_0));
    switch (keysym) {
    case XK_BackSpace:
        return 8;
    case XK_Tab:
    case XK_ISO_Left_Tab:
    case XK_KP_Tab:
        return 9;
    // Both Enter keys type a carriage return (13), not a line feed (10).
    case XK_Return:
    case XK_KP_Enter:
        return 13;
    case XK_Escape:
        return 27;
    case XK_KP_Space:
        return ' ';
    case XK_KP_Multiply:
        return '*';
    case XK_KP_Add:
        return '+';
    case XK_KP_Subtract:
        return '-';
    case XK_KP_Decimal:
        return '.';
    case XK_KP_Divide:
        return '/';
    // Keys that type nothing, such as arrows, modifiers and function keys, end here.
    default:
        return 0;
    }
}

} // namespace platform::drivers::x11
