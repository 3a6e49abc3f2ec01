/*
 * Shows a print window with a tool bar and a live preview, and sends one range of the current
 * floor to a printer or into a DWG or DXF file. The tool bar boxes hold the print settings: the
 * preview and the print run read them back from there, so the bar must be filled before the
 * preview is fitted. Printing cuts the range into tiles, one page each, and draws each tile in
 * blocks. Export replays the floor's entities into a record sink and writes that sink to a file.
 * The main window is disabled while the form is open and enabled again when it is destroyed.
 */
#include "host/print/drawing_print_form.h"

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <optional>

#include "host/print/components_form.h"
#include "host/print/open_document.h"
#include "host/print/print_form_place.h"
#include "host/print/printer_list.h"
#include "host/print/toolbar_label.h"
#include "host/project/dwg_helper.h"
#include "host/project/dxf_offer.h"
#include "platform/afx/tool_bar_combo_box_button.h"
#include "platform/afx/tool_bar_edit_box_button.h"
#include "platform/afx/win_app.h"
#include "platform/dialogs/common_dialogs.h"
#include "platform/dialogs/devmode.h"
#include "platform/shell/shell_execute.h"
#include "platform/user/hook.h"
#include "platform/windows.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/export/cad_layer_key.h"

namespace host::print {
namespace {

constexpr COLORREF kOutside = 0xC0C0C0;

// Right and bottom are exclusive, as FillRect has them. An empty or inverted box is skipped, and
// Preview::Paint relies on this: with the page zoomed so that its top is at -40, the strip above
// it runs from 0 to -40 and paints nothing.
void FillBox(HDC dc, int left, int top, int right, int bottom, COLORREF colour) {
    if (right <= left || bottom <= top) return;
    RECT box{left, top, right, bottom};
    HBRUSH brush = ::CreateSolidBrush(colour);
    ::FillRect(dc, &box, brush);
    ::DeleteObject(brush);
}

constexpr const wchar_t* kDwgCaption = L"DWG文件";

// A hook procedure gets no user pointer, so the handle has to be a global. It is set only around
// the success message in ExportDwg and is null otherwise.
HHOOK g_renameHook = nullptr;

bool OnNetworkStore(const std::wstring& folder) {
    // The size test comes first so that the three characters may be indexed. Case is ignored:
    // "ip:" matches as well as "IP:".
    return folder.size() >= 3 && std::towupper(folder[0]) == L'I' && std::towupper(folder[1]) == L'P' &&
           folder[2] == L':';
}

// The project's folder for exported plans: "<project>\料表", made when missing; none for a
// project on the network store.
std::wstring ExportFolder(sys::DocumentA& document) {
    wchar_t project[256]{};
    document.Query(6, project);
    // Keeps the text terminated even if the query filled the whole buffer.
    project[255] = L'\0';
    const std::wstring folder = project;
    if (folder.empty() || OnNetworkStore(folder)) return {};
    std::wstring path = folder;
    // Both "D:\job" and "D:\job\" give "D:\job\料表".
    if (path.back() != L'\\' && path.back() != L'/') path += L'\\';
    path += L"料表";
    if (::GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) ::CreateDirectoryW(path.c_str(), nullptr);
    return path;
}

// A file that exists and that no one else may be reading or writing: opened for reading
// without sharing.
bool HeldByAnotherProgram(const std::wstring& path) {
    // A name not yet on disk is free to be written, so it must not reach the open below, whose
    // failure counts as held.
    if (::GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) return false;
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // Every failure to open counts as held, a refused access right included, not just a sharing
    // conflict.
    if (file == INVALID_HANDLE_VALUE) return true;
    ::CloseHandle(file);
    return false;
}

// The floor's plan into the sink: the entities in list order, then the partition outlines.
// Unlike the printed page, entities on layers 20 and above follow the layer filter too.
void DrawFloorIntoSink(sys::InDatabase& db, sys::CadContext& sink, void* options) {
    auto* floor = dynamic_cast<sys::InBlockTable*>(db.GetObject(db.CurrentFloorId()));
    if (!floor) return;
    // Layer 0 is a wildcard on both sides: with current layer 0 nothing is filtered, and an entity
    // on layer 0 is drawn whatever the current layer. With current layer 3, entities on 0 and 3
    // are drawn and one on 5 is skipped.
    const std::int64_t layer = db.CurrentLayer();
    for (const sys::EntityTable& entry : floor->Entries()) {
        if (entry.flags & sys::kEntryHidden) continue;
        sys::HandledObject* object = db.Lookup(entry.handle);
        // The entry list can name an object that is gone, erased or not an entity; all three end
        // as null here and are skipped.
        auto* entity = object && !object->IsErased() ? dynamic_cast<sys::Entity*>(object) : nullptr;
        if (!entity) continue;
        if (layer != 0 && entity->Layer() != 0 && entity->Layer() != layer) continue;
        const sys::Color colour = entity->GetColor();
        if (colour.IsRgb())
            sink.SetColor(colour.Red(), colour.Green(), colour.Blue());
        else
            sink.SetColor(0, 0, 0);
        // A layer one entity chose is not the next one's.
        sink.SetTextKey(0);
        entity->DrawInPenColor(&sink, options);
    }
    // The partition outlines come from the floor itself, so neither the hidden flag nor the layer
    // filter above applies to them. They share one layer key and one colour, set once before the
    // loop.
    const std::vector<sys::PartitionTaskPath>& paths = floor->Partitions().Paths();
    if (paths.empty()) return;
    static const wchar_t kPartitionLayer[] = L"Layer:分区线";
    sink.SetTextKey(sys::CadLayerKey(kPartitionLayer));
    sink.SetColor(255, 255, 0);
    for (const sys::PartitionTaskPath& path : paths)
        sink.DrawPolyline(path.points.data(), static_cast<int>(path.points.size()), 1.0, true);
}

} // namespace

// HCBT_ACTIVATE passes the window about to be activated, at which point the message box already
// has its buttons. IDOK becomes 打开文件夹 and IDCANCEL becomes 确定, so the caller must read IDOK as
// "open the folder". Any window activated on the thread while the hook is set would be relabelled,
// hence its short life. The next hook's result is returned because a nonzero value would stop the
// activation.
LRESULT CALLBACK RenameMessageBoxButtons(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
        HWND box = reinterpret_cast<HWND>(wParam);
        ::SetDlgItemTextW(box, IDOK, L"打开文件夹");
        ::SetDlgItemTextW(box, IDCANCEL, L"确定");
    }
    return ::CallNextHookEx(g_renameHook, code, wParam, lParam);
}

