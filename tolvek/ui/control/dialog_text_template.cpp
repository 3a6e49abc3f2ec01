// Form description texts: the XML-like text and the in-memory dialog template made from it.
//
// The text, for example
//   <Dialog size='215,129' fontSize='9' Text='楼栋重命名'>
//     <Button id='1' Text='确定' size='146,98,50,14'/>
//     <TextBox id='3' size='65,40,112,12'/>
//   </Dialog>
// Element and attribute names compare ignoring case; the root's name is not looked at.
//   root   "Text" caption (empty), "Size" w,h or x,y,w,h in dialog units (198, 100 at 0, 0),
//          "FontName" ("MS Shell Dlg"), "FontSize" integer (8)
//   child  "Size" x,y,w,h (exactly four numbers, else the element is left out), "ID" integer
//          (0), "Text" (empty), and the kind attributes below
//
//   element      class               style bits added to WS_CHILD | WS_VISIBLE
//   Button       0xFFFF 0x0080       (push button)
//   GroupBox     0xFFFF 0x0080       BS_GROUPBOX
//   CheckBox     0xFFFF 0x0080       BS_AUTOCHECKBOX
//   Radio        0xFFFF 0x0080       BS_RADIOBUTTON
//   TextBox      0xFFFF 0x0081       WS_BORDER ES_AUTOHSCROLL; Align bit 0 ES_CENTER else bit 1
//                                    ES_RIGHT; Multi: ES_MULTILINE ES_AUTOVSCROLL, Scroll bit 0
//                                    WS_HSCROLL, bit 1 WS_VSCROLL
//   Label        0xFFFF 0x0082       Align bit 0 SS_CENTER else bit 1 SS_RIGHT; bit 2
//                                    SS_CENTERIMAGE
//   ListBox      0xFFFF 0x0083       WS_TABSTOP LBS_NOTIFY LBS_HASSTRINGS; Scroll bits as above
//   VScrollBar   0xFFFF 0x0084       SBS_VERT
//   HScrollBar   0xFFFF 0x0084
//   ComboBox     0xFFFF 0x0085       CBS_HASSTRINGS CBS_AUTOHSCROLL; CanEdit: CBS_DROPDOWN, else
//                                    CBS_DROPDOWNLIST
//   Tab          "SysTabControl32"   WS_TABSTOP WS_CLIPSIBLINGS
//   TreeView     "SysTreeView32"     TVS_HASBUTTONS TVS_HASLINES TVS_LINESATROOT
//                                    TVS_SHOWSELALWAYS WS_HSCROLL WS_VSCROLL; CheckBox
//                                    TVS_CHECKBOXES, CanEdit TVS_EDITLABELS, NoScroll
//                                    TVS_NOSCROLL
//   ShapeControl "sys_ShapeControl"
//
// The template (little-endian; texts are UTF-16 with a terminating 0 unit, characters above
// U+FFFF as surrogate pairs; offsets count from the start of the template):
//   offset size field
//    0     4    style: WS_POPUP WS_CAPTION WS_SYSMENU DS_MODALFRAME DS_SETFONT DS_FIXEDSYS
//    4     4    extended style: WS_EX_DLGMODALFRAME
//    8     2    item count (items written)
//   10     8    x, y, width, height (16 bits each)
//   18     2    menu: 0
//   20     2    class: 0 (the standard dialog class)
//   22     ...  title: the caption, 0
//          2    point size: the low byte of "FontSize", high byte 0
//          ...  face, 0
//          ...  zero bytes up to a multiple of 4
//   then per item, each starting at a multiple of 4:
//    0     4    style
//    4     4    extended style: 0
//    8     8    x, y, width, height (16 bits each)
//   16     2    id
//   18     ...  class: 0xFFFF and the atom, or the class name, 0
//          ...  title: the "Text", 0
//          2    creation data: 0
// A text without a root element is refused like malformed markup. Numbers are cut to their
// low 16 bits. A template holds at most 65535 items; further
// elements are left out like unknown ones.
#include "tolvek/ui/control/dialog_text_template.h"

