/*
 * Lets the user compose a project's cover page: a dialog with a tool bar and a canvas that edits a
 * list of shapes. The dialog owns the shapes and serves as the canvas's document, so the canvas
 * holds plain pointers into the list and must drop them before a shape goes. Tool bar and menu
 * commands meet in OnCommand, which either changes the selected shape or hands the canvas the
 * placing motion. That motion turns clicks or a drag into new shapes through AddShape. The list is
 * loaded from the project folder at the start and written back on request or at closing.
 */
#include "host/print/cover_design.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <string>

#include "host/print/cover_file.h"
#include "host/print/cover_picture.h"
#include "host/print/open_document.h"
#include "platform/gdiplus/image.h"
#include "platform/afx/win_app.h"
#include "platform/dialogs/common_dialogs.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/ui/shape/shape_monitor.h"

namespace host::print {
namespace {

// Page units, not pixels. The ratio 594 / 420 is about 1.414, which PlaceAndSize follows roughly
// for the window.
constexpr float kPageWidth = 420.0f;
constexpr float kPageHeight = 594.0f;
constexpr float kMarkLength = 12.0f;
constexpr std::uint32_t kMarkColour = 0xFFAAAAFFu;
constexpr WPARAM kSmallIcon = 0; // WM_SETICON's small icon

} // namespace

// ---- the dialog ----

CoverDesign::CoverDesign(CWnd* owner) : CDialogEx(kDialogId, owner) {}

CoverDesign::~CoverDesign() {
    // The canvas must let go of the list before the shapes go.
    if (canvas.Hwnd()) canvas.ReleaseDocument();
    if (GetSafeHwnd()) DestroyWindow();
}

// Null for an index outside the list, negative ones included.
ui::ShapeControl::Shape* CoverDesign::GetAt(int index) {
    return index >= 0 && index < Count() ? shapes[static_cast<std::size_t>(index)].get() : nullptr;
}

// Takes ownership of the raw pointer whatever its type: a shape that is not a CoverShape is
// deleted on return instead of being added.
void CoverDesign::Add(ui::ShapeControl::Shape* shape) {
    std::unique_ptr<ui::ShapeControl::Shape> owned(shape);
    if (auto* cover = dynamic_cast<CoverShape*>(owned.get())) {
        // Released before the pointer is wrapped again, so that two owners do not exist at once.
        owned.release();
        AddShape(std::unique_ptr<CoverShape>(cover));
    }
}

void CoverDesign::AddShape(std::unique_ptr<CoverShape> shape) {
    if (!shape) return;
    shapes.push_back(std::move(shape));
    // Marks every addition as a change, which is why OnInitDialog resets the flag after loading.
    coverModified = true;
}

void CoverDesign::DrawPage(ui::ShapeControl::Monitor* monitor) {
    monitor->FillRect(0, 0, kPageWidth, kPageHeight, 0xFFFFFFFFu);
    // The margins are stored in the order left, right, top, bottom.
    const float left = margins[0], right = kPageWidth - margins[1];
    const float top = margins[2], bottom = kPageHeight - margins[3];
    // Draws two strokes outward from a corner of the printable area, one along each axis; the
    // signs of dx and dy choose the direction. At the top left both are negative, so the strokes
    // run left and up into the margin.
    auto mark = [monitor](float x, float y, float dx, float dy) {
        const ui::PointF corner{x, y}, across{x + dx, y}, along{x, y + dy};
        monitor->DrawLine(&corner, &across, kMarkColour, -1.0f);
        monitor->DrawLine(&corner, &along, kMarkColour, -1.0f);
    };
    mark(left, top, -kMarkLength, -kMarkLength);
    mark(right, top, kMarkLength, -kMarkLength);
    mark(right, bottom, kMarkLength, kMarkLength);
    mark(left, bottom, -kMarkLength, kMarkLength);
}

// The first selected shape, or null when nothing is selected or it is not a cover shape. Commands
// therefore act on one shape even if several are selected.
CoverShape* CoverDesign::Selected() {
    ui::ShapeControl::ShapeList* selection = canvas.GetSelection();
    if (!selection || selection->Count() < 1) return nullptr;
    return dynamic_cast<CoverShape*>(selection->GetAt(0));
}

void CoverDesign::Repaint() {
    if (canvas.Hwnd()) ::InvalidateRect(canvas.Hwnd(), nullptr, FALSE);
}

BOOL CoverDesign::OnInitDialog() {
    CDialogEx::OnInitDialog();
    FillToolBar();
    canvas.CreateWindowIn(GetSafeHwnd());
    // Needs the canvas window made just above; from here on the canvas reads the shapes through
    // this dialog.
    canvas.SetDocument(this, &editMotion, 0xF0F0F0, 0);
    const HICON icon = ::LoadIconW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(128));
    if (icon) SendMessage(WM_SETICON, kSmallIcon, reinterpret_cast<LPARAM>(icon));
    PlaceAndSize();
    SetWindowText(L"封面");
    // Without an open document the folder keeps its former value.
    if (sys::DocumentA* document = OpenDocument()) projectFolder_ = document->ProjectFolder();
    LoadCoverFile(projectFolder_, shapes);
    // Opening a cover is not an edit; without this the dialog could ask about saving right after
    // loading.
    coverModified = false;
    RECT client{};
    ::GetClientRect(GetSafeHwnd(), &client);
    // Sizes tool bar and canvas explicitly, now that both windows exist.
    Layout(client.right, client.bottom);
    canvas.Focus();
    return FALSE; // the focus is set
}