// ---- the preview ----

void PrintDrawingForm::Preview::Fit() {
    // The page is in millimetres, so the scale is pixels per millimetre, and the smaller ratio
    // lets both sides fit. A page of 297 by 210 in a client of 500 by 500 gets min(500/210,
    // 500/297) = 1.68, an xOffset of 0 and a yOffset of (500 - 353.5) / 2 = 73. Any pan or zoom is
    // discarded. Without a window the client stays empty and the scale becomes 0.
    RECT client{};
    if (GetSafeHwnd()) ::GetClientRect(GetSafeHwnd(), &client);
    const JoinedPage page = form_.Page();
    const float w = static_cast<float>(client.right), h = static_cast<float>(client.bottom);
    if (page.width <= 0 || page.height <= 0) return;
    const float scale = std::min(h / static_cast<float>(page.height), w / static_cast<float>(page.width));
    xScale = yScale = scale;
    xOffset = (w - static_cast<float>(page.width) * scale) / 2;
    yOffset = (h - static_cast<float>(page.height) * scale) / 2;
}

// Everything is composed in a bitmap of the client's size and copied over in one step, so the
// half-drawn stages never show. Because the bitmap covers the whole client, WM_ERASEBKGND needs to
// do no work.
void PrintDrawingForm::Preview::Paint(HDC target) {
    RECT client{};
    ::GetClientRect(GetSafeHwnd(), &client);
    const int w = client.right, h = client.bottom;
    if (w <= 0 || h <= 0) return;
    HDC memory = ::CreateCompatibleDC(target);
    HBITMAP bitmap = ::CreateCompatibleBitmap(target, w, h);
    HGDIOBJ oldBitmap = ::SelectObject(memory, bitmap);
    const JoinedPage page = form_.Page();
    const int left = static_cast<int>(xOffset), top = static_cast<int>(yOffset);
    const int right = static_cast<int>(static_cast<float>(page.width) * xScale + xOffset);
    const int bottom = static_cast<int>(static_cast<float>(page.height) * yScale + yOffset);
    // The page: the range fitted into it, in the entities' own colours.
    FillBox(memory, left, top, right, bottom, RGB(255, 255, 255));
    if (sys::DocumentA* document = OpenDocument())
        document->PrintFloor(memory, form_.range_, left, top, right - left, bottom - top, 0.0, 1.0f, 0,
                             &form_.options_);
    // The four grey strips are painted after the floor so that they cover whatever it drew beyond
    // the page. The top and bottom strips take the full width, the side strips only the height
    // between them.
    FillBox(memory, 0, 0, w, top, kOutside);
    FillBox(memory, 0, bottom, w, h, kOutside);
    FillBox(memory, 0, top, left, bottom, kOutside);
    FillBox(memory, right, top, w, bottom, kOutside);
    HPEN pen = ::CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    HGDIOBJ oldPen = ::SelectObject(memory, pen);
    // The separators reach 20 pixels past the page, so they must come after the grey strips or
    // their ends would be hidden.
    for (int mm : PreviewColumnSeparators(page)) {
        const int x = left + static_cast<int>(static_cast<float>(mm) * xScale);
        ::MoveToEx(memory, x, top - 20, nullptr);
        ::LineTo(memory, x, bottom + 20);
    }
    for (int mm : PreviewRowSeparators(page)) {
        // The use of xScale for a vertical distance holds because both scales are equal: Fit sets
        // them together and the wheel multiplies them by the same factor.
        const int y = top + static_cast<int>(static_cast<float>(mm) * xScale);
        ::MoveToEx(memory, left - 20, y, nullptr);
        ::LineTo(memory, right + 20, y);
    }
    ::SelectObject(memory, oldPen);
    ::DeleteObject(pen);
    ::BitBlt(target, 0, 0, w, h, memory, 0, 0, SRCCOPY);
    ::SelectObject(memory, oldBitmap);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
}

