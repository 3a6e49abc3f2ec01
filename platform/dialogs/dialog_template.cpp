// Reading dialog templates: the DLGTEMPLATE and DLGTEMPLATEEX byte layouts.
//
// All numbers little-endian; texts are UTF-16 with a terminating 0 unit (surrogate pairs
// become one character). "sz_Or_Ord" is a 16-bit 0 (none), 0xFFFF followed by a 16-bit id,
// or a text. Offsets of the alignment steps count from the start of the template.
//
// DLGTEMPLATE                                   DLGTEMPLATEEX
// offset size field                             offset size field
//  0     4    style                              0     2    version (1)
//  4     4    extended style                     2     2    signature (0xFFFF)
//  8     2    item count                         4     4    help id
// 10     2    x        (dialog units)            8     4    extended style
// 12     2    y                                 12     4    style
// 14     2    cx                                16     2    item count
// 16     2    cy                                18     8    x, y, cx, cy
// 18     ...  menu      sz_Or_Ord               26     ...  menu, class (sz_Or_Ord), title
//        ...  class     sz_Or_Ord                     with DS_SETFONT (or DS_SHELLFONT):
//        ...  title     text                          2 point size, 2 weight, 1 italic,
//        with DS_SETFONT: 2 point size, face text     1 character set, face text
//
// then each item, starting at a multiple of 4:
// DLGITEMTEMPLATE                               DLGITEMTEMPLATEEX
//  0     4    style                              0     4    help id
//  4     4    extended style                     4     4    extended style
//  8     8    x, y, cx, cy                       8     4    style
// 16     2    id                                12     8    x, y, cx, cy
// 18     ...  class     sz_Or_Ord (0xFFFF 0x0080 20     4    id
//             Button, 0x81 Edit, 0x82 Static,   24     ...  class, title (sz_Or_Ord)
//             0x83 ListBox, 0x84 ScrollBar,            2    creation data size n, then n
//             0x85 ComboBox)                               bytes
//        ...  title     sz_Or_Ord
//        2    creation data size n (the size word included), then n - 2 bytes
#include "platform/dialogs/dialog_template.h"

#include <cstring>

namespace platform::dialogs {

namespace {

class Reader {
public:
    Reader(const BYTE* bytes, std::size_t size) : bytes_(bytes), size_(size) {}