void CoverDesign::FillToolBar() {
    toolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS, RECT{0, 0, 0, 0},
                     kToolBarId);
    toolBar.LoadToolBar(kToolBarId);
    // Owner and routing together bring the button commands to this dialog's OnCommand instead of
    // the main frame.
    toolBar.SetOwner(this);
    toolBar.SetRouteCommandsViaFrame(FALSE);
    // The resource's buttons are replaced by text buttons; image -1 means that they have no
    // picture.
    toolBar.RemoveAllButtons();
    struct Item {
        UINT id;
        const wchar_t* text;
    };
    static constexpr Item kItems[] = {{kSave, L"保存"},        {200, L"文字"},       {201, L"直线"},
                                      {202, L"矩形"},          {203, L"重量统计表"}, {204, L"接头统计表"},
                                      {kPlacePicture, L"图片"}};
    for (const Item& item : kItems) {
        const int index = toolBar.InsertButton(CMFCToolBarButton(item.id, -1, item.text));
        if (index >= 0) toolBar.SetToolBarBtnText(static_cast<UINT>(index), item.text, TRUE, FALSE);
    }
    toolBar.AdjustLayout();
}

void CoverDesign::PlaceAndSize() {
    CWnd* main = AfxGetMainWnd();
    // Without another main window to centre on, the dialog keeps the size and place it was created
    // with.
    if (!main || !main->GetSafeHwnd() || main == this) return;
    RECT area{};
    ::GetClientRect(main->GetSafeHwnd(), &area);
    const int w = area.bottom / 2;
    // For a client area of 1600 by 1000 this gives w = 500 and h = 705, and the corner (550, 147)
    // centres the window.
    const int h = static_cast<int>(w * 1.41 + 0.5);
    POINT corner{(area.right - w) / 2, (area.bottom - h) / 2};
    ::ClientToScreen(main->GetSafeHwnd(), &corner);
    ::SetWindowPos(GetSafeHwnd(), nullptr, corner.x, corner.y, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CoverDesign::Layout(int width, int height) {
    int barHeight = 0;
    if (toolBar.GetSafeHwnd()) {
        barHeight = toolBar.CalcFixedLayout(FALSE, TRUE).cy;
        ::SetWindowPos(toolBar.GetSafeHwnd(), nullptr, 0, 0, width, barHeight, SWP_NOZORDER);
    }
    // The canvas fits the page again on every resize.
    if (canvas.Hwnd()) canvas.SetBounds(0, barHeight, width, std::max(0, height - barHeight));
}

BOOL CoverDesign::PreTranslateMessage(MSG* message) {
    if (message->message == WM_KEYDOWN) {
        if (message->wParam == VK_ESCAPE || message->wParam == VK_RETURN) {
            // Neither closes the designer: both end placing and the selection.
            canvas.ClearSelection();
            canvas.SetMotion(nullptr);
            Repaint();
            // Swallows the key; passed on, the dialog would take Escape as cancel and Enter as its
            // default button.
            return TRUE;
        }
        if (message->wParam == VK_DELETE) DeleteSelected();
    }
    return CDialogEx::PreTranslateMessage(message);
}

BOOL CoverDesign::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Menu and tool bar commands arrive with both values zero; accelerators and control
    // notifications go to the base class.
    if (HIWORD(wParam) != 0 || lParam != 0) return CDialogEx::OnCommand(wParam, lParam);
    const int id = LOWORD(wParam);
    if (id == kSave) {
        Save();
        return TRUE;
    }
    if (id >= kPlaceText && id <= kPlacePicture) {
        // The command identifiers run in the order of the kinds in CreateShape, so the difference
        // is the kind: 0 for text, 1 for a line, up to 5 for a picture. The kind is set before the
        // motion starts because Begin chooses its prompt by it.
        placeMotion.SetKind(id - kPlaceText);
        canvas.SetMotion(&placeMotion);
        return TRUE;
    }
    if (id == kDelete) {
        DeleteSelected();
        return TRUE;
    }
    // The whole range counts as handled, even when the selected shape is not a text and nothing
    // happens.
    if (id >= kBold && id <= kFontDialog) {
        if (auto* text = dynamic_cast<CoverText*>(Selected())) {
            if (id == kBold) text->ToggleBold();
            // Gives 0, 1 or 2 for left, centre or right, so the three identifiers must stay
            // consecutive.
            if (id >= kAlignLeft && id <= kAlignRight) text->SetAlignment(id - kAlignLeft);
            if (id == kFontUp || id == kFontDown) text->StepFontSize(id == kFontUp);
            if (id == kFontDialog) ChooseFont(*text);
            Repaint();
        }
        return TRUE;
    }
    if (id == kPictureFile) {
        if (auto* image = dynamic_cast<CoverImage*>(Selected())) ChooseImageFile(*image);
        return TRUE;
    }
    if (id == kPictureClipboard) {
        if (auto* image = dynamic_cast<CoverImage*>(Selected())) ChooseImageClipboard(*image);
        return TRUE;
    }
    return CDialogEx::OnCommand(wParam, lParam);
}

LRESULT CoverDesign::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) {
        // Caught ahead of the base class so that the question about saving comes before the dialog
        // ends.
        OnClose();
        return 0;
    }
    // The base class sees a size message first; the tool bar and canvas are then fitted to the new
    // client size.
    const LRESULT result = CDialogEx::WindowProc(message, wParam, lParam);
    if (message == WM_SIZE) Layout(LOWORD(lParam), HIWORD(lParam));
    return result;
}

