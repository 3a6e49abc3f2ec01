// Menu resources: LoadMenuW reads an RT_MENU resource of a module (stored by the resource
// compiler exactly as given) and LoadMenuIndirectW a template in memory.
//
// The template is the classic menu template, all numbers 16-bit little-endian:
//
//   offset  size  field
//   0       2     version: 0 (other versions are refused)
//   2       2     header size: the bytes between the end of these 4 and the first item
//   4+n     ...   the items of the menu bar, one after the other
//
// An item:
//   0       2     option flags: MF_POPUP 0x0010, MF_END 0x0080 (the last item of its list),
//                 MF_GRAYED 0x0001, MF_DISABLED 0x0002, MF_CHECKED 0x0008,
//                 MF_MENUBARBREAK 0x0020, MF_MENUBREAK 0x0040, MF_SEPARATOR 0x0800,
//                 MF_HELP 0x4000 (kept as MFT_RIGHTJUSTIFY)
//   2       2     command id - only when MF_POPUP is not set
//   ...     2*k   the text: UTF-16 units ending with a 0 unit ('&' marks the mnemonic, a
//                 tab separates the accelerator text)
// A pop-up item is followed by its own list of items (the last one flagged MF_END), which
// may hold pop-ups in turn. An item that is not a pop-up, has id 0, an empty text and no
// flags other than MF_END is a separator, as is any item flagged MF_SEPARATOR. Other option
// bits are ignored.
//
// The reader is bounds-checked: a template that ends early, nests deeper than 32 levels or
// holds more than 65535 items gives no menu (and leaks none).
#include <cstdint>
#include <string>

#include "platform/controls/control_common.h"
#include "platform/controls/menu_internal.h"

namespace platform::controls::menus {

namespace {

constexpr int kMaxTemplateDepth = 32;
constexpr int kMaxItems = 65535;

struct Reader {
    const unsigned char* data;
    std::size_t size;
    std::size_t pos = 0;
    int items = 0;

    bool Word(WORD* out) {
        if (pos > size || size - pos < 2) return false;
        *out = static_cast<WORD>(data[pos] | (data[pos + 1] << 8));
        pos += 2;
        return true;
    }
    // A zero-terminated UTF-16 text; surrogate pairs become one character, a lone surrogate
    // becomes U+FFFD.
    bool Text(std::wstring* out) {
        out->clear();
        for (;;) {
            WORD unit;
            if (!Word(&unit)) return false;
            if (unit == 0) return true;
            char32_t c = unit;
            if (unit >= 0xD800 && unit <= 0xDBFF) {
                const std::size_t save = pos;
                WORD low;
                if (Word(&low) && low >= 0xDC00 && low <= 0xDFFF) {
                    c = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (low - 0xDC00);
                } else {
                    pos = save;
                    c = 0xFFFD;
                }
            } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
                c = 0xFFFD;
            }
            out->push_back(static_cast<wchar_t>(c));
        }
    }
};

// Reads one list of items into `menu`, up to and including the item flagged MF_END.
bool ReadList(Reader& r, HMENU menu, int depth) {
    if (depth >= kMaxTemplateDepth) return false;
    for (;;) {
        if (++r.items > kMaxItems) return false;
        WORD option;
        if (!r.Word(&option)) return false;
        WORD id = 0;
        const bool popup = (option & MF_POPUP) != 0;
        if (!popup && !r.Word(&id)) return false;
        std::wstring text;
        if (!r.Text(&text)) return false;
        const bool last = (option & MF_END) != 0;
        UINT flags = option & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_MENUBARBREAK | MF_MENUBREAK);
        if (option & 0x4000) flags |= MF_RIGHTJUSTIFY;
        if (popup) {
            HMENU sub = CreatePopupMenu();
            if (!sub) return false;
            if (!ReadList(r, sub, depth + 1) ||
                !AppendMenuW(menu, flags | MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(sub), text.c_str())) {
                DestroyMenu(sub);
                return false;
            }
        } else {
            const bool separator = (option & MF_SEPARATOR) || (id == 0 && text.empty() && (option & ~MF_END) == 0);
            const BOOL ok = separator ? AppendMenuW(menu, MF_SEPARATOR, 0, nullptr)
                                      : AppendMenuW(menu, flags | MF_STRING, id, text.c_str());
            if (!ok) return false;
        }
        if (last) return true;
    }
}

} // namespace

HMENU ParseMenuTemplate(const unsigned char* data, std::size_t size) {
    Reader r{data, size};
    WORD version, headerSize;
    if (!data || !r.Word(&version) || !r.Word(&headerSize) || version != 0 || headerSize > size - r.pos) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    r.pos += headerSize;
    HMENU menu = CreateMenu();
    if (!menu) return nullptr;
    if (!ReadList(r, menu, 0)) {
        DestroyMenu(menu);
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return menu;
}

} // namespace platform::controls::menus

extern "C" {

PLATFORM_API HMENU WINAPI LoadMenuW(HINSTANCE hInstance, LPCWSTR lpMenuName) {
    HRSRC found = FindResourceW(hInstance, lpMenuName, RT_MENU);
    if (!found) return nullptr;
    HGLOBAL loaded = LoadResource(hInstance, found);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    const DWORD size = SizeofResource(hInstance, found);
    if (!bytes) return nullptr;
    return platform::controls::menus::ParseMenuTemplate(static_cast<const unsigned char*>(bytes), size);
}

PLATFORM_API HMENU WINAPI LoadMenuIndirectW(const void* lpMenuTemplate) {
    // The caller vouches for the template's extent; it is read until its last item.
    return platform::controls::menus::ParseMenuTemplate(static_cast<const unsigned char*>(lpMenuTemplate),
                                                        static_cast<std::size_t>(-1) / 2);
}

} // extern "C"
