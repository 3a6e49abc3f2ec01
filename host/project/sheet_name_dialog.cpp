#include "host/project/sheet_name_dialog.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "host/project/sheet_names.h"
#include "host/project/sheet_services.h"

namespace {

// A dialog template in memory: the layer reads the same bytes as a dialog resource.
class TemplateBytes {
public:
    void Word(std::uint16_t v) { bytes_.push_back(v & 0xFF), bytes_.push_back(static_cast<std::uint8_t>(v >> 8)); }
    void Dword(std::uint32_t v) { Word(static_cast<std::uint16_t>(v)), Word(static_cast<std::uint16_t>(v >> 16)); }
    void Text(const wchar_t* s) {
        for (; *s; ++s) Word(static_cast<std::uint16_t>(*s));
        Word(0);
    }
    void Align() {
        while (bytes_.size() % 4) bytes_.push_back(0);
    }
    void Control(std::uint32_t style, short x, short y, short cx, short cy, std::uint16_t id, std::uint16_t atom,
                 const wchar_t* caption) {
        Align();
        Dword(WS_CHILD | WS_VISIBLE | style);
        Dword(0);
        for (short v : {x, y, cx, cy}) Word(static_cast<std::uint16_t>(v));
        Word(id);
        Word(0xFFFF);
        Word(atom);
        Text(caption);
        Word(0);
    }
    const void* Data() {
        Align();
        return bytes_.data();
    }

private:
    std::vector<std::uint8_t> bytes_;
};

constexpr std::uint16_t kButton = 0x80;
constexpr std::uint16_t kEditClass = 0x81;
constexpr std::uint16_t kStatic = 0x82;

} // namespace

InPutFileNameDialog::InPutFileNameDialog(HWND parent, const wchar_t* initialText)
    : parent_(parent), text_(initialText ? initialText : L"") {}

int InPutFileNameDialog::DoModal() {
    if (SheetServiceLinks().askSheetName) return SheetServiceLinks().askSheetName(parent_, text_);
    return RunDialog();
}

int InPutFileNameDialog::RunDialog() {
    TemplateBytes t;
    t.Dword(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_MODALFRAME);
    t.Dword(0);
    t.Word(5);
    for (short v : {0, 0, 220, 62}) t.Word(static_cast<std::uint16_t>(v));
    t.Word(0);
    t.Word(0);
    t.Text(L"文件名称");
    t.Word(9);
    t.Text(L"宋体");
    t.Control(SS_LEFT, 7, 10, 40, 10, 0xFFFF, kStatic, L"文件名称");
    t.Control(WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 50, 8, 163, 14, kEdit, kEditClass, L"");
    t.Control(WS_TABSTOP | BS_DEFPUSHBUTTON, 56, 38, 50, 16, IDOK, kButton, L"确定");
    t.Control(WS_TABSTOP | BS_PUSHBUTTON, 110, 38, 50, 16, IDCANCEL, kButton, L"取消");
    t.Control(WS_TABSTOP | BS_PUSHBUTTON, 164, 38, 50, 16, kPickName, kButton, L"提取名称");
    const INT_PTR result = DialogBoxIndirectParamW(nullptr, static_cast<LPCDLGTEMPLATEW>(t.Data()), parent_,
                                                   &DialogProc, reinterpret_cast<LPARAM>(this));
    return result == IDOK || result == IDCANCEL || result == kPickName ? static_cast<int>(result) : IDCANCEL;
}

INT_PTR CALLBACK InPutFileNameDialog::DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(dialog, GWLP_USERDATA, lParam);
        auto* self = reinterpret_cast<InPutFileNameDialog*>(lParam);
        SetDlgItemTextW(dialog, kEdit, self->text_.c_str());
        SendDlgItemMessageW(dialog, kEdit, EM_LIMITTEXT, 254, 0);
        // Centred on the owner's client area, never left of or above it.
        if (HWND owner = GetWindow(dialog, GW_OWNER)) {
            RECT client{}, box{};
            GetClientRect(owner, &client);
            GetWindowRect(dialog, &box);
            POINT origin{0, 0};
            ClientToScreen(owner, &origin);
            const int x = std::max(0, static_cast<int>((client.right - (box.right - box.left)) / 2));
            const int y = std::max(0, static_cast<int>((client.bottom - (box.bottom - box.top)) / 2));
            SetWindowPos(dialog, nullptr, origin.x + x, origin.y + y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        }
        return TRUE;
    }
    if (message == WM_COMMAND) {
        auto* self = reinterpret_cast<InPutFileNameDialog*>(GetWindowLongPtrW(dialog, GWLP_USERDATA));
        const int id = LOWORD(wParam);
        if (id == IDOK && self) {
            wchar_t buffer[255]{};
            GetDlgItemTextW(dialog, kEdit, buffer, 255);
            self->text_ = TrimSheetName(buffer);
        }
        if (id == IDOK || id == IDCANCEL || id == kPickName) {
            EndDialog(dialog, id);
            return TRUE;
        }
    }
    return FALSE;
}
