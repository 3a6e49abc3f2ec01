// CADView: document ownership, painting, sizing, input, the view services and the modal
// loop for library forms. The ribbon commands are in cad_view_commands.cpp, the project
// operations in cad_view_project.cpp.
#include "host/view/cad_view.h"

#include <algorithm>
#include <cmath>

#include "host/frame/calc_context.h"
#include "host/shell/app_f.h"
#include "host/view/cad_view_command_ids.h"
#include "host/view/start_page.h"
#include "platform/afx/image.h"
#include "platform/afx/message_map_wm.h"
#include "platform/afx/win_app.h"
#include "platform/dialogs/common_dialogs.h"
#include "platform/windows.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/document/view_messages.h"
#include "tolvek/sys/gl/gl_context.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/ui/control/form.h"

// Routes the view's window messages to the open document as long as HasFloor() holds, and
// otherwise paints a white client area with the start image or leaves room for the start page.
// WindowProc sees each message first: it answers WM_USER itself, then handles two of the
// document's own codes, then offers the message to the document, and only what is left reaches the
// message map below. Services and document callbacks leave the view through the function pointers
// of the shared HostViewLinks(), each tested before it is called. Forms the document asks for run
// in RunFormModal, a nested message loop, so all these handlers can be entered again while it is
// waiting.
IMPLEMENT_DYNCREATE(CADView, CView)

BEGIN_MESSAGE_MAP(CADView, CView)
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    AFX_WM_MOUSE(WM_LBUTTONDOWN, OnButtonDown)
    AFX_WM_MOUSE(WM_RBUTTONDOWN, OnButtonDown)
    AFX_WM_MOUSE(WM_MBUTTONDOWN, OnButtonDown)
    ON_WM_LBUTTONUP()
    ON_WM_MBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSEWHEEL()
    AFX_WM_MOUSE(WM_LBUTTONDBLCLK, OnButtonDblClk)
    AFX_WM_MOUSE(WM_MBUTTONDBLCLK, OnButtonDblClk)
    ON_WM_KEYDOWN()
    ON_COMMAND(ID_VIEW_UNDO, &CADView::OnViewUndo)
    ON_COMMAND(ID_VIEW_REDO, &CADView::OnViewRedo)
    ON_COMMAND(CADVIEW_LOOK3D, &CADView::OnLook3D)
    ON_COMMAND_RANGE(ID_VIEW_ROTATE1, ID_VIEW_ROTATE3, &CADView::OnPlanRotation)
    ON_COMMAND_RANGE(ID_VIEW_0, ID_VIEW_0, &CADView::OnStandardView)
    ON_COMMAND_RANGE(ID_VIEW_4, ID_VIEW_4, &CADView::OnStandardView)
    ON_COMMAND_RANGE(ID_VIEW_1, ID_VIEW_2, &CADView::OnStandardView)
    ON_COMMAND_RANGE(ID_VIEW_5, ID_VIEW_3, &CADView::OnStandardView)
    ON_COMMAND_RANGE(ID_SOLID_HE, ID_SOLID_HE, &CADView::OnNamedCommand)
    ON_COMMAND_RANGE(ID_DRAW_LINE, ID_OFFSET_LINE, &CADView::OnNamedCommand)
    ON_COMMAND_RANGE(ID_DRAW_CIRCLE, ID_DRAW_TEXT, &CADView::OnNamedCommand)
    ON_COMMAND_RANGE(ID_MODIFY_COPY, ID_MODIFY_DELE, &CADView::OnNamedCommand)
    ON_COMMAND_RANGE(ID_BUTTON_ALIGN, ID_BUTTON_ALIGN, &CADView::OnNamedCommand)
    ON_COMMAND(ID_BUTTON10, &CADView::OnComponentDisplay)
    ON_COMMAND(ID_DWG_OPEN, &CADView::OnDwgOpen)
    ON_COMMAND(ID_DWG_POINT, &CADView::OnDwgPoint)
    ON_COMMAND(ID_DWG_LALL, &CADView::OnDwgShowAll)
    ON_COMMAND_RANGE(ID_DWG_LSHOW, ID_DWG_LHIDE, &CADView::OnCommandFunction)
    ON_COMMAND_RANGE(ID_DWG_KEEP, ID_DWG_KEEP, &CADView::OnCommandFunction)
    ON_COMMAND_RANGE(ID_DWG_DELETE, ID_DWG_DELETE, &CADView::OnCommandFunction)
    ON_COMMAND_RANGE(ID_DWG_MOVE, ID_DWG_MOVE, &CADView::OnCommandFunction)
    ON_COMMAND_RANGE(ID_PRINT_MEMBERS, ID_PRINT_RANGE, &CADView::OnCommandFunction)
    ON_COMMAND_RANGE(ID_QUERY_GANGJING, ID_QUERY_GANGJING, &CADView::OnCommandFunction)
    ON_COMMAND_RANGE(ID_QUERY_GANGJING2, ID_QUERY_GANGJING2, &CADView::OnCommandFunction)
    ON_COMMAND_RANGE(ID_QUERY_FLOORS, ID_QUERY_FLOORS, &CADView::OnCommandFunction)