void CoverDesign::Save() { SaveCoverFile(projectFolder_, shapes); }

// Asks only after a change. Either answer closes the dialog, and the result is IDCANCEL even after
// saving.
void CoverDesign::OnClose() {
    if (coverModified &&
        ::MessageBoxW(GetSafeHwnd(), L"是否保存？", L"封面设计", MB_YESNO | MB_ICONQUESTION) == IDYES)
        Save();
    EndDialog(IDCANCEL);
}

void CoverDesign::DeleteSelected() {
    CoverShape* selected = Selected();
    if (!selected) return;
    for (auto it = shapes.begin(); it != shapes.end(); ++it) {
        if (it->get() != selected) continue;
        // Keeps the shape alive while the canvas drops its selection; erasing alone would free it
        // while the selection still points to it.
        std::unique_ptr<CoverShape> removed = std::move(*it);
        shapes.erase(it);
        canvas.ClearSelection();
        Repaint();
        coverModified = true;
        // Must leave here, since the erase has invalidated the iterator.
        return;
    }
}

void CoverDesign::ShowContextMenu() {
    CoverShape* selected = Selected();
    if (!selected) return;
    const HMENU menu = ::CreatePopupMenu();
    if (!menu) return;
    ::AppendMenuW(menu, MF_STRING, kDelete, L"删除");
    HMENU align = nullptr;
    ui::ShapeControl::ShapeList* selection = canvas.GetSelection();
    // Text and picture entries appear for a single shape; deletion is offered for any selection
    // that starts with a cover shape.
    const bool one = selection && selection->Count() == 1;
    const std::string tag = selected->TypeTag();
    if (one && tag == "Text") {
        ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        ::AppendMenuW(menu, MF_STRING, kBold, L"加粗");
        align = ::CreatePopupMenu();
        ::AppendMenuW(align, MF_STRING, 401, L"左");
        ::AppendMenuW(align, MF_STRING, 402, L"中");
        ::AppendMenuW(align, MF_STRING, 403, L"右");
        ::AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(align), L"对齐");
        ::AppendMenuW(menu, MF_STRING, kFontUp, L"增大字高");
        ::AppendMenuW(menu, MF_STRING, kFontDown, L"减小字高");
        ::AppendMenuW(menu, MF_STRING, kFontDialog, L"字体");
    } else if (one && tag == "Imag") {
        ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        ::AppendMenuW(menu, MF_STRING, kPictureFile, L"打开文件");
        // Offered when the clipboard has a bitmap at this moment; ChooseImageClipboard checks
        // again, as the contents may change before the choice.
        if (::IsClipboardFormatAvailable(CF_BITMAP)) ::AppendMenuW(menu, MF_STRING, kPictureClipboard, L"粘贴图片");
    }
    // The menu opens at the cursor, and the chosen entry comes back to this dialog as a command
    // handled in OnCommand.
    POINT at{};
    ::GetCursorPos(&at);
    ::TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, 0, GetSafeHwnd(), nullptr);
    ::DestroyMenu(menu); // destroys the sub-menu with it
}