LRESULT PrintDrawingForm::Preview::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The cast to short keeps the sign: coordinates can be negative, for instance the wheel's
    // screen point on a monitor left of the primary one.
    const int x = static_cast<short>(LOWORD(lParam)), y = static_cast<short>(HIWORD(lParam));
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        HDC dc = ::BeginPaint(GetSafeHwnd(), &paint);
        Paint(dc);
        ::EndPaint(GetSafeHwnd(), &paint);
        return 0;
    }
    case WM_ERASEBKGND: return 1;
    case WM_MBUTTONDOWN: last = POINT{x, y}; return 0;
    case WM_MBUTTONDBLCLK:
        Fit();
        ::InvalidateRect(GetSafeHwnd(), nullptr, FALSE);
        return 0;
    case WM_MOUSEMOVE:
        // The exact comparison pans only with the middle button alone, without Ctrl, Shift or
        // another button. The last point moves only when a step is taken, so slow movements of a
        // pixel or two add up until they pass the threshold instead of being lost.
        if (wParam == MK_MBUTTON && (std::abs(x - last.x) > 3 || std::abs(y - last.y) > 3)) {
            xOffset += static_cast<float>(x - last.x);
            yOffset += static_cast<float>(y - last.y);
            last = POINT{x, y};
            ::InvalidateRect(GetSafeHwnd(), nullptr, FALSE);
        }
        return 0;
    case WM_MOUSEWHEEL: {
        POINT at{x, y}; // the wheel's point is on the screen
        ::ScreenToClient(GetSafeHwnd(), &at);
        // The two factors are inverses, so one notch in and one notch out return to the same view.
        const float factor = static_cast<short>(HIWORD(wParam)) > 0 ? 1.5f : 0.6666667f;
        xScale *= factor;
        yScale *= factor;
        // Keeps the model point under the cursor in place: the new offset is at + (offset - at) *
        // factor. With an offset of 100, the cursor at 300 and a factor of 1.5 the new offset is
        // 150 + (300 - 450) = 0, so the cursor's distance from the page edge grows from 200 to 300
        // pixels, as the picture does.
        xOffset = xOffset * factor + (static_cast<float>(at.x) - factor * static_cast<float>(at.x));
        yOffset = yOffset * factor + (static_cast<float>(at.y) - factor * static_cast<float>(at.y));
        ::InvalidateRect(GetSafeHwnd(), nullptr, FALSE);
        return 0;
    }
    default: return CWnd::WindowProc(message, wParam, lParam);
    }
}

// ---- the form ----

PrintDrawingForm::PrintDrawingForm(const sys::Bound2d& range)
    : message([this](const wchar_t* text) { ::MessageBoxW(GetSafeHwnd(), text, L"打印", MB_OK); }),
      range_(range), preview_(std::make_unique<Preview>(*this)) {}

// The window has to go while the object is still a PrintDrawingForm: WM_DESTROY then reaches this
// class's WindowProc, which enables the main window again. In the base destructor that override
// would no longer be called.
PrintDrawingForm::~PrintDrawingForm() {
    if (GetSafeHwnd()) DestroyWindow();
}