END_MESSAGE_MAP()

ViewLinks& HostViewLinks() {
    // Filled from the main frame on the first call and shared from then on. The reference is
    // writable, so a pointer that another part of the host sets here is seen by every later
    // caller.
    static ViewLinks links = MainFrameViewLinks();
    return links;
}

// Example: an 800 x 600 image on a 144 dpi device becomes 1200 x 900. In a 600 x 600 client area
// the factor is min(0.5, 0.667) = 0.5, giving 600 x 450 at x = 0, y = 75.
RECT StartImagePlacement(int imageWidth, int imageHeight, int dpiX, int dpiY, int clientWidth, int clientHeight) {
    int w = MulDiv(imageWidth, dpiX, 96);
    int h = MulDiv(imageHeight, dpiY, 96);
    // An image without width or height skips the scaling, which would divide by zero.
    if (w > 0 && h > 0) {
        const double f = std::min(static_cast<double>(clientWidth) / w, static_cast<double>(clientHeight) / h);
        if (f < 1.0) {
            w = static_cast<int>(std::trunc(f * w + 0.5));
            h = static_cast<int>(std::trunc(f * h + 0.5));
        }
    }
    // Integer division drops an odd pixel: 201 spare pixels leave 100 on the left and 101 on the
    // right.
    const int x = (clientWidth - w) / 2;
    const int y = (clientHeight - h) / 2;
    return RECT{x, y, x + w, y + h};
}

CADView::CADView() = default;

// The document goes before the copy buffer (declared first, destroyed last); the start page
// is a child window and went with the view's window. The host services must not go on
// answering a document that is gone.
CADView::~CADView() {
    // The body runs before the members are destroyed, so the host's pointer is cleared while the
    // document still exists. A different document installed there in the meantime is left alone.
    if (theAppF.document == document_.get())
        theAppF.document = nullptr;
}

// The move assignment frees the previous document before the new one gets its callbacks. Null is
// accepted and leaves the view without a document; theAppF.document is not touched here.
void CADView::SetDocument(std::unique_ptr<sys::DocumentA> document) {
    document_ = std::move(document);
    if (document_) {
        document_->SetSelectionCallback(&OnDocumentSelectionChanged);
        document_->SetChangeCallback(&OnDocumentDataChanged);
    }
}

// The tests run from left to right, so the document is asked for its floor only once it exists and
// has a model. Floor id 0 means no current floor.
bool CADView::HasFloor() const { return document_ && document_->HasModel() && document_->CurrentFloorId() != 0; }

void CADView::DestroyStartPage() {
    if (!startPage_)
        return;
    // The member is cleared before the window is destroyed, because DestroyWindow sends messages
    // at once and the framework deletes the object with its window. A handler that runs meanwhile,
    // such as OnSize, then finds no page instead of a dying one.
    LogoHtmlView* page = startPage_;
    startPage_ = nullptr;
    if (page->GetSafeHwnd())
        page->DestroyWindow();
}

void CADView::InvalidateDrawing() {
    if (document_)
        document_->Invalidate();
    else
        Invalidate(TRUE);
}

// A null answer from CreateStartPage is kept as no page, so the next call tries again.
void CADView::ShowStartPage() {
    if (!startPage_)
        startPage_ = CreateStartPage(this);
}

// ---- painting and sizing

BOOL CADView::OnEraseBkgnd(CDC*) { return TRUE; }

// A paint of the view is its window shown again, or a change that asked for it through
// InvalidateDrawing: the document draws anew only what it does not keep.
void CADView::OnDraw(CDC* pDC) {
    if (HasFloor()) {
        document_->Repaint();
        return;
    }
    // OnEraseBkgnd clears nothing, so without a floor the whole client area has to be filled here
    // or old pixels would stay.
    RECT client{};
    GetClientRect(&client);
    HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
    FillRect(pDC->GetSafeHdc(), &client, white);
    DeleteObject(white);
    if (startPage_)
        return;
    DrawStartImage(pDC, client);
}

