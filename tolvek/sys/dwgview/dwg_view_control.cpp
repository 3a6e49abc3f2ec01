// DwgViewControl: construction, the window, sheets, owner, prompt label, tools and fitting.
#include "tolvek/sys/dwgview/dwg_view_control.h"

#include <algorithm>

#include "tolvek/sys/document/view_projection.h"
#include "tolvek/sys/document/view_state_transform.h"
#include "tolvek/sys/dwgview/sheet_fit_box.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/gl/gl_context.h"

// ---- the tools' base ---------------------------------------------------------------------

void DwgViewControl::Tool::Attach(DwgViewControl* control) {
    control_ = control;
}

// NameTool uses this empty version; CutTool overrides it to end its own state.
void DwgViewControl::Tool::Detach() {}

// ---- construction ------------------------------------------------------------------------

DwgViewControl::DwgViewControl() = default;

// The tool is detached before the sheets are freed because the cut tool's selection points into
// their objects. Tools are members, so tool_ is only reset, not deleted.
DwgViewControl::~DwgViewControl() {
    // Without WM_DESTROY the sheets are still here; their lists go with the context.
    if (tool_ != nullptr) tool_->Detach();
    tool_ = nullptr;
    current_ = nullptr;
    if (gl_) {
        for (const std::unique_ptr<Sheet>& sheet : sheets_)
            DeleteDisplayList(*sheet);
    }
    sheets_.clear();
}

void DwgViewControl::AttachWindow(HWND window) {
    window_ = window;
    // The context can be null; code that draws or deletes lists tests gl_ first.
    gl_ = sys::GLContext::CreateForWindow(window);
    if (gl_) gl_->SetBackground(0, 0, 0);
}

SIZE DwgViewControl::ClientSize() const {
    RECT client{0, 0, 0, 0};
    if (window_ != nullptr) GetClientRect(window_, &client);
    return SIZE{client.right - client.left, client.bottom - client.top};
}

POINT DwgViewControl::CursorInWindow() const {
    POINT cursor{0, 0};
    GetCursorPos(&cursor);
    if (window_ != nullptr) ScreenToClient(window_, &cursor);
    return cursor;
}

// A null pixel is allowed when only the success matters.
bool DwgViewControl::ModelToPixel(const sys::Point3d& model, sys::Point3d* pixel) const {
    if (current_ == nullptr) return false;
    const SIZE size = ClientSize();
    sys::ViewState record;
    sys::StoreViewTransform(current_->view, record);
    sys::ViewProjection projection;
    if (!projection.Make(record, size.cx, size.cy)) return false;
    if (pixel != nullptr) *pixel = projection.ModelToPixel(model, true);
    return true;
}

bool DwgViewControl::PixelToModel(int x, int y, sys::Point3d* model) const {
    if (current_ == nullptr) return false;
    const SIZE size = ClientSize();
    sys::ViewState record;
    sys::StoreViewTransform(current_->view, record);
    sys::ViewProjection projection;
    if (!projection.Make(record, size.cx, size.cy)) return false;
    return projection.PixelToModel(x, y, 0.0, model);
}

// ---- sheets ------------------------------------------------------------------------------

DwgViewControl::Sheet* DwgViewControl::NewSheet() {
    // Each sheet has its own allocation, so the returned pointer stays valid when the vector grows
    // and ends only with RemoveSheet or the control.
    sheets_.push_back(std::make_unique<Sheet>());
    return sheets_.back().get();
}

void DwgViewControl::ClearMarks(Sheet* sheet) {
    if (sheet == nullptr) return;
    for (sys::CadEntry& entry : sheet->objects)
        entry.flags = 0;
}

void DwgViewControl::ShowSheet(Sheet* sheet) {
    if (sheet == current_) return;
    // Must come before current_ changes: DetachTool clears the marks of the sheet that is current
    // at that moment.
    DetachTool();
    owner_ = nullptr;
    mode_ = kModeNone;
    ClearMarks(current_);
    current_ = sheet;
    if (window_ != nullptr) InvalidateRect(window_, nullptr, FALSE);
}

