#include "host/print/print_table_form.h"

#include <memory>
#include <string>

#include "host/print/rebar_list_output.h"
#include "platform/afx/message_map.h"
#include "platform/dialogs/common_dialogs.h"
#include "platform/print/printer_catalog.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/partition/partition_task.h"

namespace host::print {
namespace {

constexpr int kBarHeight = 32;

sys::DocumentA* OpenDocument() {
    sys::Application* app = sys::AppInstance();
    return app ? dynamic_cast<sys::DocumentA*>(app->GetDocument()) : nullptr;
}

sys::InDatabase* OpenDatabase() {
    sys::DocumentA* document = OpenDocument();
    return document ? document->GetInDatabase() : nullptr;
}

class FormUi final : public RebarListOutputUi {
public:
    explicit FormUi(HWND form) : form_(form) {}
    void Tip(const wchar_t* text) override { Message(text); }
    void Message(const wchar_t* text) override { ::MessageBoxW(form_, text, L"钢筋料表", MB_OK); }
    std::wstring AskListFile(const std::wstring& folder, const std::wstring& name) override {
        wchar_t path[MAX_PATH] = {};
        name.copy(path, MAX_PATH - 1);
        OPENFILENAMEW dialog{};
        dialog.lStructSize = sizeof dialog;
        dialog.hwndOwner = form_;
        dialog.lpstrFilter = L"料表文件 (*.elb)\0*.elb\0\0";
        dialog.lpstrFile = path;
        dialog.nMaxFile = MAX_PATH;
        dialog.lpstrDefExt = L"txt";
        dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
        dialog.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
        return GetSaveFileNameW(&dialog) ? std::wstring(path) : std::wstring();
    }

private:
    HWND form_;
};

} // namespace

PrintTableForm::PrintTableForm(const std::uint64_t* ids, int count) : table_(rows_, &grid_) {
    if (ids && count > 0) rows_.memberIds.assign(ids, ids + count);
    const std::time_t now = std::time(nullptr);
    localtime_r(&now, &createdAt_);
}

PrintTableForm::~PrintTableForm() {
    if (GetSafeHwnd()) DestroyWindow();
}

bool PrintTableForm::CreateForm(CWnd* owner) {
    rows_.CollectMembers(OpenDatabase());
    LPCWSTR windowClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW),
                                              reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX | WS_CLIPCHILDREN;
    if (!CreateEx(0, windowClass, L"钢筋料表", style, 40, 40, 960, 640, owner ? owner->GetSafeHwnd() : nullptr,
                  nullptr))
        return false;
    const HWND self = GetSafeHwnd();
    struct Item {
        const wchar_t* cls;
        const wchar_t* text;
        DWORD style;
        int id, width;
    } items[6] = {
        {L"COMBOBOX", L"", CBS_DROPDOWNLIST | WS_VSCROLL, kOutputBox, 200},
        {L"STATIC", L"份数", 0, 0, 40},
        {L"EDIT", L"1", WS_BORDER | ES_NUMBER, kCopiesBox, 50},
        {L"BUTTON", L"打印封面", BS_AUTOCHECKBOX, kCoverCheck, 90},
        {L"BUTTON", L"仅箍筋", BS_AUTOCHECKBOX, kStirrupCheck, 80},
        {L"BUTTON", L"打印", BS_PUSHBUTTON, kPrintButton, 70},
    };
    int x = 4;
    for (int i = 0; i < 6; ++i) {
        controls_[i] = ::CreateWindowExW(0, items[i].cls, items[i].text, WS_CHILD | WS_VISIBLE | items[i].style, x, 4,
                                         items[i].width, i == 0 ? 200 : kBarHeight - 8, self,
                                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(items[i].id)), nullptr,
                                         nullptr);
        x += items[i].width + 8;
    }
    for (const wchar_t* output : {platform::print::kPdfPrinterName, kOutputToPipe, kOutputToFile})
        ::SendMessageW(controls_[0], CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(output));
    ::SendMessageW(controls_[0], CB_SETCURSEL, 0, 0);
    if (sys::DocumentA* document = OpenDocument()) partitions_ = document->GetPartitions(document->CurrentFloorId());
    const std::vector<std::wstring> choices = PartitionChoiceTexts(partitions_);
    if (!choices.empty()) {
        ::CreateWindowExW(0, L"STATIC", L"分区", WS_CHILD | WS_VISIBLE, x, 4, 40, kBarHeight - 8, self, nullptr,
                          nullptr, nullptr);
        partitionBox_ = ::CreateWindowExW(0, L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | WS_VSCROLL,
                                          x + 44, 4, 100, 200, self,
                                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(kPartitionBox)), nullptr,
                                          nullptr);
        for (const std::wstring& text : choices)
            ::SendMessageW(partitionBox_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        ::SendMessageW(partitionBox_, CB_SETCURSEL, 0, 0);
    }
    grid_.CreateWindowIn(self);
    table_.symbolFont = grid_.AddFont(L"DODI", 12.0f, 0);
    table_.textFont = grid_.AddFont(L"宋体", 12.0f, 0);
    table_.boldFont = grid_.AddFont(L"宋体", 14.0f, 1);
    grid_.SetDocument(&table_);
    RECT client{};
    ::GetClientRect(self, &client);
    Layout(client.right, client.bottom);
    return true;
}