void CoverDesign::ChooseFont(CoverText& text) {
    HDC screen = ::GetDC(GetSafeHwnd());
    const int resolution = screen ? ::GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen) ::ReleaseDC(GetSafeHwnd(), screen);
    LOGFONTW font{};
    font.lfWeight = FW_NORMAL;
    std::wstring face = text.fontName.empty() ? std::wstring(L"宋体") : text.fontName;
    // A leading $ in a stored font name stands for bold. It is taken off for the font dialog and
    // put back below if the chosen weight is FW_BOLD.
    if (!face.empty() && face[0] == L'$') {
        font.lfWeight = FW_BOLD;
        face.erase(0, 1);
    }
    // Copies at most LF_FACESIZE - 1 characters into a zeroed structure, so the name stays
    // terminated when it is cut.
    wcsncpy(font.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    // Negative heights mean character height. At 96 dots per inch 12 points become -16, and the
    // inverse below turns -16 back into 12.
    font.lfHeight = -MulDiv(text.fontSize, resolution, 72);
    CHOOSEFONTW choose{};
    choose.lStructSize = sizeof choose;
    choose.hwndOwner = GetSafeHwnd();
    choose.lpLogFont = &font;
    choose.Flags = CF_INITTOLOGFONTSTRUCT | CF_SCREENFONTS;
    if (!::ChooseFontW(&choose)) return;
    std::wstring chosen = font.lfFaceName;
    if (font.lfWeight == FW_BOLD) chosen.insert(chosen.begin(), L'$');
    const int size = -MulDiv(font.lfHeight, 72, resolution);
    // Confirming the dialog with the same font is not a change.
    if (chosen == text.fontName && size == text.fontSize) return;
    text.fontName = chosen;
    text.fontSize = size;
    // The former handle was for the old name and size, so it is dropped with them.
    text.fontHandle = 0;
    coverModified = true;
}

void CoverDesign::ChooseImageFile(CoverImage& image) {
    // Must start empty, because the dialog reads the buffer as the initial file name.
    wchar_t path[MAX_PATH] = {};
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = GetSafeHwnd();
    dialog.lpstrFilter = L"图像文件 (*.png;*.jpg;*.bmp)\0*.png;*.jpg;*.bmp\0所有文件 (*.*)\0*.*\0\0";
    dialog.lpstrFile = path;
    dialog.nMaxFile = MAX_PATH;
    dialog.lpstrDefExt = L"png";
    dialog.lpstrTitle = L"选择图像文件";
    dialog.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    if (!::GetOpenFileNameW(&dialog)) return;
    // A file that does not load as a picture changes nothing.
    std::unique_ptr<Gdiplus::Image> picture(Gdiplus::Image::FromFile(path));
    if (!picture || picture->GetLastStatus() != Gdiplus::Ok || picture->GetWidth() == 0) return;
    std::vector<std::uint8_t> bytes = CoverPictureBytes(*picture);
    if (bytes.empty()) return;
    // Installs a new buffer instead of altering the old one; whoever still shares the old bytes
    // keeps them unchanged.
    image.png = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
    coverModified = true;
    Repaint();
}