// List numbers belong to the GL context, so it is made current first. Without a context the number
// is simply forgotten; 0 means there is no list.
void DwgViewControl::DeleteDisplayList(Sheet& sheet) {
    if (sheet.displayList != 0 && gl_) {
        gl_->MakeCurrent();
        gl_->DeleteList(sheet.displayList);
    }
    sheet.displayList = 0;
}

void DwgViewControl::RemoveSheet(Sheet* sheet) {
    const auto it = std::find_if(sheets_.begin(), sheets_.end(),
                                 [sheet](const std::unique_ptr<Sheet>& held) { return held.get() == sheet; });
    if (sheet == nullptr || it == sheets_.end()) return;
    // The sheet on show goes first: the tool's selection points into its objects, and the
    // next paint would draw it.
    if (sheet == current_) {
        // Unlike ShowSheet, this leaves owner_ and mode_ as they are.
        DetachTool();
        current_ = nullptr;
        if (window_ != nullptr) InvalidateRect(window_, nullptr, FALSE);
    }
    // Has to precede the erase, which frees the sheet holding the list number.
    DeleteDisplayList(**it);
    sheets_.erase(it);
}

void DwgViewControl::Fit(bool now) {
    if (!now) {
        fitPending_ = true;
        return;
    }
    // Cleared before the checks below, so a request with no context, sheet or objects is dropped
    // and not repeated at the next paint.
    fitPending_ = false;
    if (!gl_ || current_ == nullptr || current_->objects.empty()) return;
    const SIZE size = ClientSize();
    const sys::Bound2d box = SheetFitBox(current_->objects, size.cx, size.cy);
    if (box.IsEmpty()) return;
    current_->view.ZoomToFit(size.cx, size.cy, box);
}

void DwgViewControl::SetDisplayListMode(bool on) {
    displayListMode_ = on;
    Paint();
}

// ---- owner and tools ---------------------------------------------------------------------

void DwgViewControl::SetOwner(HWND owner, int mode) {
    owner_ = owner;
    mode_ = mode;
    if (owner == nullptr)
        SetTool(nullptr);
    else if (mode == kModeCut)
        SetTool(&cutTool_);
    else if (mode == kModeName)
        SetTool(&nameTool_);
}

void DwgViewControl::SetPrompt(const wchar_t* text) {
    // The old label goes first, so every early return below leaves no label at all.
    labelPixels_.clear();
    labelWidth_ = 0;
    labelHeight_ = 0;
    if (text == nullptr || !gl_) return;
    HFONT font =
        window_ != nullptr ? reinterpret_cast<HFONT>(SendMessageW(window_, WM_GETFONT, 0, 0)) : nullptr;
    // WM_GETFONT answers null for a window that was never given a font. Neither font is owned
    // here, so neither is deleted.
    if (font == nullptr) font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    if (!gl_->RenderTextBitmap(font, text, &width, &height, &pixels)) return;
    // Three bytes per pixel: a 40 x 16 label needs at least 1920. The cast comes first so that the
    // whole product is computed in size_t, not int.
    if (width <= 0 || height <= 0 || pixels.size() < static_cast<std::size_t>(width) * height * 3) return;
    labelPixels_ = std::move(pixels);
    labelWidth_ = width;
    labelHeight_ = height;
}

void DwgViewControl::DetachTool() {
    labelPixels_.clear();
    labelWidth_ = 0;
    labelHeight_ = 0;
    rubberCursor_ = nullptr;
    Tool* const old = tool_;
    // Reset before Detach is called, so a nested DetachTool finds no tool and cannot detach the
    // same one twice.
    tool_ = nullptr;
    if (old != nullptr) old->Detach();
    ClearMarks(current_);
}

void DwgViewControl::SetTool(Tool* tool) {
    // The old tool ends completely before the new one attaches, because DetachTool also wipes the
    // prompt label that Attach sets. Passing the current tool therefore restarts it.
    DetachTool();
    tool_ = tool;
    if (tool != nullptr) tool->Attach(this);
    Paint();
}