// The steps depend on each other: the tool bar supplies the page size, Layout gives the preview
// its real size in place of the initial 500 by 500, and only then can Fit compute the scale. The
// main window is disabled after both windows exist, so a failed creation leaves it usable.
bool PrintDrawingForm::Open(CWnd* view) {
    CWnd* main = AfxGetMainWnd();
    mainWindow_ = main ? main->GetSafeHwnd() : nullptr;
    const RECT place = PrintFormPlace(mainWindow_);
    LPCWSTR windowClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW),
                                              reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX | WS_CLIPCHILDREN;
    if (!CreateEx(WS_EX_CONTROLPARENT | WS_EX_WINDOWEDGE | WS_EX_DLGMODALFRAME, windowClass, L"打印", style, place.left,
                  place.top, place.right - place.left, place.bottom - place.top,
                  view ? view->GetSafeHwnd() : mainWindow_, nullptr))
        return false;
    FillToolBar();
    // CS_DBLCLKS is what makes Windows send WM_MBUTTONDBLCLK, which refits the page. No background
    // brush is needed since Paint fills the whole client.
    LPCWSTR previewClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW), nullptr);
    if (!preview_->CreateEx(0, previewClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, 500, 500, GetSafeHwnd(), nullptr))
        return false;
    RECT client{};
    ::GetClientRect(GetSafeHwnd(), &client);
    Layout(client.right, client.bottom);
    if (mainWindow_ && mainWindow_ != GetSafeHwnd()) ::EnableWindow(mainWindow_, FALSE);
    preview_->Fit();
    if (HINSTANCE instance = AfxGetResourceHandle())
        if (HICON icon = ::LoadIconW(instance, MAKEINTRESOURCEW(128)))
            ::SendMessageW(GetSafeHwnd(), WM_SETICON, 0, reinterpret_cast<LPARAM>(icon));
    ShowWindow(SW_SHOWNORMAL);
    return true;
}

void PrintDrawingForm::FillToolBar() {
    toolBar_.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY,
                      RECT{0, 0, 0, 0}, 325);
    // Loading the resource brings in the button images; its own buttons are removed below and the
    // bar is built by hand. If loading fails, the print button falls back to text.
    const bool pictures = toolBar_.LoadToolBar(325) != FALSE;
    toolBar_.SetOwner(this);
    // Sends the commands to the owner, this form, rather than through the application's main
    // frame, which is disabled while the form is open.
    toolBar_.SetRouteCommandsViaFrame(FALSE);
    toolBar_.RemoveAllButtons();
    HDC screen = ::GetDC(nullptr);
    const int dpi = screen ? ::GetDeviceCaps(screen, LOGPIXELSX) : 96;
    if (screen) ::ReleaseDC(nullptr, screen);
    CWinApp* app = AfxGetApp();
    // One integer holds four box indices, a byte each: printer lowest, then paper, orientation and
    // joining. For example 0x02010003 selects printer 3, paper 0, orientation 1 and joining 2. It
    // is handled as unsigned so that the top byte shifts down without sign extension. OnPrint
    // packs the same layout, and the two must change together.
    const auto stored = static_cast<std::uint32_t>(app ? app->GetProfileInt(L"Voice", L"PrintA", 0) : 0);
    auto textButton = [this](UINT id, const wchar_t* text) {
        const int index = toolBar_.InsertButton(CMFCToolBarButton(id, -1, text));
        if (index >= 0) toolBar_.SetToolBarBtnText(static_cast<UINT>(index), text, TRUE, FALSE);
    };
    auto box = [&](const wchar_t* label, UINT id, int width, std::initializer_list<const wchar_t*> entries,
                   int selected) {
        toolBar_.InsertSeparator();
        toolBar_.InsertButton(ToolBar_Label(label));
        CMFCToolBarComboBoxButton combo(id, -1, CBS_DROPDOWNLIST, MulDiv(width, dpi, 96));
        for (const wchar_t* entry : entries) combo.AddItem(entry);
        combo.SelectItem(selected, FALSE);
        toolBar_.InsertButton(combo);
    };

    textButton(kMembersButton, L"构件");
    toolBar_.InsertSeparator();
    toolBar_.InsertButton(ToolBar_Label(L"打印机"));
    // Widths are given for 96 dpi and scaled to the screen: 200 becomes 300 at 144 dpi.
    CMFCToolBarComboBoxButton printers(kOutputBox, -1, CBS_DROPDOWNLIST, MulDiv(200, dpi, 96));
    const std::optional<std::vector<std::wstring>> names = PrinterNamesSource()();
    if (names)
        for (const std::wstring& name : *names) printers.AddItem(name.c_str());
    // The file entry comes after the printers, so its index shifts when printers are added or
    // removed. OnPrint therefore recognises it by its text, not by its index.
    printers.AddItem(kToDwg);
    // A stored index beyond the printers now there leaves the box without a selection.
    printers.SelectItem(static_cast<int>(stored & 0xFF), FALSE);
    toolBar_.InsertButton(printers);
    box(L"纸张大小", kPaperBox, 100, {L"A4(210x297)", L"A3(297x420)"}, static_cast<int>(stored >> 8 & 0xFF));
    box(L"纸张方向", kOrientationBox, 67, {L"横向", L"纵向"}, static_cast<int>(stored >> 16 & 0xFF));
    box(L"拼接张数", kJoiningBox, 87, {L"1张", L"2张横拼", L"2张竖拼", L"3张横拼", L"3张竖拼", L"4张"},
        static_cast<int>(stored >> 24 & 0xFF));
    box(L"颜色", kColourBox, 67, {L"黑白", L"彩色"}, 0);
    toolBar_.InsertSeparator();
    toolBar_.InsertButton(ToolBar_Label(L"份数"));
    CMFCToolBarEditBoxButton copies(kCopiesBox, -1, ES_AUTOHSCROLL, MulDiv(34, dpi, 96));
    copies.SetContents(L"1");
    toolBar_.InsertButton(copies);
    toolBar_.InsertSeparator();
    if (pictures)
        toolBar_.InsertButton(CMFCToolBarButton(kPrintButton, 1, L"打印"));
    else
        textButton(kPrintButton, L"打印");
    toolBar_.AdjustLayout();
    options_ = kDefaultOptions;
    // Reported once the bar is complete. The output box still offers the DWG entry, so export
    // works without a printer list.
    if (!names) message(kNoPrinterList);
}

