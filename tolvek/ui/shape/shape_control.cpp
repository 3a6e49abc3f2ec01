// ui::ShapeControl (shape_control.h): life, document and motion, the worker slot, and the
// control's own window messages.
//
// The worker slot: a thread that works for the control in the background (an object snapper)
// delivers its results as posted snap records. Stopping it is cooperative: the control posts
// the stop request to the thread's queue and waits for the thread to return. It is never
// cut off after a time-out, because a thread cut off in the middle of its work would leave
// whatever lock it holds taken for good.
#include "tolvek/ui/shape/shape_control.h"

#include <memory>

#include "tolvek/ui/shape/gdi_monitor.h"
#include "tolvek/ui/shape/shape.h"
#include "tolvek/ui/shape/shape_grip.h"
#include "tolvek/ui/shape/shape_list.h"
#include "tolvek/ui/shape/shape_motion.h"
#include "tolvek/ui/shape/value_editor.h"
#include "tolvek/ui/widgets/item_wrappers.h"
#include "tolvek/ui/widgets/text_box.h"

namespace ui {

namespace {

// How long one wait for a stopping worker lasts before the stop request is posted again
// (a worker that had no queue yet when it was first asked gets the request this way).
constexpr DWORD kWorkerWaitSlice = 100;

// A template form's shape canvas item gets this control from Form::GetControl.
std::unique_ptr<Control> MakeShapeItemWrapper() {
    return std::make_unique<ShapeControl>();
}
const bool kShapeItemWrapperRegistered = (RegisterItemWrapper(L"sys_ShapeControl", &MakeShapeItemWrapper), true);

} // namespace

UINT ShapeControl::InvokeMessage() {
    static const UINT message = RegisterWindowMessageW(L"ShapeControl_Ivoke");
    return message;
}

// ---- InShapeList, Motion ----

ShapeControl::Shape* ShapeControl::InShapeList::GetAt(int index) {
    if (index < 0 || index >= Count()) return nullptr;
    return shapes_[static_cast<std::size_t>(index)];
}

bool ShapeControl::InShapeList::Contains(const Shape* shape) const {
    for (const Shape* s : shapes_)
        if (s == shape) return true;
    return false;
}

void ShapeControl::Motion::Exit() {
    if (control_ != nullptr) control_->SetMotion(nullptr);
}

void ShapeControl::Motion::SetPrompt(const wchar_t* text) {
    if (control_ != nullptr) control_->prompt_ = text != nullptr ? text : L"";
}

// ---- life ----

ShapeControl::ShapeControl()
    : selection_(std::make_unique<InShapeList>()),
      grips_(std::make_unique<_GripList>()),
      editor_(std::make_unique<ShapeValueEditor>()),
      typeIn_(std::make_unique<TextBox>()) {
    typeIn_->SetFont(L"宋体", 12);
    AddChild(typeIn_.get());
    typeIn_->SetBounds(0, 0, 100, 50);
    typeIn_->SetMultiline(true, false);
    typeIn_->TextChanged = MakeEventHandler<ShapeControl, void>(this, &ShapeControl::OnEditBoxChanged);
}

ShapeControl::~ShapeControl() {
    ReleaseDocument();
    // The box is a child window of this control's window; it goes with it.
    if (HasWindow()) DestroyWindow(hwnd_);
}

void ShapeControl::GetCreateParams(CreateParams& params) {
    Control::GetCreateParams(params);
    params.className = L"sys_ShapeControl";
}

void ShapeControl::ReplaceSink(std::uint32_t background, int flags) {
    sink_.reset();
    if (!HasWindow()) return;
    HDC dc = GetDC(hwnd_);
    if (dc != nullptr) sink_ = std::make_unique<GdiMonitor>(hwnd_, dc, background, flags);
}

// ---- document and motion ----

void ShapeControl::SetDocument(ShapeList* list, Motion* defaultMotion, std::uint32_t background, int flags) {
    StopWorker();
    snapKind_ = 0;
    background_ = background;
    flags_ = flags;
    if (sink_ != nullptr) ReplaceSink(background_, flags_);
    defaultMotion_ = defaultMotion;
    DropValueEdit();
    SetMotion(nullptr);
    if (list != nullptr)
        for (int i = 0; i < list->Count(); ++i)
            if (Shape* shape = list->GetAt(i)) shape->flags = 0;
    document_ = list;
    // A schematic this control loaded is set as the document through here: it is not freed
    // under itself.
    if (ownedDocument_ != nullptr && ownedDocument_.get() != list) ownedDocument_.reset();
    allShow_ = false;
    fits_ = false;
    OnPaint();
}

void ShapeControl::ReleaseDocument() {
    releasing_ = true;
    defaultMotion_ = nullptr;
    SetMotion(nullptr);
    StopWorker();
    sink_.reset();
    document_ = nullptr;
    ownedDocument_.reset();
    releasing_ = false;
}

void ShapeControl::SetMotion(Motion* motion) {
    typeInOn_ = false;
    if (typeIn_ != nullptr) typeIn_->Hide();
    StopWorker();
    snapKind_ = 0;
    prompt_.clear();
    snapText_.clear();
    ClearSelection();
    pressed_ = nullptr;
    movePreview_.reset();
    if (motion_ != nullptr) motion_->End();
    motion_ = motion != nullptr ? motion : defaultMotion_;
    if (motion_ != nullptr) {
        motion_->control_ = this;
        motion_->Begin();
    }
    DropValueEdit();
    if (releasing_) return;
    OnPaint();
    if (document_ != nullptr && HasWindow()) Focus();
}

void ShapeControl::DropValueEdit() {
    activeEditor_ = nullptr;
}

void ShapeControl::SetShapeVisible(Shape* shape, bool visible) {
    if (shape == nullptr) return;
    if (visible)
        shape->flags &= ~Shape::kHidden;
    else
        shape->flags |= Shape::kHidden;
}

// ---- the worker slot ----

void ShapeControl::AttachWorker(HANDLE thread, DWORD threadId) {
    StopWorker();
    workerThread_ = thread;
    workerThreadId_ = threadId;
}

void ShapeControl::StopWorker() {
    if (workerThread_ == nullptr) return;
    const UINT message = InvokeMessage();
    PostThreadMessageW(workerThreadId_, message, 0, 0);
    for (;;) {
        // Messages sent to this thread are run while it waits, so a worker that sends to the
        // control cannot hold the stop up.
        const DWORD woke = MsgWaitForMultipleObjects(1, &workerThread_, FALSE, kWorkerWaitSlice, QS_SENDMESSAGE);
        if (woke == WAIT_OBJECT_0) break;
        if (woke == WAIT_OBJECT_0 + 1) {
            MSG ignored;
            PeekMessageW(&ignored, nullptr, 0, 0, PM_NOREMOVE);
            continue;
        }
        DWORD code = 0;
        if (!GetExitCodeThread(workerThread_, &code) || code != STILL_ACTIVE) break;
        if (woke == WAIT_TIMEOUT) PostThreadMessageW(workerThreadId_, message, 0, 0);
        else if (woke == WAIT_FAILED) break;
    }
    CloseHandle(workerThread_);
    workerThread_ = nullptr;
    workerThreadId_ = 0;
    snapText_.clear();
    snapKind_ = 0;
    if (!releasing_) OnPaint();
}

void ShapeControl::SetSnapText(int kind) {
    static const wchar_t* const kTexts[] = {L"端点", L"中点", L"圆心", L"垂足", L"交点", L"最近点"};
    snapText_ = kind >= 1 && kind <= 6 ? kTexts[kind - 1] : L"";
}

void ShapeControl::OnSnapRecord(LPARAM record) {
    auto* snap = reinterpret_cast<SnapRecord*>(record);
    if (snap == nullptr) return;
    snapKind_ = snap->kind;
    snapPoint_ = PointF(snap->x, snap->y);
    delete snap;
    SetSnapText(snapKind_);
    OnPaint();
}

// ---- messages ----

LRESULT ShapeControl::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == InvokeMessage()) {
        if (wParam == 1) OnSnapRecord(lParam);
        return Control::WndProc(message, wParam, lParam);
    }
    switch (message) {
    case WM_CREATE:
        ReplaceSink(background_, flags_);
        if (typeIn_ != nullptr) typeIn_->Hide();
        OnPaint();
        break;
    case WM_DESTROY:
        ReleaseDocument();
        break;
    case WM_PAINT:
        OnPaint();
        break;
    case WM_ERASEBKGND:
        return 1;
    case WM_GETDLGCODE: {
        const auto* msg = reinterpret_cast<const MSG*>(lParam);
        if (msg != nullptr && (msg->message == WM_CHAR || msg->message == WM_IME_CHAR)) {
            OnChar(static_cast<wchar_t>(msg->wParam));
            return 0;
        }
        break;
    }
    case WM_KEYDOWN:
        PlaceImeWindow();
        break;
    case WM_CHAR:
    case WM_IME_CHAR:
        OnChar(static_cast<wchar_t>(wParam));
        return 1;
    default:
        break;
    }
    return Control::WndProc(message, wParam, lParam);
}

void ShapeControl::OnSize(int width, int height) {
    Control::OnSize(width, height);
    ZoomExtents();
}

} // namespace ui
