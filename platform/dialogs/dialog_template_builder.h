// Building DLGTEMPLATE bytes in memory: the layer's own dialogs (message boxes, common
// dialogs) and the tests describe their dialogs this way. Internal to the layer.
#pragma once

#include <string>
#include <vector>

#include "platform/dialogs/dialog.h"

namespace platform::dialogs {

// Predefined item classes, as a template names them.
constexpr WORD kButtonAtom = 0x0080;
constexpr WORD kEditAtom = 0x0081;
constexpr WORD kStaticAtom = 0x0082;
constexpr WORD kListBoxAtom = 0x0083;
constexpr WORD kScrollBarAtom = 0x0084;
constexpr WORD kComboBoxAtom = 0x0085;

// Exported for the layer's tests.
class PLATFORM_API DialogTemplateBuilder {
public:
    // The font is written when the style has DS_SETFONT.
    DialogTemplateBuilder(DWORD style, DWORD exStyle, short x, short y, short cx, short cy,
                          const std::wstring& title, WORD pointSize = 9, const std::wstring& face = L"宋体");

    // An item of a predefined class (kButtonAtom ...) or of a class named by text.
    void AddItem(DWORD style, short x, short y, short cx, short cy, WORD id, WORD classAtom,
                 const std::wstring& title, DWORD exStyle = 0);
    void AddItem(DWORD style, short x, short y, short cx, short cy, WORD id, const std::wstring& className,
                 const std::wstring& title, DWORD exStyle = 0);

    LPCDLGTEMPLATEW Template() const { return reinterpret_cast<LPCDLGTEMPLATEW>(bytes_.data()); }
    const std::vector<BYTE>& Bytes() const { return bytes_; }

private:
    void Item(DWORD style, DWORD exStyle, short x, short y, short cx, short cy, WORD id);
    void U16(WORD v);
    void U32(DWORD v);
    void Text(const std::wstring& text);
    void Align4();

    std::vector<BYTE> bytes_;
    WORD count_ = 0;
};

} // namespace platform::dialogs
