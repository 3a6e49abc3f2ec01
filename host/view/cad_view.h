// CADView: the one view of the host's frame. It owns the open project's document, hands it
// painting, sizing, mouse, wheel and keys, answers the view services (WM_USER) through which
// commands and the host services reach the UI thread, and shows the start page or the start
// image while no floor is open. Its ribbon commands are in cad_view_commands.cpp.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/afx/view.h"

namespace sys {
class Database;
class DocumentA;
class GLContext;
struct Bound2d;
} // namespace sys

namespace ui {
class Control;
class Form;
} // namespace ui

class CImage;
class LogoHtmlView;

// The floor list's cross-floor copy and paste: the copied member handles, the database they
// belong to and the floor they were copied from. The view keeps it; the floor list reaches
// it through view service 3.
struct CrossFloorCopyBuffer {
    std::vector<std::uint64_t> handles;
    sys::Database* database = nullptr;
    std::uint64_t floorId = 0;
};

// WM_USER sent or posted to the view, the service in wParam.
enum ViewService : WPARAM {
    kViewOpenFileDialog = 1,  // lParam OPENFILENAMEW*: the standard open-file dialog
    kViewDockForm = 2,        // lParam ui::Control*: shown in the dock-form pane
    kViewCopyBuffer = 3,      // answers the address of the copy buffer
    kViewPrintMembers = 4,    // lParam MemberIdList*: the rebar-list print form
    kViewPrintDrawing = 5,    // lParam sys::Bound2d*: the drawing print form
    kViewQueryMembers = 6,    // lParam MemberIdList* or null: rebar statistics
    kViewQuerySelectedFloors = 7,
};

// What the view reaches of other parts of the host: the main frame (its dock-form pane,
// selection and property notifications, whole-floor 3D button, start image) and forms of
// the project, print and quantity code (print forms, statistics dialog, drawing-sheet form,
// component pop-up). Their owners fill these in at start-up; whatever is missing is left
// out (a service then does nothing and answers as usual).
struct ViewLinks {
    void (*showDockForm)(ui::Control* form) = nullptr;
    // Both answer false when nothing was shown; they delete a form that was not shown.
    bool (*showRebarPrint)(const std::uint64_t* handles, int count, CWnd* view) = nullptr;
    bool (*showDrawingPrint)(const sys::Bound2d& range, CWnd* view) = nullptr;
    // Modal rebar statistics: (handles, count), (null, 0) every floor of the building,
    // (null, 1) the floors chosen in the floor list.
    void (*runQuery)(const std::uint64_t* handles, int count) = nullptr;
    // The drawing-sheet form shown normally (made with the view as parent when needed).
    void (*showDwgForm)(CWnd* view) = nullptr;
    // The component display pop-up in the screen rectangle, owned by the view; false when
    // nothing was shown (the form is then deleted).
    bool (*showComponents)(CWnd* view, const RECT& screenRect) = nullptr;
    // The screen rectangle of the ribbon element of a command id; false when there is none.
    bool (*ribbonElementRect)(UINT id, RECT* screenRect) = nullptr;
    void (*selectionChanged)(int count, int flag) = nullptr;
    void (*dataChanged)(int changeBits) = nullptr;
    void (*displayModeChanged)(int mode) = nullptr;
    // The main frame's start image; null or empty when there is none.
    const CImage* (*startImage)() = nullptr;

    // ---- what the project operations reach of the frame and of the project code ----
    // Before another project is opened: the sync timer stopped, layer 1 chosen, the rebar
    // view and the side panels closed, the property pane emptied.
    void (*prepareProjectChange)() = nullptr;
    void (*hideRebar)() = nullptr;
    void (*closePanels)(bool closeForm) = nullptr;
    void (*reloadFloorPane)() = nullptr;
    void (*setFloorPaneCaption)(const wchar_t* text) = nullptr;
    // The network file-sync timer armed (true) or stopped.
    void (*setSyncTimer)(bool on) = nullptr;
};
ViewLinks& HostViewLinks();
// The links to the host's main frame (the defaults of HostViewLinks).
ViewLinks MainFrameViewLinks();

