/*
 * Writes a dialog template into a byte vector in the order the system reads it: the head first,
 * then one item per Control call, then Data for the finished pointer. The head's item count is
 * fixed by the constructor and not updated later, so it must equal the number of Control calls
 * that follow.
 */
#include "host/project/sheet_dialog_template.h"

DialogTemplateBytes::DialogTemplateBytes(std::uint32_t style, std::uint16_t items, short cx, short cy,
                                         const wchar_t* caption) {
    // The system reads the point size and face name at the end of the head only when DS_SETFONT is
    // set; without it those words would be taken for the first item.
    Dword(style | DS_SETFONT);
    Dword(0);
    Word(items);
    for (short v : {short{0}, short{0}, cx, cy}) Word(static_cast<std::uint16_t>(v));
    Word(0); // no menu
    Word(0); // the standard class
    Text(caption);
    Word(9);
    Text(L"宋体");
}

void DialogTemplateBytes::Word(std::uint16_t v) {
    // Low byte first: 0x0081 is stored as 81 00.
    bytes_.push_back(static_cast<std::uint8_t>(v & 0xFF));
    bytes_.push_back(static_cast<std::uint8_t>(v >> 8));
}

void DialogTemplateBytes::Dword(std::uint32_t v) {
    Word(static_cast<std::uint16_t>(v & 0xFFFF));
    Word(static_cast<std::uint16_t>(v >> 16));
}

void DialogTemplateBytes::Text(const wchar_t* s) {
    for (; *s; ++s) Word(static_cast<std::uint16_t>(*s));
    Word(0);
}

// Each item must start on a 4-byte boundary, counted from the start of the template. After 30
// bytes, two zeros are added.
void DialogTemplateBytes::Align() {
    while (bytes_.size() % 4) bytes_.push_back(0);
}

void DialogTemplateBytes::ItemHead(std::uint32_t style, short x, short y, short cx, short cy, std::uint16_t id) {
    Align();
    Dword(WS_CHILD | WS_VISIBLE | style);
    Dword(0);
    for (short v : {x, y, cx, cy}) Word(static_cast<std::uint16_t>(v));
    Word(id);
}

void DialogTemplateBytes::Control(std::uint32_t style, short x, short y, short cx, short cy, std::uint16_t id,
                                  std::uint16_t atom, const wchar_t* caption) {
    ItemHead(style, x, y, cx, cy, id);
    // 0xFFFF says that a class atom follows instead of a class name.
    Word(0xFFFF);
    Word(atom);
    Text(caption);
    // A zero count: the item carries no creation data.
    Word(0);
}

void DialogTemplateBytes::Control(std::uint32_t style, short x, short y, short cx, short cy, std::uint16_t id,
                                  const wchar_t* className, const wchar_t* caption) {
    ItemHead(style, x, y, cx, cy, id);
    Text(className);
    Text(caption);
    Word(0);
}

// The pointer leads into the vector's own storage, so it holds only while this object lives and no
// further control is added.
LPCDLGTEMPLATEW DialogTemplateBytes::Data() {
    Align();
    return reinterpret_cast<LPCDLGTEMPLATEW>(bytes_.data());
}