// WM_SIZE can arrive before the tool bar or the preview has a window, so each is checked. The
// preview gets what the bar leaves, never a negative height.
void PrintDrawingForm::Layout(int width, int height) {
    int barHeight = 0;
    if (toolBar_.GetSafeHwnd()) {
        barHeight = toolBar_.CalcFixedLayout(FALSE, TRUE).cy;
        ::SetWindowPos(toolBar_.GetSafeHwnd(), nullptr, 0, 0, width, barHeight, SWP_NOZORDER);
    }
    if (preview_->GetSafeHwnd())
        ::SetWindowPos(preview_->GetSafeHwnd(), nullptr, 0, barHeight, width, std::max(0, height - barHeight),
                       SWP_NOZORDER);
}

// Gives -1 both for a box that is not on the bar and for one without a selection. Callers that
// need a usable index clamp it to 0, the first entry.
int PrintDrawingForm::Selection(int boxId) const {
    const int index = toolBar_.CommandToIndex(static_cast<UINT>(boxId));
    auto* combo = dynamic_cast<CMFCToolBarComboBoxButton*>(index >= 0 ? toolBar_.GetButton(index) : nullptr);
    return combo ? combo->GetCurSel() : -1;
}

std::wstring PrintDrawingForm::BoxText(int boxId) const {
    const int index = toolBar_.CommandToIndex(static_cast<UINT>(boxId));
    CMFCToolBarButton* item = index >= 0 ? toolBar_.GetButton(index) : nullptr;
    // Index -1 asks the combo for its current item, which is null when nothing is selected; that
    // becomes an empty string.
    if (auto* combo = dynamic_cast<CMFCToolBarComboBoxButton*>(item)) return combo->GetItem(-1) ? combo->GetItem(-1) : L"";
    if (auto* edit = dynamic_cast<CMFCToolBarEditBoxButton*>(item)) return edit->GetContents();
    return {};
}

void PrintDrawingForm::Select(int boxId, int entry) {
    const int index = toolBar_.CommandToIndex(static_cast<UINT>(boxId));
    if (auto* combo = dynamic_cast<CMFCToolBarComboBoxButton*>(index >= 0 ? toolBar_.GetButton(index) : nullptr))
        combo->SelectItem(entry, FALSE);
    // SelectItem is told not to notify, so OnCommand does not run; the refit it would do for the
    // three boxes that shape the page is repeated here.
    if (boxId == kPaperBox || boxId == kOrientationBox || boxId == kJoiningBox) {
        preview_->Fit();
        if (preview_->GetSafeHwnd()) ::InvalidateRect(preview_->GetSafeHwnd(), nullptr, FALSE);
    }
}

void PrintDrawingForm::SetCopiesText(const wchar_t* text) {
    const int index = toolBar_.CommandToIndex(kCopiesBox);
    if (auto* edit = dynamic_cast<CMFCToolBarEditBoxButton*>(index >= 0 ? toolBar_.GetButton(index) : nullptr))
        edit->SetContents(text);
}