void PrintTableForm::Layout(int width, int height) {
    if (grid_.Hwnd())
        ::SetWindowPos(grid_.Hwnd(), nullptr, 0, kBarHeight, width, std::max(0, height - kBarHeight), SWP_NOZORDER);
}

std::wstring PrintTableForm::ControlText(int id) const {
    wchar_t text[256] = {};
    ::GetDlgItemTextW(GetSafeHwnd(), id, text, 256);
    return text;
}

void PrintTableForm::Rebuild() {
    grid_.SetDocument(nullptr);
    rows_.stirrupOnly = ::IsDlgButtonChecked(GetSafeHwnd(), kStirrupCheck) == BST_CHECKED;
    try {
        rows_.CollectMembers(OpenDatabase());
    } catch (const char*) {
        rows_.rows.clear();
    }
    grid_.SetDocument(&table_);
}

void PrintTableForm::OnPartitionChange() {
    if (!partitionBox_ || !partitions_) return;
    const LRESULT a = ::SendMessageW(partitionBox_, CB_GETCURSEL, 0, 0);
    const int chosen = a > 0 && a <= static_cast<LRESULT>(partitions_->Paths().size()) ? static_cast<int>(a) : 0;
    partitions_->SetSelected(chosen);
    rows_.partition = chosen != 0 ? partitions_ : nullptr;
    Rebuild();
}

std::vector<std::wstring> PartitionChoiceTexts(const sys::PartitionTask* partitions) {
    std::vector<std::wstring> texts;
    if (!partitions || partitions->Paths().empty()) return texts;
    texts.push_back(L"不分区");
    int number = 0;
    for (const sys::PartitionTaskPath& path : partitions->Paths()) {
        ++number;
        texts.push_back(path.name.empty() ? L"分区" + std::to_wstring(number) : path.name);
    }
    return texts;
}

void PrintTableForm::OnPrint() {
    RebarListOutputJob job;
    job.source.rows = &rows_.rows;
    job.source.partition = rows_.partition;
    job.source.title = L"钢筋料表";
    job.source.createdAt = createdAt_;
    job.outputText = ControlText(kOutputBox);
    job.copiesText = ControlText(kCopiesBox);
    job.printCover = ::IsDlgButtonChecked(GetSafeHwnd(), kCoverCheck) == BST_CHECKED;
    FormUi ui(GetSafeHwnd());
    RunRebarListOutput(job, ui);
}

BOOL PrintTableForm::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && id == kPrintButton) {
        OnPrint();
        return TRUE;
    }
    if (HIWORD(wParam) == CBN_SELCHANGE && id == kPartitionBox) {
        OnPartitionChange();
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && id == kStirrupCheck) {
        Rebuild();
        return TRUE;
    }
    return CWnd::OnCommand(wParam, lParam);
}

LRESULT PrintTableForm::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SIZE) Layout(LOWORD(lParam), HIWORD(lParam));
    if (message == WM_DESTROY) grid_.SetDocument(nullptr);
    return CWnd::WindowProc(message, wParam, lParam);
}

namespace {
// One form at a time; a new pick replaces the form of the last one.
std::unique_ptr<PrintTableForm>& TheForm() {
    static std::unique_ptr<PrintTableForm> form;
    return form;
}
} // namespace

PrintTableForm* ShownRebarPrintForm() { return TheForm().get(); }

void CloseRebarPrintForm() { TheForm().reset(); }

bool ShowRebarPrintForm(const std::uint64_t* handles, int count, CWnd* view) {
    std::unique_ptr<PrintTableForm>& form = TheForm();
    form.reset();
    try {
        auto made = std::make_unique<PrintTableForm>(handles, count);
        if (!made->CreateForm(view)) return false;
        made->ShowWindow(SW_SHOWNORMAL);
        form = std::move(made);
        return true;
    } catch (const char*) {
        return false;
    }
}

} // namespace host::print
