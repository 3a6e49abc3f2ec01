#include "host/project/partition_form.h"

#include <algorithm>
#include <cstdint>
#include <cwctype>
#include <string_view>

#include "host/project/sheet_dialog_template.h"
#include "host/shell/app_f.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

namespace {

constexpr const wchar_t* kUnnamed = L"分区";
// The width box is read this far.
constexpr std::size_t kWidthChars = 49;

std::wstring PartitionTrimmed(const std::wstring& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && text[begin] == L' ') ++begin;
    while (end > begin && text[end - 1] == L' ') --end;
    return text.substr(begin, end - begin);
}

// The decimal digits that end a text.
std::wstring ClosingDigits(const std::wstring& text) {
    std::size_t begin = text.size();
    while (begin > 0 && std::iswdigit(static_cast<wint_t>(text[begin - 1]))) --begin;
    return text.substr(begin);
}

// The tree control's messages.
BOOL TreeGetItem(HWND tree, TVITEMW* item) {
    return static_cast<BOOL>(SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(item)));
}
void TreeSetItem(HWND tree, TVITEMW* item) { SendMessageW(tree, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(item)); }
HTREEITEM TreeNext(HWND tree, HTREEITEM item, UINT code) {
    return reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, code, reinterpret_cast<LPARAM>(item)));
}
void TreeDelete(HWND tree, HTREEITEM item) { SendMessageW(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(item)); }

std::wstring TreeText(HWND tree, HTREEITEM item) {
    wchar_t buffer[256] = {};
    TVITEMW tv{};
    tv.mask = TVIF_TEXT;
    tv.hItem = item;
    tv.pszText = buffer;
    tv.cchTextMax = 256;
    TreeGetItem(tree, &tv);
    return buffer;
}

LPARAM TreeData(HWND tree, HTREEITEM item) {
    TVITEMW tv{};
    tv.mask = TVIF_PARAM;
    tv.hItem = item;
    TreeGetItem(tree, &tv);
    return tv.lParam;
}

void SetTreeItem(HWND tree, HTREEITEM item, const std::wstring& text, LPARAM data) {
    TVITEMW tv{};
    tv.mask = TVIF_TEXT | TVIF_PARAM;
    tv.hItem = item;
    tv.pszText = const_cast<wchar_t*>(text.c_str());
    tv.lParam = data;
    TreeSetItem(tree, &tv);
}

} // namespace

PartitionForm::PartitionForm(std::uint64_t floorId, sys::DocumentA* document)
    : floorId_(floorId), document_(document ? document : theAppF.document) {
    if (sys::InBlockTable* floor = Floor(floorId_); floor && !floor->Partitions().Paths().empty()) {
        working_ = floor->Partitions().Paths();
        if (floor->Partitions().PostCastStrip()) {
            position_ = 1;
            width_ = floor->Partitions().StripWidth();
        }
    }
}

PartitionForm::~PartitionForm() {
    if (window_ && !modal_) DestroyWindow(window_);
    if (font_) DeleteObject(font_);
}

sys::InBlockTable* PartitionForm::Floor(std::uint64_t id) const {
    sys::InDatabase* database = document_ ? document_->GetInDatabase() : nullptr;
    if (!database || id == 0) return nullptr;
    sys::HandledObject* object = database->Lookup(id);
    return object && object->IsKindOf(&sys::InBlockTable::ClassDesc) ? static_cast<sys::InBlockTable*>(object)
                                                                     : nullptr;
}

std::wstring PartitionForm::Label(const std::wstring& name, int number) {
    return (name.empty() ? std::wstring(kUnnamed) : name) + std::to_wstring(number);
}

std::wstring PartitionForm::EditedLabel(const std::wstring& typed, const std::wstring& oldLabel, std::wstring* name) {
    std::wstring text = PartitionTrimmed(typed);
    text.erase(text.size() - ClosingDigits(text).size());
    while (!text.empty() && text.back() == L' ') text.pop_back();
    if (text.empty()) text = kUnnamed;
    if (name) *name = text == kUnnamed ? std::wstring() : text;
    return text + ClosingDigits(oldLabel);
}