JoinedPage PrintDrawingForm::Page() const {
    return PageSizeMm(std::max(0, Selection(kPaperBox)), std::max(0, Selection(kOrientationBox)),
                      std::max(0, Selection(kJoiningBox)));
}

void PrintDrawingForm::OpenMemberOptions() {
    const int index = toolBar_.CommandToIndex(kMembersButton);
    if (index < 0) return;
    RECT button{};
    toolBar_.GetItemRect(index, &button);
    POINT corner{button.left, button.bottom};
    ::ClientToScreen(toolBar_.GetSafeHwnd(), &corner);
    // The drop-down opens under the button, six button widths wide and 400 pixels high; a button
    // 40 pixels wide gives 240. The choices made there come back through the kChanged message in
    // WindowProc.
    const RECT place{corner.x, corner.y, corner.x + 6 * (button.right - button.left), corner.y + 400};
    auto drop = std::make_unique<ComponentsForm>();
    // Ownership passes to the window only when it was shown; otherwise the unique_ptr deletes it
    // here.
    if (drop->ShowPrintOptions(this, options_, place)) drop.release(); // it deletes itself when it closes
}

void PrintDrawingForm::OnPrint() {
    printedPages = 0;
    const int printer = Selection(kOutputBox), paper = std::max(0, Selection(kPaperBox));
    const int orientation = std::max(0, Selection(kOrientationBox)), joining = std::max(0, Selection(kJoiningBox));
    // The choices are stored before anything can be refused, so an export or a rejected copy count
    // is remembered too. A missing printer selection, -1, is stored as 0xFF.
    if (CWinApp* app = AfxGetApp()) {
        const auto byte = [](int v) { return static_cast<std::uint32_t>(v) & 0xFF; };
        app->WriteProfileInt(L"Voice", L"PrintA",
                             static_cast<int>(byte(printer) | byte(paper) << 8 | byte(orientation) << 16 |
                                              byte(joining) << 24));
    }
    const std::wstring printerName = BoxText(kOutputBox);
    if (printerName == kToDwg) {
        ExportDwg();
        return;
    }
    // A refused 份数 prints nothing: the box keeps what was typed for the user to mend.
    const JobCopies typedCopies = DrawingJobCopies(BoxText(kCopiesBox).c_str());
    if (*typedCopies.refusal) {
        message(typedCopies.refusal);
        return;
    }
    const int copies = typedCopies.copies;
    const bool colour = Selection(kColourBox) == 1;
    // The orientation box lists 横向 first, so index 0 asks for 2 (DMORIENT_LANDSCAPE) and index 1
    // for 1 (DMORIENT_PORTRAIT). Colour likewise uses 2 for colour and 1 for monochrome.
    HDC dc = CreatePrinterDC(printerName, paper == 1 ? DMPAPER_A3 : DMPAPER_A4, copies, colour ? 2 : 1,
                             orientation == 0 ? 2 : 1, false);
    if (!dc) return;
    double scale = 0;
    // Besides the tiles this yields the scale, in printer pixels per model unit, which all tiles
    // share so that joined sheets match in size.
    const std::vector<PrintTile> tiles =
        BuildPrintTiles(::GetDeviceCaps(dc, HORZRES), ::GetDeviceCaps(dc, VERTRES), ::GetDeviceCaps(dc, LOGPIXELSX),
                        joining, range_.min.x, range_.min.y, range_.max.x, range_.max.y, &scale);
    DOCINFOW info{};
    info.cbSize = sizeof info;
    info.lpszDocName = L"我的图纸";
    info.lpszOutput = outputFile.empty() ? nullptr : outputFile.c_str();
    if (::StartDocW(dc, &info) > 0) {
        for (const PrintTile& tile : tiles) {
            // A page that cannot be started ends the run, but the document is still closed below,
            // and printedPages counts only the pages that were finished.
            if (::StartPage(dc) <= 0) break;
            PrintTileOfRange(dc, tile, scale, colour);
            ::EndPage(dc);
            ++printedPages;
        }
        ::EndDoc(dc);
    }
    ::DeleteDC(dc);
}

