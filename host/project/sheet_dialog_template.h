// A dialog template built in memory: the layer reads the same bytes as a dialog resource,
// so the small sheet and partition dialogs need no resource script of their own.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/windows.h"

class DialogTemplateBytes {
public:
    // The dialog's head: style, item count, size in dialog units, caption; font "宋体" 9.
    DialogTemplateBytes(std::uint32_t style, std::uint16_t items, short cx, short cy, const wchar_t* caption);
    // One control of a predefined class (0x80 button, 0x81 edit, 0x82 static, 0x83 list box)
    // or of a named class.
    void Control(std::uint32_t style, short x, short y, short cx, short cy, std::uint16_t id, std::uint16_t atom,
                 const wchar_t* caption);
    void Control(std::uint32_t style, short x, short y, short cx, short cy, std::uint16_t id, const wchar_t* className,
                 const wchar_t* caption);
    LPCDLGTEMPLATEW Data();

    static constexpr std::uint16_t kButton = 0x80;
    static constexpr std::uint16_t kEdit = 0x81;
    static constexpr std::uint16_t kStatic = 0x82;
    static constexpr std::uint16_t kListBox = 0x83;

private:
    void Word(std::uint16_t v);
    void Dword(std::uint32_t v);
    void Text(const wchar_t* s);
    void Align();
    void ItemHead(std::uint32_t style, short x, short y, short cx, short cy, std::uint16_t id);

    std::vector<std::uint8_t> bytes_;
};