#include <cstdint>
#include <string>
#include <utility>

#include "platform/windows.h"
#include "tolvek/sys/xml/xml_node.h"
#include "tolvek/ui/control/attribute_readers.h"

namespace ui {

namespace {

constexpr int kMaxItems = 0xFFFF;

struct Item {
    DWORD style = 0;
    int bounds[4] = {};
    int id = 0;
    WORD atom = 0;                      // a predefined class, or 0
    const wchar_t* className = nullptr; // a class by name
    std::wstring text;
};

class TemplateWriter {
public:
    void U16(unsigned value) {
        bytes_.push_back(static_cast<BYTE>(value & 0xFF));
        bytes_.push_back(static_cast<BYTE>((value >> 8) & 0xFF));
    }
    void U32(DWORD value) {
        U16(value & 0xFFFF);
        U16(value >> 16);
    }
    // UTF-16 with a terminating 0. Code points that UTF-16 cannot carry (lone surrogates,
    // values past U+10FFFF) become U+FFFD, so the template always reads back.
    void Text(const wchar_t* text) {
        for (const wchar_t* p = text; p != nullptr && *p != L'\0'; ++p) {
            auto c = static_cast<std::uint32_t>(*p);
            if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = 0xFFFD;
            if (c >= 0x10000) {
                c -= 0x10000;
                U16(0xD800 + (c >> 10));
                U16(0xDC00 + (c & 0x3FF));
            } else {
                U16(c);
            }
        }
        U16(0);
    }
    void Align4() {
        while (bytes_.size() % 4 != 0)
            bytes_.push_back(0);
    }
    std::vector<BYTE>& Bytes() { return bytes_; }

private:
    std::vector<BYTE> bytes_;
};

DWORD ScrollBits(int scroll) {
    DWORD style = 0;
    if (scroll & 1) style |= WS_HSCROLL;
    if (scroll & 2) style |= WS_VSCROLL;
    return style;
}

// Fills in the class and style of an element; false for an element of no known kind.
bool ChooseKind(const sys::XmlNode& element, Item& item) {
    auto is = [&](const wchar_t* name) { return element.NameIs(name, true); };
    if (is(L"Button")) {
        item.atom = 0x0080;
    } else if (is(L"GroupBox")) {
        item.atom = 0x0080;
        item.style |= BS_GROUPBOX;
    } else if (is(L"CheckBox")) {
        item.atom = 0x0080;
        item.style |= BS_AUTOCHECKBOX;
    } else if (is(L"Radio")) {
        item.atom = 0x0080;
        item.style |= BS_RADIOBUTTON;
    } else if (is(L"TextBox")) {
        item.atom = 0x0081;
        item.style |= WS_BORDER | ES_AUTOHSCROLL;
        const int align = GetIntAttribute(&element, L"Align", 0);
        if (align & 1)
            item.style |= ES_CENTER;
        else if (align & 2)
            item.style |= ES_RIGHT;
        if (GetBoolAttribute(&element, L"Multi", false))
            item.style |= ES_MULTILINE | ES_AUTOVSCROLL | ScrollBits(GetIntAttribute(&element, L"Scroll", 0));
    } else if (is(L"Label")) {
        item.atom = 0x0082;
        const int align = GetIntAttribute(&element, L"Align", 0);
        if (align & 1)
            item.style |= SS_CENTER;
        else if (align & 2)
            item.style |= SS_RIGHT;
        if (align & 4) item.style |= SS_CENTERIMAGE;
    } else if (is(L"ListBox")) {
        item.atom = 0x0083;
        item.style |=
            WS_TABSTOP | LBS_NOTIFY | LBS_HASSTRINGS | ScrollBits(GetIntAttribute(&element, L"Scroll", 0));
    } else if (is(L"VScrollBar")) {
        item.atom = 0x0084;
        item.style |= SBS_VERT;
    } else if (is(L"HScrollBar")) {
        item.atom = 0x0084;
    } else if (is(L"ComboBox")) {
        item.atom = 0x0085;
        item.style |= CBS_HASSTRINGS | CBS_AUTOHSCROLL;
        item.style |= GetBoolAttribute(&element, L"CanEdit", false) ? CBS_DROPDOWN : CBS_DROPDOWNLIST;
    } else if (is(L"Tab")) {
        item.className = L"SysTabControl32";
        item.style |= WS_TABSTOP | WS_CLIPSIBLINGS;
    } else if (is(L"TreeView")) {
        item.className = L"SysTreeView32";
        item.style |=
            TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_HSCROLL | WS_VSCROLL;
        if (GetBoolAttribute(&element, L"CheckBox", false)) item.style |= TVS_CHECKBOXES;
        if (GetBoolAttribute(&element, L"CanEdit", false)) item.style |= TVS_EDITLABELS;
        if (GetBoolAttribute(&element, L"NoScroll", false)) item.style |= TVS_NOSCROLL;
    } else if (is(L"ShapeControl")) {
        item.className = L"sys_ShapeControl";
    } else {
        return false;
    }
    return true;
}

} // namespace

std::vector<BYTE> DialogTemplateFromText(const wchar_t* text) {
    if (text == nullptr) throw sys::kXmlError;
    sys::XmlNode root;
    root.Parse(text);
    // The reader passes over a text that holds no element at all; it describes no form.
    if (root.Name()[0] == L'\0') throw sys::kXmlError;

    int frame[4] = {0, 0, 198, 100};
    int size[4] = {};
    const int sizeCount = ParseSizeList(root.GetAttribute(L"Size", nullptr), size);
    if (sizeCount == 4) {
        for (int i = 0; i < 4; ++i)
            frame[i] = size[i];
    } else if (sizeCount >= 2) {
        frame[2] = size[0];
        frame[3] = size[1];
    }
    const wchar_t* caption = root.GetAttribute(L"Text", L"");
    const wchar_t* face = root.GetAttribute(L"FontName", L"MS Shell Dlg");
    const int fontSize = GetIntAttribute(&root, L"FontSize", 8);

    std::vector<Item> items;
    for (int i = 0; i < root.ChildCount() && static_cast<int>(items.size()) < kMaxItems; ++i) {
        const sys::XmlNode& element = *root.Child(i);
        Item item;
        if (ParseSizeList(element.GetAttribute(L"Size", nullptr), item.bounds) != 4) continue;
        item.id = GetIntAttribute(&element, L"ID", 0);
        item.text = element.GetAttribute(L"Text", L"");
        item.style = WS_CHILD | WS_VISIBLE;
        if (!ChooseKind(element, item)) continue;
        items.push_back(std::move(item));
    }

    TemplateWriter out;
    out.U32(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_FIXEDSYS);
    out.U32(WS_EX_DLGMODALFRAME);
    out.U16(static_cast<unsigned>(items.size()));
    for (int v : frame)
        out.U16(static_cast<unsigned>(v));
    out.U16(0); // menu
    out.U16(0); // class
    out.Text(caption);
    out.U16(static_cast<unsigned>(fontSize) & 0xFF);
    out.Text(face);
    out.Align4();
    for (const Item& item : items) {
        out.U32(item.style);
        out.U32(0);
        for (int v : item.bounds)
            out.U16(static_cast<unsigned>(v));
        out.U16(static_cast<unsigned>(item.id));
        if (item.atom != 0) {
            out.U16(0xFFFF);
            out.U16(item.atom);
        } else {
            out.Text(item.className);
        }
        out.Text(item.text.c_str());
        out.U16(0); // creation data
        out.Align4();
    }
    return std::move(out.Bytes());
}

} // namespace ui