void PrintDrawingForm::PrintTileOfRange(HDC printer, const PrintTile& tile, double scale, bool colour) {
    if (tile.width <= 0 || tile.height <= 0) return;
    sys::DocumentA* document = OpenDocument();
    // Black and white forces every entity black; colour keeps theirs.
    const std::uint32_t forced = colour ? 0u : 0xFF000000u;
    // The document draws through an offscreen GL buffer, whose side is limited (4096 pixels
    // on Mesa's software driver) while a page at 600 dpi is 7016 pixels wide: the tile is
    // drawn block by block, each block's part of the model at the same scale, so that the
    // blocks join into the one picture of the tile's part, centred on the tile.
    constexpr int kBlock = 2048;
    const double cx = (tile.x0 + tile.x1) / 2, cy = (tile.y0 + tile.y1) / 2;
    for (int by = 0; by < tile.height; by += kBlock) {
        for (int bx = 0; bx < tile.width; bx += kBlock) {
            // The last block of a row or column is cut to what remains: a tile 7016 pixels wide
            // has blocks at 0, 2048, 4096 and 6144, the last 872 wide.
            const int bw = std::min(kBlock, tile.width - bx), bh = std::min(kBlock, tile.height - by);
            HDC buffer = ::CreateCompatibleDC(printer);
            HBITMAP bitmap = buffer ? ::CreateCompatibleBitmap(printer, bw, bh) : nullptr;
            // The bitmap is null also when the buffer itself could not be made, so one test covers
            // both failures.
            if (!bitmap) {
                if (buffer) ::DeleteDC(buffer);
                return;
            }
            HGDIOBJ old = ::SelectObject(buffer, bitmap);
            FillBox(buffer, 0, 0, bw, bh, RGB(255, 255, 255));
            // Without a document, or with a scale of 0 that the divisions below could not take,
            // the block stays white.
            if (document && scale > 0) {
                // The block's centre in the model: pixels run right and down, the model's y up.
                const double mx = cx + (bx + bw / 2.0 - tile.width / 2.0) / scale;
                const double my = cy - (by + bh / 2.0 - tile.height / 2.0) / scale;
                // Neighbouring blocks meet exactly. With a tile 4096 pixels wide, a scale of 10
                // and a centre of 100, the first block is centred on -2.4 with a half width of
                // 102.4 and ends at 100; the second is centred on 202.4 and begins at 100.
                const double hw = bw / 2.0 / scale, hh = bh / 2.0 / scale;
                document->PrintFloor(buffer, sys::Bound2d(sys::Point2d(mx - hw, my - hh), sys::Point2d(mx + hw, my + hh)),
                                     0, 0, bw, bh, 1.0 / scale, 2.0f, forced, &options_);
            }
            ::BitBlt(printer, tile.x + bx, tile.y + by, bw, bh, buffer, 0, 0, SRCCOPY);
            ::SelectObject(buffer, old);
            ::DeleteObject(bitmap);
            ::DeleteDC(buffer);
        }
    }
}