// Without a start image the view stays white: the host has no start bitmap of its own.
void CADView::DrawStartImage(CDC* pDC, const RECT& client) {
    const ViewLinks& links = HostViewLinks();
    const CImage* image = links.startImage ? links.startImage() : nullptr;
    if (!image || image->IsNull())
        return;
    HDC dc = pDC->GetSafeHdc();
    const RECT place = StartImagePlacement(image->GetWidth(), image->GetHeight(), GetDeviceCaps(dc, LOGPIXELSX),
                                           GetDeviceCaps(dc, LOGPIXELSY), client.right - client.left,
                                           client.bottom - client.top);
    HDC memory = CreateCompatibleDC(dc);
    if (!memory)
        return;
    // The bitmap still belongs to the image. It is only borrowed by the memory DC and has to be
    // selected out again before that DC is deleted.
    HGDIOBJ old = SelectObject(memory, static_cast<HBITMAP>(*image));
    StretchBlt(dc, place.left, place.top, place.right - place.left, place.bottom - place.top, memory, 0, 0,
               image->GetWidth(), image->GetHeight(), SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
}

// The page keeps its size and is only centred again; the zeros passed as its size are ignored
// because of SWP_NOSIZE. A page wider than the view gets a negative position: 1000 in 800 starts
// at -100, cut equally on both sides.
void CADView::OnSize(UINT, int cx, int cy) {
    if (startPage_ && startPage_->GetSafeHwnd()) {
        RECT page{};
        ::GetWindowRect(startPage_->GetSafeHwnd(), &page);
        const int w = page.right - page.left;
        const int h = page.bottom - page.top;
        ::SetWindowPos(startPage_->GetSafeHwnd(), nullptr, (cx - w) / 2, (cy - h) / 2, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (HasFloor())
        document_->Redraw();
}

// ---- input: only while a floor is open

void CADView::OnButtonDown(UINT flags, CPoint point) {
    // A press on the view takes the keyboard back from a pane or the floor list (a menu of
    // theirs leaves it there), so that the wheel and the keys after it reach the view.
    const HWND view = GetSafeHwnd();
    const HWND focus = ::GetFocus();
    // A child window of the view that holds the focus keeps it. When GetFocus answers null, the
    // view takes the focus too.
    if (focus != view && !::IsChild(view, focus)) ::SetFocus(view);
    if (HasFloor())
        document_->OnMouseDown(static_cast<int>(flags), point.x, point.y);
}

void CADView::OnLButtonUp(UINT, CPoint point) {
    // The flags of a button-up message no longer contain the button just released, so the handler
    // names it with its MK_ constant.
    if (HasFloor())
        document_->OnMouseUp(MK_LBUTTON, point.x, point.y);
}

void CADView::OnMButtonUp(UINT, CPoint point) {
    if (HasFloor())
        document_->OnMouseUp(MK_MBUTTON, point.x, point.y);
}

void CADView::OnMouseMove(UINT flags, CPoint point) {
    if (HasFloor())
        document_->OnMouseMove(static_cast<int>(flags), point.x, point.y);
}

BOOL CADView::OnMouseWheel(UINT flags, short delta, CPoint point) {
    if (HasFloor()) {
        // Wheel messages carry screen coordinates, unlike the other mouse messages, and the
        // document is given client coordinates throughout.
        POINT at{point.x, point.y};
        ::ScreenToClient(GetSafeHwnd(), &at);
        document_->OnMouseWheel(static_cast<int>(flags), delta, at.x, at.y);
    }
    return CView::OnMouseWheel(flags, delta, point);
}

void CADView::OnButtonDblClk(UINT flags, CPoint point) {
    if (HasFloor())
        document_->OnDoubleClick(static_cast<int>(flags), point.x, point.y);
}

// Keys reach the document through PreTranslateMessage (also those typed in its typing box).
void CADView::OnKeyDown(UINT, UINT, UINT) { Default(); }

// Ctrl+Z runs undo even without a floor and is not given to the document as a key. No key is
// consumed here: the message goes on to the base class, and OnKeyDown does not forward it, so the
// document gets it once.
BOOL CADView::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN) {
        if (GetKeyState(VK_CONTROL) < 0 && pMsg->wParam == 'Z')
            OnViewUndo();
        else if (HasFloor())
            document_->OnKeyDown(static_cast<int>(pMsg->wParam));
    }
    return CView::PreTranslateMessage(pMsg);
}

// ---- window procedure and services

LRESULT CADView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Taken before the floor test, so that the services also answer while no project is open.
    if (message == WM_USER)
        return OnViewService(wParam, lParam);
    if (HasFloor()) {
        if (message == sys::DocumentIvokeMessage()) {
            // Only the low byte selects the code: a wParam of 0x0105 counts as 5. Codes other than
            // the two below go on to the document's WndProc.
            const int code = static_cast<int>(wParam & 0xFF);
            if (code == sys::kViewShowDialog) {
                // Anything but a form is refused rather than run as one.
                auto* form = dynamic_cast<ui::Form*>(reinterpret_cast<ui::Control*>(lParam));
                return form ? RunFormModal(form) : 0;
            }
            if (code == sys::kViewDisplayMode) {
                if (HostViewLinks().displayModeChanged)
                    HostViewLinks().displayModeChanged(static_cast<int>(lParam));
                return 0;
            }
        }
        // A result of zero counts as not handled and lets the base class process the message as
        // well.
        if (const LRESULT result = document_->WndProc(message, wParam, lParam))
            return result;
    }
    return CView::WindowProc(message, wParam, lParam);
}