void CoverDesign::ChooseImageClipboard(CoverImage& image) {
    if (!::OpenClipboard(GetSafeHwnd())) return;
    // The bitmap stays the clipboard's: its pixels are copied before the clipboard closes.
    std::vector<std::uint8_t> bytes;
    // The failures below just leave bytes empty, so control still reaches CloseClipboard and the
    // clipboard is not left locked.
    if (auto* bitmap = static_cast<HBITMAP>(::GetClipboardData(CF_BITMAP))) {
        std::unique_ptr<Gdiplus::Bitmap> picture(Gdiplus::Bitmap::FromHBITMAP(bitmap, nullptr));
        if (picture && picture->GetLastStatus() == Gdiplus::Ok && picture->GetWidth() > 0)
            bytes = CoverPictureBytes(*picture);
    }
    ::CloseClipboard();
    // An empty clipboard changes nothing.
    if (bytes.empty()) return;
    image.png = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
    coverModified = true;
    Repaint();
}

// ---- the default motion ----

bool CoverDesign::Motion::OnMouseDown(int button, ui::PointF point) {
    ui::ShapeControl& canvas = owner_.canvas;
    if (button == 1) {
        // A press on a grip is reported as unhandled and keeps the selection, which the next line
        // would otherwise clear together with the grip.
        if (canvas.HitGrip(point)) return false;
        canvas.ClearSelection();
        // Both corners are the same point, so the selection rectangle shrinks to the click.
        const float at[4] = {point.X, point.Y, point.X, point.Y};
        ui::ShapeControl::ShapeList* selection = canvas.Select(at, true, false, true, nullptr);
        // One shape hit starts a move with the same press; an empty click just leaves the
        // selection cleared.
        if (selection && selection->Count() == 1) canvas.BeginMoveShape(selection->GetAt(0), point);
        return true;
    }
    if (button == 2) {
        owner_.ShowContextMenu();
        return true;
    }
    return true;
}

void CoverDesign::Motion::OnDoubleClick(int button, ui::PointF point) {
    if (button == 1) owner_.canvas.StartValueEdit(point);
}

// ---- placing ----

void CoverDesign::PlaceMotion::SetKind(int k) {
    // Forgets a first point left from an earlier kind, so that a half-placed line cannot become a
    // rectangle.
    kind = k;
    hasCursor_ = false;
    hasFirst_ = false;
}

void CoverDesign::PlaceMotion::Begin() {
    hasCursor_ = false;
    hasFirst_ = false;
    SetPrompt(kind == 0 ? L"指定文字插入点" : L"指定起点");
}

bool CoverDesign::PlaceMotion::OnMouseDown(int button, ui::PointF point) {
    ui::ShapeControl* canvas = OwningControl();
    if (button == 2) {
        if (canvas) canvas->SetMotion(nullptr);
        return true;
    }
    if (button != 1 || !canvas) return false;
    const ui::PointF snapped = canvas->SnapPoint(point, nullptr, true);
    // Text needs a single point. The motion stays active afterwards, so further clicks place
    // further texts.
    if (kind == 0) {
        auto text = std::make_unique<CoverText>();
        text->x = snapped.X;
        text->y = snapped.Y;
        text->text = L"文字";
        owner_.AddShape(std::move(text));
        return true;
    }
    if (!hasFirst_) {
        first_ = snapped;
        hasFirst_ = true;
        SetPrompt(L"指定终点");
        return true;
    }
    // If the shape is too small none is made, but the first point is still forgotten and the next
    // click starts anew.
    CreateShape(OrthoSnap(snapped));
    SetPrompt(L"指定起点");
    hasFirst_ = false;
    return true;
}