int PartitionForm::ReadWidth(const std::wstring& text) {
    const std::int64_t typed = sys::ReadTypedLeadingInteger(std::wstring_view(text).substr(0, kWidthChars));
    // The magnitude is taken in 64 bits: the most negative whole number has none in its own
    // width.
    const std::int64_t magnitude = typed < 0 ? (typed == INT64_MIN ? INT64_MAX : -typed) : typed;
    return static_cast<int>(std::min<std::int64_t>(magnitude, kMaxWidth));
}

namespace {

void BuildTemplate(DialogTemplateBytes& t) {
    using T = DialogTemplateBytes;
    t.Control(WS_BORDER | WS_TABSTOP | TVS_EDITLABELS | TVS_SHOWSELALWAYS, 7, 7, 130, 170, PartitionForm::kTree,
              L"SysTreeView32", L"");
    t.Control(WS_TABSTOP | BS_PUSHBUTTON, 145, 7, 70, 16, PartitionForm::kUp, T::kButton, L"向上移动");
    t.Control(WS_TABSTOP | BS_PUSHBUTTON, 145, 27, 70, 16, PartitionForm::kDown, T::kButton, L"向下移动");
    t.Control(WS_TABSTOP | BS_PUSHBUTTON, 145, 47, 70, 16, PartitionForm::kDelete, T::kButton, L"删除");
    t.Control(WS_TABSTOP | BS_PUSHBUTTON, 145, 67, 70, 16, PartitionForm::kCopyAbove, T::kButton, L"从上层复制");
    t.Control(WS_TABSTOP | BS_PUSHBUTTON, 145, 87, 70, 16, PartitionForm::kCopyBelow, T::kButton, L"从下层复制");
    t.Control(BS_GROUPBOX, 7, 182, 208, 30, 0xFFFF, T::kButton, L"分区线位置");
    t.Control(WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 13, 194, 60, 12, PartitionForm::kAtEdge, T::kButton,
              L"后浇带边");
    t.Control(WS_TABSTOP | BS_AUTORADIOBUTTON, 78, 194, 70, 12, PartitionForm::kAtCentre, T::kButton, L"后浇带中，宽");
    t.Control(WS_BORDER | WS_TABSTOP | ES_NUMBER | ES_MULTILINE, 150, 192, 58, 14, PartitionForm::kWidth, T::kEdit, L"");
    t.Control(WS_TABSTOP | BS_DEFPUSHBUTTON, 108, 218, 50, 16, IDOK, T::kButton, L"确定");
    t.Control(WS_TABSTOP | BS_PUSHBUTTON, 165, 218, 50, 16, IDCANCEL, T::kButton, L"取消");
}

constexpr std::uint32_t kFormStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

} // namespace

int PartitionForm::DoModal(HWND parent) {
    DialogTemplateBytes t(kFormStyle, 12, 222, 240, L"分区管理");
    BuildTemplate(t);
    modal_ = true;
    const INT_PTR result = DialogBoxIndirectParamW(nullptr, t.Data(), parent, &DialogProc, reinterpret_cast<LPARAM>(this));
    window_ = nullptr;
    return result == IDOK ? IDOK : IDCANCEL;
}

HWND PartitionForm::Create(HWND parent) {
    DialogTemplateBytes t(kFormStyle, 12, 222, 240, L"分区管理");
    BuildTemplate(t);
    modal_ = false;
    return CreateDialogIndirectParamW(nullptr, t.Data(), parent, &DialogProc, reinterpret_cast<LPARAM>(this));
}

void PartitionForm::End(int result) {
    HWND window = window_;
    if (modal_) {
        EndDialog(window, result);
    } else {
        window_ = nullptr;
        DestroyWindow(window);
    }
}

void PartitionForm::FillTree() {
    HWND tree = GetDlgItem(window_, kTree);
    TreeDelete(tree, TVI_ROOT);
    for (std::size_t i = 0; i < working_.size(); ++i) {
        const std::wstring label = Label(working_[i].name, static_cast<int>(i + 1));
        TVINSERTSTRUCTW insert{};
        insert.hParent = TVI_ROOT;
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT | TVIF_PARAM;
        insert.item.pszText = const_cast<wchar_t*>(label.c_str());
        insert.item.lParam = static_cast<LPARAM>(i);
        SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert));
    }
}