// The argument is a bare pointer whose type follows from the service number alone, so sender and
// case must agree on it, and the object must stay alive until the service has run.
LRESULT CADView::OnViewService(WPARAM service, LPARAM argument) {
    const ViewLinks& links = HostViewLinks();
    switch (service) {
    case kViewOpenFileDialog: {
        auto* dialog = reinterpret_cast<OPENFILENAMEW*>(argument);
        if (!dialog)
            return 0;
        dialog->hwndOwner = GetSafeHwnd();
        return GetOpenFileNameW(dialog);
    }
    case kViewDockForm:
        if (links.showDockForm) links.showDockForm(reinterpret_cast<ui::Control*>(argument));
        return 0;
    case kViewCopyBuffer:
        // The address of a member: it is valid only as long as the view, and the caller works on
        // the buffer itself, not on a copy.
        return reinterpret_cast<LRESULT>(&copyBuffer);
    case kViewPrintMembers: {
        const auto* members = reinterpret_cast<const MemberIdList*>(argument);
        if (members && links.showRebarPrint)
            links.showRebarPrint(members->data(), static_cast<int>(members->size()), this);
        return 0;
    }
    case kViewPrintDrawing: {
        const auto* range = reinterpret_cast<const sys::Bound2d*>(argument);
        if (range && links.showDrawingPrint)
            links.showDrawingPrint(*range, this);
        return 0;
    }
    case kViewQueryMembers: {
        const auto* members = reinterpret_cast<const MemberIdList*>(argument);
        // Unlike for printing, a null list is a valid request here and is passed on as (null, 0),
        // the query over every floor.
        if (links.runQuery) {
            if (members)
                links.runQuery(members->data(), static_cast<int>(members->size()));
            else
                links.runQuery(nullptr, 0);
        }
        return 0;
    }
    case kViewQuerySelectedFloors:
        // With null handles the 1 is a marker for the floors chosen in the floor list, not a
        // count.
        if (links.runQuery)
            links.runQuery(nullptr, 1);
        return 0;
    default:
        return CView::WindowProc(WM_USER, service, argument);
    }
}

// ---- modal loop for library forms

int CADView::RunFormModal(ui::Form* form) {
    // The form is shown modeless with the main window disabled, which blocks the rest of the host
    // while this loop still delivers its paints and timers. The form object must outlive its
    // window, since its handle and result are read after the window is gone; it is not deleted
    // here.
    CWnd* mainWindow = AfxGetMainWnd();
    HWND main = mainWindow ? mainWindow->GetSafeHwnd() : nullptr;
    if (main)
        ::EnableWindow(main, FALSE);
    form->ShowModeless(GetSafeHwnd());
    CWinApp* app = AfxGetApp();
    MSG msg;
    // Closing the form destroys its window, and that ends the loop.
    while (form->Hwnd() && ::IsWindow(form->Hwnd())) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0) {
            // The application's own loop must still see the quit request.
            PostQuitMessage(-1);
            break;
        }
        if (got < 0)
            break;
        // The application's own translation comes first, as in its main loop; a message it
        // consumes must not be dispatched a second time.
        if (app && app->PreTranslateMessage(&msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    // The window still exists here only when the loop ended through a quit request or a
    // GetMessageW error.
    if (form->Hwnd() && ::IsWindow(form->Hwnd()))
        ::DestroyWindow(form->Hwnd());
    if (main)
        ::EnableWindow(main, TRUE);
    // The loop does no idle work while the form is open, so two idle steps are run once
    // afterwards.
    if (app) {
        app->OnIdle(0);
        app->OnIdle(1);
    }
    return form->GetDialogResult();
}

// ---- host callbacks of the document

void OnDocumentSelectionChanged(int count, int flag) {
    // The link is looked up at each call, so one that is set after the document was opened still
    // takes effect.
    if (HostViewLinks().selectionChanged)
        HostViewLinks().selectionChanged(count, flag);
}

void OnDocumentDataChanged(int changeBits) {
    if (HostViewLinks().dataChanged)
        HostViewLinks().dataChanged(changeBits);
}