void PrintDrawingForm::ExportDwg() {
    sys::DocumentA* document = OpenDocument();
    sys::InDatabase* db = document ? document->GetInDatabase() : nullptr;
    if (!db) return;
    const std::wstring folder = ExportFolder(*document);
    std::wstring proposed = db->CurrentBuilding().Name() ? db->CurrentBuilding().Name() : L"";
    if (auto* floor = dynamic_cast<sys::InBlockTable*>(db->GetObject(db->CurrentFloorId()))) proposed += floor->Name();
    std::vector<wchar_t> file(MAX_PATH, L'\0');
    // At most one character less than the buffer is copied into zeroed memory, so a long name is
    // cut and stays terminated.
    proposed.copy(file.data(), std::min(proposed.size(), file.size() - 1));
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = GetSafeHwnd();
    dialog.lpstrFilter = L"DWG文件 (*.dwg)\0*.dwg\0DXF文件 (*.dxf)\0*.dxf\0\0";
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    dialog.lpstrDefExt = L"dwg";
    dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    dialog.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    if (!::GetSaveFileNameW(&dialog)) return;
    std::wstring path = file.data();
    // The length test keeps size() - 4 from wrapping round on a short name.
    const auto endsWith = [&](const wchar_t* end) { return path.size() >= 4 && path.compare(path.size() - 4, 4, end) == 0; };
    // The type chosen in the dialog gives a name without one its extension.
    if (!endsWith(L".dwg") && !endsWith(L".dxf")) path += dialog.nFilterIndex == 2 ? L".dxf" : L".dwg";
    if (HeldByAnotherProgram(path)) {
        ::MessageBoxW(GetSafeHwnd(), L"文件被其它程序占用！", kDwgCaption, MB_OK | MB_ICONERROR);
        return;
    }
    // The drawing is recorded once and can be written more than once: the same sink serves the DWG
    // attempt and the DXF offer that may follow it.
    sys::CadContext sink;
    DrawFloorIntoSink(*db, sink, &options_);
    const auto write = [&](const wchar_t* target) {
        return writeDwg ? writeDwg(sink, target) : WriteCadRecordsAsDwg(sink, target);
    };
    ClearDwgWriteRefusal();
    bool written = write(path.c_str());
    if (!written) {
        // The library writes DXF alone: the user is offered the DXF file instead.
        std::wstring dxf;
        // Declining ends the export without a failure message, since the user chose it. A written
        // DXF replaces the path, so the folder opened later is the one that holds it. The other
        // two outcomes fall through to the failure message.
        switch (OfferDxfInstead(GetSafeHwnd(), path, kDwgCaption, write, &dxf)) {
        case DxfOffer::kDeclined: return;
        case DxfOffer::kWritten:
            written = true;
            path = dxf;
            break;
        case DxfOffer::kNotOffered:
        case DxfOffer::kFailed: break;
        }
    }
    if (!written) {
        // Without the DWG library (or a network copy the store did not take) no file exists:
        // saying so rather than "输出成功！".
        ::MessageBoxW(GetSafeHwnd(), L"输出失败，未能写入DWG文件！", kDwgCaption, MB_OK | MB_ICONERROR);
        return;
    }
    // Limited to this thread and removed as soon as the box closes, so other message boxes keep
    // their own captions.
    g_renameHook = ::SetWindowsHookExW(WH_CBT, &RenameMessageBoxButtons, nullptr, ::GetCurrentThreadId());
    const int answer =
        ::MessageBoxW(GetSafeHwnd(), L"输出成功！", kDwgCaption, MB_OKCANCEL | MB_DEFBUTTON2 | MB_ICONINFORMATION);
    if (g_renameHook) ::UnhookWindowsHookEx(g_renameHook);
    g_renameHook = nullptr;
    // IDOK is the button relabelled 打开文件夹. The second button is the default, so pressing Enter
    // just closes the message.
    if (answer != IDOK) return;
    const std::size_t cut = path.find_last_of(L"\\/");
    if (cut == std::wstring::npos) return;
    const std::wstring where = path.substr(0, cut);
    if (openFolder)
        openFolder(where);
    else
        ::ShellExecuteW(GetSafeHwnd(), L"open", where.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

BOOL PrintDrawingForm::OnCommand(WPARAM wParam, LPARAM lParam) {
    // A nonzero high word or lParam marks a notification from a control or an accelerator; only
    // plain commands are handled here.
    if (HIWORD(wParam) != 0 || lParam != 0) return CWnd::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case kMembersButton: OpenMemberOptions(); return TRUE;
    case kPrintButton: OnPrint(); return TRUE;
    case kPaperBox:
    case kOrientationBox:
    case kJoiningBox:
        preview_->Fit();
        ::InvalidateRect(preview_->GetSafeHwnd(), nullptr, FALSE);
        return TRUE;
    default: return CWnd::OnCommand(wParam, lParam);
    }
}

LRESULT PrintDrawingForm::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_SIZE) Layout(LOWORD(lParam), HIWORD(lParam));
    if (msg == ComponentsForm::kChanged && wParam == 1 && lParam) {
        // The options are copied while the message is being handled, so the sender's value need
        // not outlive the call.
        options_ = *reinterpret_cast<const std::uint64_t*>(lParam);
        if (preview_->GetSafeHwnd()) ::InvalidateRect(preview_->GetSafeHwnd(), nullptr, TRUE);
        return 0;
    }
    // The main window is enabled while this one still exists; otherwise Windows would find it
    // disabled and could activate another program's window instead.
    if (msg == WM_DESTROY && mainWindow_ && ::IsWindow(mainWindow_)) {
        ::EnableWindow(mainWindow_, TRUE);
        ::SetActiveWindow(mainWindow_);
    }
    return CWnd::WindowProc(msg, wParam, lParam);
}

namespace {
// Holds at most one form and is created on first use.
std::unique_ptr<PrintDrawingForm>& TheDrawingForm() {
    static std::unique_ptr<PrintDrawingForm> form;
    return form;
}
} // namespace

bool ShowDrawingPrintForm(const sys::Bound2d& range, CWnd* view) {
    std::unique_ptr<PrintDrawingForm>& form = TheDrawingForm();
    // The old form must go before the new one opens: its destruction enables the main window,
    // which would undo the disabling done by the new form's Open. If Open then fails, no form is
    // left.
    form.reset();
    auto made = std::make_unique<PrintDrawingForm>(range);
    if (!made->Open(view)) return false;
    form = std::move(made);
    return true;
}

PrintDrawingForm* ShownDrawingPrintForm() { return TheDrawingForm().get(); }

void CloseDrawingPrintForm() { TheDrawingForm().reset(); }

} // namespace host::print
