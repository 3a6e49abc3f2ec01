// Building DLGTEMPLATE bytes (layout in dialog_template.cpp).
#include "platform/dialogs/dialog_template_builder.h"

namespace platform::dialogs {

DialogTemplateBuilder::DialogTemplateBuilder(DWORD style, DWORD exStyle, short x, short y, short cx, short cy,
                                             const std::wstring& title, WORD pointSize,
                                             const std::wstring& face) {
    U32(style);
    U32(exStyle);
    U16(0); // item count, filled in as items are added
    U16(static_cast<WORD>(x));
    U16(static_cast<WORD>(y));
    U16(static_cast<WORD>(cx));
    U16(static_cast<WORD>(cy));
    U16(0); // no menu
    U16(0); // the dialog class
    Text(title);
    if (style & DS_SETFONT) {
        U16(pointSize);
        Text(face);
    }
}

void DialogTemplateBuilder::AddItem(DWORD style, short x, short y, short cx, short cy, WORD id,
                                    WORD classAtom, const std::wstring& title, DWORD exStyle) {
    Item(style, exStyle, x, y, cx, cy, id);
    U16(0xFFFF);
    U16(classAtom);
    Text(title);
    U16(0);
}

void DialogTemplateBuilder::AddItem(DWORD style, short x, short y, short cx, short cy, WORD id,
                                    const std::wstring& className, const std::wstring& title, DWORD exStyle) {
    Item(style, exStyle, x, y, cx, cy, id);
    Text(className);
    Text(title);
    U16(0);
}

void DialogTemplateBuilder::Item(DWORD style, DWORD exStyle, short x, short y, short cx, short cy, WORD id) {
    Align4();
    U32(style);
    U32(exStyle);
    U16(static_cast<WORD>(x));
    U16(static_cast<WORD>(y));
    U16(static_cast<WORD>(cx));
    U16(static_cast<WORD>(cy));
    U16(id);
    ++count_;
    bytes_[8] = static_cast<BYTE>(count_ & 0xFF);
    bytes_[9] = static_cast<BYTE>(count_ >> 8);
}

void DialogTemplateBuilder::U16(WORD v) {
    bytes_.push_back(static_cast<BYTE>(v & 0xFF));
    bytes_.push_back(static_cast<BYTE>(v >> 8));
}

void DialogTemplateBuilder::U32(DWORD v) {
    U16(static_cast<WORD>(v & 0xFFFF));
    U16(static_cast<WORD>(v >> 16));
}

void DialogTemplateBuilder::Text(const std::wstring& text) {
    for (wchar_t c : text) {
        const auto cp = static_cast<std::uint32_t>(c);
        if (cp >= 0x10000) {
            U16(static_cast<WORD>(0xD800 + ((cp - 0x10000) >> 10)));
            U16(static_cast<WORD>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else {
            U16(static_cast<WORD>(cp));
        }
    }
    U16(0);
}

void DialogTemplateBuilder::Align4() {
    while (bytes_.size() % 4 != 0)
        bytes_.push_back(0);
}

} // namespace platform::dialogs