void PartitionForm::ShowPosition(int position, int width) {
    CheckRadioButton(window_, kAtEdge, kAtCentre, position == 1 ? kAtCentre : kAtEdge);
    SetDlgItemTextW(window_, kWidth, std::to_wstring(position == 1 ? width : kDefaultWidth).c_str());
    EnableWindow(GetDlgItem(window_, kWidth), position == 1);
}

void PartitionForm::Fill() {
    HDC screen = GetDC(nullptr);
    const int height = -MulDiv(12, GetDeviceCaps(screen, LOGPIXELSY), 72);
    ReleaseDC(nullptr, screen);
    font_ = CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, L"Arial");
    SendDlgItemMessageW(window_, kTree, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
    FillTree();
    sys::InDatabase* database = document_ ? document_->GetInDatabase() : nullptr;
    const auto hasPartitions = [&](std::uint64_t id) {
        sys::InBlockTable* floor = Floor(id);
        return floor && !floor->Partitions().Paths().empty();
    };
    EnableWindow(GetDlgItem(window_, kCopyAbove), database && hasPartitions(database->NextFloorId(floorId_)));
    EnableWindow(GetDlgItem(window_, kCopyBelow), database && hasPartitions(database->PreviousFloorId(floorId_)));
    ShowPosition(position_, width_);
    // The width's text stands in the middle of its box.
    HWND edit = GetDlgItem(window_, kWidth);
    RECT client{};
    GetClientRect(edit, &client);
    HDC dc = GetDC(edit);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(edit, WM_GETFONT, 0, 0)));
    SIZE text{};
    GetTextExtentPoint32W(dc, L"800", 3, &text);
    SelectObject(dc, old);
    ReleaseDC(edit, dc);
    const int top = (client.bottom - text.cy) / 2;
    RECT format{client.left + 1, top, client.right, top + client.bottom};
    SendMessageW(edit, EM_SETRECT, 0, reinterpret_cast<LPARAM>(&format));
}

void PartitionForm::Move(bool up) {
    HWND tree = GetDlgItem(window_, kTree);
    HTREEITEM selected = TreeNext(tree, nullptr, TVGN_CARET);
    if (!selected) return;
    HTREEITEM other = up ? TreeNext(tree, selected, TVGN_PREVIOUS) : TreeNext(tree, selected, TVGN_NEXT);
    if (!other) return;
    const std::wstring text = TreeText(tree, selected);
    const LPARAM data = TreeData(tree, selected);
    SetTreeItem(tree, selected, TreeText(tree, other), TreeData(tree, other));
    SetTreeItem(tree, other, text, data);
    changed = true;
}

void PartitionForm::CopyFrom(std::uint64_t otherFloor) {
    sys::InBlockTable* floor = Floor(otherFloor);
    if (!floor || floor->Partitions().Paths().empty()) return;
    working_ = floor->Partitions().Paths();
    FillTree();
    const int position = floor->Partitions().PostCastStrip() ? 1 : 0;
    CheckRadioButton(window_, kAtEdge, kAtCentre, position == 1 ? kAtCentre : kAtEdge);
    SetDlgItemTextW(window_, kWidth, std::to_wstring(floor->Partitions().StripWidth()).c_str());
    EnableWindow(GetDlgItem(window_, kWidth), position == 1);
    changed = true;
}

void PartitionForm::OnLabelEdited(HTREEITEM item, const wchar_t* text) {
    HWND tree = GetDlgItem(window_, kTree);
    const auto index = static_cast<std::size_t>(TreeData(tree, item));
    if (index >= working_.size()) return;
    std::wstring name;
    const std::wstring label = EditedLabel(text, TreeText(tree, item), &name);
    working_[index].name = name;
    SetTreeItem(tree, item, label, static_cast<LPARAM>(index));
    changed = true;
}