// Where the start image goes in a client area: its size at 96 dots per inch converted to
// the device's, shrunk (never grown) to fit with its aspect kept, centred.
RECT StartImagePlacement(int imageWidth, int imageHeight, int dpiX, int dpiY, int clientWidth, int clientHeight);

class CADView : public CView {
    DECLARE_DYNCREATE(CADView)

public:
    CADView();
    ~CADView() override;

    // The open project's document, null while none is open.
    sys::DocumentA* Document() const { return document_.get(); }
    // Replaces the document (the previous one is freed) and hands it the host callbacks.
    void SetDocument(std::unique_ptr<sys::DocumentA> document);
    // True when a document is open and its database has a current floor.
    bool HasFloor() const;
    LogoHtmlView* StartPage() const { return startPage_; }
    // The project code destroys the start page when it first reads a floor's sheets.
    void DestroyStartPage();
    // After a change that draws nothing itself: the next paint draws the view anew, not the
    // frame it kept.
    void InvalidateDrawing();

    // Creates the start page once, when an address is configured.
    void ShowStartPage();
    // Runs a library form modally in a loop of its own; answers its dialog result.
    int RunFormModal(ui::Form* form);

    // ---- project operations (cad_view_project.cpp) ----
    // Opens the project whose header is at path; a leading "&" skips the question whether
    // to save the open project. False when nothing was opened (the open project stays).
    bool OpenProject(const wchar_t* path);
    // Asks for a name and a location with the new-project form and creates the project.
    void NewProject();
    // Writes the open project; false when a file could not be written (each failure is
    // said once) or nothing was written because no plug-in is loaded.
    bool SaveProject();
    // Creates the project "<location>\<name>" (on the network store for an "IP:" location)
    // and makes it the open one; what NewProject does once the form was answered. False
    // when it was not created, or its header or first model could not be written (said).
    bool CreateProject(const std::wstring& location, const std::wstring& name);
    // The open-file dialog for project headers, then OpenProject.
    void ShowOpenProjectDialog();
    // The project's name, null without a document.
    const wchar_t* ProjectName() const;
    // The floor pane calls it when the current floor changes or a floor goes.
    void ResetViewForFloor();

    // True when the header is to be written again at the next save.
    bool rewriteHeader = false;

    void OnDraw(CDC* pDC) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CrossFloorCopyBuffer copyBuffer;

    // ---- commands ----
    afx_msg void OnViewUndo();
    afx_msg void OnViewRedo();
    afx_msg void OnLook3D();
    afx_msg void OnPlanRotation(UINT id);
    afx_msg void OnStandardView(UINT id);
    afx_msg void OnNamedCommand(UINT id);
    afx_msg void OnComponentDisplay();
    afx_msg void OnDwgOpen();
    afx_msg void OnDwgPoint();
    afx_msg void OnDwgShowAll();
    // Hands the command function of the id to the document's command thread.
    afx_msg void OnCommandFunction(UINT id);

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnMButtonUp(UINT flags, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    afx_msg void OnButtonDblClk(UINT flags, CPoint point);
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);

    DECLARE_MESSAGE_MAP()

private:
    LRESULT OnViewService(WPARAM service, LPARAM argument);
    // The document leaves the host services first, then goes.
    void DestroyDocument();
    // Makes the document the view's and the host's open one.
    void InstallDocument(std::unique_ptr<sys::DocumentA> document);
    void DrawStartImage(CDC* dc, const RECT& client);

    std::unique_ptr<sys::DocumentA> document_;
    // The window's GL context between two documents: the next one draws with it.
    std::unique_ptr<sys::GLContext> keptContext_;
    LogoHtmlView* startPage_ = nullptr; // child window; the framework deletes it
};

// The host callbacks the project operations hand the document.
void OnDocumentSelectionChanged(int count, int flag);
void OnDocumentDataChanged(int changeBits);