    bool U8(BYTE& out) {
        if (size_ - pos_ < 1) return false;
        out = bytes_[pos_++];
        return true;
    }
    bool U16(WORD& out) {
        if (size_ - pos_ < 2) return false;
        out = static_cast<WORD>(bytes_[pos_] | (bytes_[pos_ + 1] << 8));
        pos_ += 2;
        return true;
    }
    bool S16(short& out) {
        WORD w = 0;
        if (!U16(w)) return false;
        out = static_cast<short>(w);
        return true;
    }
    bool U32(DWORD& out) {
        WORD lo = 0, hi = 0;
        if (!U16(lo) || !U16(hi)) return false;
        out = static_cast<DWORD>(lo) | (static_cast<DWORD>(hi) << 16);
        return true;
    }
    // A zero-terminated UTF-16 text.
    bool Text(std::wstring& out) {
        out.clear();
        for (;;) {
            WORD unit = 0;
            if (!U16(unit)) return false;
            if (unit == 0) return true;
            if (unit >= 0xD800 && unit <= 0xDBFF) {
                WORD low = 0;
                if (!U16(low) || low < 0xDC00 || low > 0xDFFF) return false;
                out += static_cast<wchar_t>(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
            } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
                return false;
            } else {
                out += static_cast<wchar_t>(unit);
            }
        }
    }
    bool NameOrOrdinal(NameOrId& out) {
        out = NameOrId{};
        WORD first = 0;
        if (size_ - pos_ < 2) return false;
        first = static_cast<WORD>(bytes_[pos_] | (bytes_[pos_ + 1] << 8));
        if (first == 0) {
            pos_ += 2;
            return true;
        }
        if (first == 0xFFFF) {
            pos_ += 2;
            out.isId = true;
            return U16(out.id);
        }
        return Text(out.text);
    }
    bool Skip(std::size_t n) {
        if (size_ - pos_ < n) return false;
        pos_ += n;
        return true;
    }
    bool Bytes(std::size_t n, std::vector<BYTE>& out) {
        if (size_ - pos_ < n) return false;
        out.insert(out.end(), bytes_ + pos_, bytes_ + pos_ + n);
        pos_ += n;
        return true;
    }
    // To the next multiple of 4 from the start; the padding itself may be missing at the
    // very end.
    void Align4() {
        const std::size_t next = (pos_ + 3) & ~static_cast<std::size_t>(3);
        pos_ = next < size_ ? next : size_;
    }

private:
    const BYTE* bytes_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

bool ReadItem(Reader& r, bool extended, TemplateItem& item) {
    r.Align4();
    if (extended) {
        if (!r.U32(item.helpId) || !r.U32(item.exStyle) || !r.U32(item.style)) return false;
    } else {
        if (!r.U32(item.style) || !r.U32(item.exStyle)) return false;
    }
    if (!r.S16(item.x) || !r.S16(item.y) || !r.S16(item.cx) || !r.S16(item.cy)) return false;
    if (extended) {
        if (!r.U32(item.id)) return false;
    } else {
        WORD id = 0;
        if (!r.U16(id)) return false;
        item.id = id;
    }
    if (!r.NameOrOrdinal(item.windowClass) || !r.NameOrOrdinal(item.title)) return false;
    WORD dataSize = 0;
    if (!r.U16(dataSize)) return false;
    if (dataSize == 0) return true;
    // The control sees the size word followed by the data, as on the systems whose
    // templates these are; in a DLGTEMPLATE the size counts its own word.
    const std::size_t follow = extended ? dataSize : (dataSize >= 2 ? dataSize - 2u : 0u);
    item.creationData.push_back(static_cast<BYTE>(dataSize & 0xFF));
    item.creationData.push_back(static_cast<BYTE>(dataSize >> 8));
    return r.Bytes(follow, item.creationData);
}

} // namespace

LPCWSTR PredefinedClassName(WORD atom) {
    switch (atom) {
    case 0x0080:
        return L"Button";
    case 0x0081:
        return L"Edit";
    case 0x0082:
        return L"Static";
    case 0x0083:
        return L"ListBox";
    case 0x0084:
        return L"ScrollBar";
    case 0x0085:
        return L"ComboBox";
    default:
        return nullptr;
    }
}

std::optional<DialogTemplate> ReadDialogTemplate(const void* bytes, std::size_t size) {
    if (!bytes) return std::nullopt;
    Reader r(static_cast<const BYTE*>(bytes), size);
    DialogTemplate t;
    WORD version = 0, signature = 0;
    {
        Reader peek(static_cast<const BYTE*>(bytes), size);
        if (!peek.U16(version) || !peek.U16(signature)) return std::nullopt;
    }
    t.extended = version == 1 && signature == 0xFFFF;
    WORD count = 0;
    if (t.extended) {
        if (!r.Skip(4) || !r.U32(t.helpId) || !r.U32(t.exStyle) || !r.U32(t.style)) return std::nullopt;
    } else {
        if (!r.U32(t.style) || !r.U32(t.exStyle)) return std::nullopt;
    }
    if (!r.U16(count) || !r.S16(t.x) || !r.S16(t.y) || !r.S16(t.cx) || !r.S16(t.cy)) return std::nullopt;
    if (!r.NameOrOrdinal(t.menu) || !r.NameOrOrdinal(t.windowClass) || !r.Text(t.title)) return std::nullopt;
    // DS_SHELLFONT includes DS_SETFONT, so one test covers both kinds.
    if (t.style & 0x0040L) {
        t.hasFont = true;
        if (!r.U16(t.pointSize)) return std::nullopt;
        if (t.extended) {
            if (!r.U16(t.weight) || !r.U8(t.italic) || !r.U8(t.charset)) return std::nullopt;
        }
        if (!r.Text(t.face)) return std::nullopt;
    }
    // Each item takes at least 18 bytes, so a count beyond what the bytes can hold fails on
    // reading rather than by reserving room for it.
    for (WORD i = 0; i < count; ++i) {
        TemplateItem item;
        if (!ReadItem(r, t.extended, item)) return std::nullopt;
        t.items.push_back(std::move(item));
    }
    return t;
}

} // namespace platform::dialogs