bool CoverDesign::PlaceMotion::OnMouseUp(int button, ui::PointF point) {
    // After a second click OnMouseDown has already cleared hasFirst_, so its release creates
    // nothing more.
    if (button != 1 || kind == 0 || !hasFirst_) return false;
    // A press, drag and release makes a shape as two clicks do.
    if (!CreateShape(point)) return false;
    SetPrompt(L"指定起点");
    hasFirst_ = false;
    return true;
}

bool CoverDesign::PlaceMotion::OnMouseMove(int, ui::PointF point) {
    cursor_ = point;
    hasCursor_ = true;
    // A line that has its start passes it as the reference point for snapping. The result is not
    // used here: cursor_ keeps the raw point.
    if (ui::ShapeControl* canvas = OwningControl()) canvas->SnapPoint(point, kind == 1 && hasFirst_ ? &first_ : nullptr, true);
    return true;
}

ui::PointF CoverDesign::PlaceMotion::OrthoSnap(ui::PointF point) const {
    const ui::ShapeControl* canvas = OwningControl();
    const float scale = canvas ? canvas->GetScale() : 1.0f;
    // The tolerance is 10 at scale 1 and shrinks with zoom: at scale 2 it is 5 page units, so from
    // a first point (100, 100) the point (103, 180) becomes (100, 180). A scale of zero or less
    // falls back to 10 and avoids the division.
    const float t = scale > 0 ? 10.0f / scale : 10.0f;
    if (std::fabs(point.X - first_.X) <= t) point.X = first_.X;
    if (std::fabs(point.Y - first_.Y) <= t) point.Y = first_.Y;
    return point;
}

bool CoverDesign::PlaceMotion::CreateShape(ui::PointF second) {
    const float dx = second.X - first_.X, dy = second.Y - first_.Y;
    // A line must be longer than 5 units: offsets of 3 and 4 give exactly 25 and are refused. The
    // other kinds need more than 10 units in both directions. Writing the tests negated also
    // refuses coordinates that are not numbers.
    if (kind == 1 ? !(dx * dx + dy * dy > 25.0f) : !(std::fabs(dx) > 10.0f && std::fabs(dy) > 10.0f)) return false;
    const float x1 = first_.X, y1 = first_.Y, x2 = second.X, y2 = second.Y;
    std::unique_ptr<CoverShape> shape;
    switch (kind) {
    case 1: {
        auto line = std::make_unique<CoverLine>();
        line->startX = x1;
        line->startY = y1;
        line->endX = x2;
        line->endY = y2;
        shape = std::move(line);
        break;
    }
    case 2: shape = std::make_unique<CoverRect>(x1, y1, x2, y2); break;
    case 3: shape = std::make_unique<CoverTableG>(x1, y1, x2, y2); break;
    case 4: shape = std::make_unique<CoverTableJ>(x1, y1, x2, y2); break;
    case 5: shape = std::make_unique<CoverImage>(x1, y1, x2, y2); break;
    default: return false;
    }
    owner_.AddShape(std::move(shape));
    return true;
}

void CoverDesign::PlaceMotion::Draw(ui::ShapeControl::Monitor* monitor) {
    if (!hasCursor_) return;
    if (kind == 0) {
        // Fetched at the first preview and kept, with 0 meaning not fetched yet.
        if (previewFont_ == 0) previewFont_ = monitor->GetFont(L"宋体", 12.0f);
        monitor->DrawString(L"文字", &cursor_, previewFont_, 0.0f, 0, 0xFF000000u, 1.0f);
        return;
    }
    if (!hasFirst_) return;
    if (kind == 1) {
        // Straightens the preview as the second click will, so the line shown matches the one
        // created for an unsnapped cursor.
        const ui::PointF end = OrthoSnap(cursor_);
        monitor->DrawLine(&first_, &end, 0xFF000000u, -1.0f);
        return;
    }
    // Rectangles, tables and pictures share this outline as their preview; the temporary shape
    // does not enter the list.
    CoverRect(first_.X, first_.Y, cursor_.X, cursor_.Y).Draw(monitor);
}

void RunCoverDesign(CWnd* owner) {
    if (!OpenDocument()) return;
    // Lives on the stack, since DoModal returns only after the dialog has ended.
    CoverDesign design(owner);
    design.DoModal();
}

} // namespace host::print