void PartitionForm::Confirm() {
    wchar_t typed[kWidthChars + 1] = {};
    GetDlgItemTextW(window_, kWidth, typed, static_cast<int>(kWidthChars + 1));
    const int width = ReadWidth(typed);
    const int position = IsDlgButtonChecked(window_, kAtCentre) == BST_CHECKED ? 1 : 0;
    if (position != position_ || width != width_) changed = true;
    sys::InBlockTable* floor = Floor(floorId_);
    if (changed && floor) {
        sys::PartitionTask& partitions = floor->Partitions();
        partitions.ClearPaths();
        partitions.SetPostCastStrip(position == 1);
        partitions.SetStripWidth(static_cast<std::uint16_t>(width));
        HWND tree = GetDlgItem(window_, kTree);
        for (HTREEITEM item = TreeNext(tree, nullptr, TVGN_ROOT); item; item = TreeNext(tree, item, TVGN_NEXT)) {
            const auto index = static_cast<std::size_t>(TreeData(tree, item));
            if (index < working_.size()) partitions.AddPath(working_[index].points, working_[index].name.c_str());
        }
        document_->SetPartitionsChanged(true);
    }
}

INT_PTR CALLBACK PartitionForm::DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(dialog, GWLP_USERDATA, lParam);
        auto* self = reinterpret_cast<PartitionForm*>(lParam);
        self->window_ = dialog;
        self->Fill();
        return TRUE;
    }
    auto* self = reinterpret_cast<PartitionForm*>(GetWindowLongPtrW(dialog, GWLP_USERDATA));
    if (!self || self->window_ != dialog) return FALSE;
    if (message == WM_COMMAND) {
        sys::InDatabase* database = self->document_ ? self->document_->GetInDatabase() : nullptr;
        switch (LOWORD(wParam)) {
        case kUp: self->Move(true); return TRUE;
        case kDown: self->Move(false); return TRUE;
        case kDelete: {
            HWND tree = GetDlgItem(dialog, kTree);
            if (HTREEITEM selected = TreeNext(tree, nullptr, TVGN_CARET)) {
                TreeDelete(tree, selected);
                self->changed = true;
            }
            return TRUE;
        }
        case kCopyAbove:
            if (database) self->CopyFrom(database->NextFloorId(self->floorId_));
            return TRUE;
        case kCopyBelow:
            if (database) self->CopyFrom(database->PreviousFloorId(self->floorId_));
            return TRUE;
        case kAtEdge:
        case kAtCentre:
            EnableWindow(GetDlgItem(dialog, kWidth), IsDlgButtonChecked(dialog, kAtCentre) == BST_CHECKED);
            return TRUE;
        case IDOK:
            self->Confirm();
            self->End(IDOK);
            return TRUE;
        case IDCANCEL:
            self->End(IDCANCEL);
            return TRUE;
        default: return FALSE;
        }
    }
    if (message == WM_NOTIFY) {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->idFrom == static_cast<UINT_PTR>(kTree) && header->code == TVN_ENDLABELEDITW) {
            const auto* info = reinterpret_cast<const NMTVDISPINFOW*>(lParam);
            if (info->item.pszText) self->OnLabelEdited(info->item.hItem, info->item.pszText);
            SetWindowLongPtrW(dialog, DWLP_MSGRESULT, FALSE); // the form sets the label itself
            return TRUE;
        }
    }
    return FALSE;
}

void OnPartitionDrawRect() {
    if (sys::DocumentA* document = theAppF.document) document->RunCommandByName("PartitionRect");
}

void OnPartitionDrawPolygon() {
    if (sys::DocumentA* document = theAppF.document) document->RunCommandByName("Partition");
}

void OnPartitionForm(HWND parent) {
    sys::DocumentA* document = theAppF.document;
    sys::InDatabase* database = document ? document->GetInDatabase() : nullptr;
    if (!database || database->CurrentFloorId() == 0) return;
    PartitionForm form(database->CurrentFloorId(), document);
    if (form.DoModal(parent) == IDOK) document->Redraw();
}
