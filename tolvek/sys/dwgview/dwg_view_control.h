// DwgViewControl: the drawing-sheet pane's control. It keeps the imported DWG sheets that
// the host reads into it, draws the current one with OpenGL, zooms and pans it, and runs two
// small tools for an owner window: CutTool cuts selected objects out into a new sheet,
// NameTool picks a text of the sheet as a sheet's name.
//
// Index:
//   dwg_view_control.cpp        construction, the window, sheets, owner, prompt, tools, fit
//   dwg_view_control_paint.cpp  the frame: objects (thick marks, display lists), rubber
//                               cursor, prompt label
//   dwg_view_control_input.cpp  the window procedure (mouse, wheel, destroy) and the cursor
//   dwg_view_control_pick.cpp   box picking of the current sheet's objects
//   dwg_view_cut_tool.cpp       CutTool
//   dwg_view_name_tool.cpp      NameTool
//   sheet_fit_box.cpp           the box a sheet is fitted to
//
// Messages the tools send to the owner window (SendMessageW, answered synchronously):
//
//   message                 wParam                          lParam               answer
//   kAskName   (WM_USER+1)  wchar_t[256] proposed name      0 first request,     1 accepted (name in
//                           (empty, or a picked text)       1 after a pick       the buffer), 3 pick the
//                                                                                name from the sheet,
//                                                                                else abandon
//   kCutOut    (WM_USER+2)  const wchar_t* accepted name    const ObjectList*    none: the owner writes
//                                                           copies, moved to the the objects as a sheet
//                                                           origin               during the message
//   kNamePicked(WM_USER+3)  const wchar_t* picked text      1                    none: the owner renames
//                           (possibly empty)                                     its selected sheet
//
// Tool states (mode follows the owner: 1 cut, 2 name, 0 none):
//
//   SetOwner(w, 1) --> CutTool: left click starts a box, next left click ends it (marks)
//        ^               | right click: marks -> selected list
//        |               |   none selected ............................ tool removed
//        |               |   kAskName(0) -> 1 ............ Cut -> kCutOut, tool removed
//        |               |               -> 3 ............ name picking: left click on a text
//        |               |                                 -> kAskName(text, 1): 1 Cut, 3 stay,
//        |               |                                    else tool removed
//        |               |               -> else ......... tool removed
//   right click in mode 1 with no tool (installs the cut tool again)
//
//   SetOwner(w, 2) --> NameTool: left click: tool removed, kNamePicked(text); right: removed
//   ShowSheet(another), SetOwner(null, ...) and WM_DESTROY remove the tool.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/windows.h"
#include "tolvek/sys/cad/cad_entity_list.h"
#include "tolvek/sys/document/jig/cursor_sele_box.h"
#include "tolvek/sys/gl/view_transform.h"

namespace sys {
class DrawJig;
class GLContext;
} // namespace sys

class DwgViewControl {
public:
    // The messages to the owner window.
    static constexpr UINT kAskName = WM_USER + 1;
    static constexpr UINT kCutOut = WM_USER + 2;
    static constexpr UINT kNamePicked = WM_USER + 3;
    // Answers to kAskName.
    static constexpr LRESULT kNameAccepted = 1;
    static constexpr LRESULT kPickName = 3;
    // The name buffer of kAskName and kNamePicked, in characters with the terminating NUL.
    static constexpr int kNameBufferSize = 256;

    // Modes of SetOwner.
    static constexpr int kModeNone = 0;
    static constexpr int kModeCut = 1;
    static constexpr int kModeName = 2;

    // Pick modes.
    static constexpr int kPickCrossing = 1; // what the rectangle touches
    static constexpr int kPickWindow = 2;   // what lies wholly inside it

    // The copies handed to the owner with kCutOut; freed when the message returns.
    using ObjectList = std::vector<std::unique_ptr<sys::CadEntity>>;

    // One sheet: its objects (an entry's flags are its mark: 0 normal, 1 selected), the
    // OpenGL display list of its drawing (0: none yet) and its view.
    struct Sheet {
        sys::CadEntityList objects;
        int displayList = 0;
        sys::ViewTransform view;
    };

    // A tool of the control: it receives the clicks while it is current. No base; slots in
    // order: Attach, Detach, OnButtonDown, CursorKind. Tools are members of the control and
    // destroyed by their own type.
    class Tool {
    public:
        // The tool becomes current: it keeps the control and sets the prompt.
        virtual void Attach(DwgViewControl* control);
        // The tool stops being current.
        virtual void Detach();
        // flags: 1 the left button, 2 the right one; (x, y) window pixels from the top left.
        virtual void OnButtonDown(int flags, int x, int y) = 0;
        // 0 crosshair with a gap and a small box, 1 the small box, 2 the full crosshair.
        virtual int CursorKind() = 0;

    protected:
        Tool() = default;
        Tool(const Tool&) = delete;
        Tool& operator=(const Tool&) = delete;
        ~Tool() = default;

        DwgViewControl* control_ = nullptr;
    };

    // Selects objects with boxes until the right button, then asks the owner for a name and
    // hands it copies of the selected objects moved to the origin.
    class CutTool final : public Tool {
    public:
        CutTool() = default;
        ~CutTool() = default;
        void Attach(DwgViewControl* control) override;
        void Detach() override;
        void OnButtonDown(int flags, int x, int y) override;
        int CursorKind() override { return 2; }

        bool NamePicking() const { return namePicking_; }
        const std::vector<sys::CadEntity*>& Selected() const { return selected_; }

    private:
        void OnLeftButton(int x, int y);
        void OnRightButton();
        // Hands the owner the copies under the name, then ends the tool.
        void Cut(const wchar_t* name);

        std::int32_t namePicking_ = 0;
        std::vector<sys::CadEntity*> selected_; // objects of the current sheet, not owned
    };

    // Picks one text of the sheet as the name of the owner's selected sheet.
    class NameTool final : public Tool {
    public:
        NameTool() = default;
        ~NameTool() = default;
        void Attach(DwgViewControl* control) override;
        void OnButtonDown(int flags, int x, int y) override;
        int CursorKind() override { return 1; }
    };

    DwgViewControl();
    ~DwgViewControl();
    DwgViewControl(const DwgViewControl&) = delete;
    DwgViewControl& operator=(const DwgViewControl&) = delete;

    // ---- the window -----------------------------------------------------------------------
    // Keeps the window and makes its GL context, on a black background.
    void AttachWindow(HWND window);
    // WM_DESTROY, WM_PAINT, WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN,
    // WM_MBUTTONDBLCLK and WM_MOUSEWHEEL; the window's default handling runs afterwards.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // WM_SETCURSOR: the current tool's cursor (kind 0 without a tool); true when one was set.
    bool SetCursor();

    // ---- sheets ---------------------------------------------------------------------------
    // A sheet with no objects, appended; the host fills its objects.
    Sheet* NewSheet();
    // Makes the sheet (or none) current, ending the tool and the owner's mode; nothing when
    // it is current already.
    void ShowSheet(Sheet* sheet);
    // Frees the sheet with its objects and display list; a sheet the control does not hold
    // is left alone.
    void RemoveSheet(Sheet* sheet);
    // now false: fits at the next paint. now true: fits the current sheet's view to its
    // objects in the client area (SheetFitBox: all of them when the view can show them whole,
    // else the main body of the drawing).
    void Fit(bool now);
    // On: each sheet's drawing is compiled once into a display list. Repaints.
    void SetDisplayListMode(bool on);

    // ---- owner and tools ------------------------------------------------------------------
    // Mode 1 installs the cut tool and mode 2 the name tool for the window; no window removes
    // the tool.
    void SetOwner(HWND owner, int mode);
    // The label drawn beside the cursor; null removes it.
    void SetPrompt(const wchar_t* text);
    // Ends the current tool (its marks cleared), then starts the new one (or none). Repaints.
    void SetTool(Tool* tool);
    // Marks (mark 1) the current sheet's unmarked objects that the rectangle (window pixels)
    // catches in the mode, all of them or the first only; with type names (a null-terminated
    // list of tags) only objects of those tags. The count of objects marked; 0 without a
    // current sheet or GL context. Repaints.
    int Pick(POINT pixel, const RECT& rectangle, int mode, bool firstOnly, const char* const* typeNames);

    // ---- state ----------------------------------------------------------------------------
    HWND Window() const { return window_; }
    sys::GLContext* Context() const { return gl_.get(); }
    Sheet* CurrentSheet() const { return current_; }
    const std::vector<std::unique_ptr<Sheet>>& Sheets() const { return sheets_; }
    Tool* CurrentTool() const { return tool_; }
    CutTool& GetCutTool() { return cutTool_; }
    NameTool& GetNameTool() { return nameTool_; }
    int Mode() const { return mode_; }
    HWND Owner() const { return owner_; }
    bool FitPending() const { return fitPending_; }
    bool DisplayListMode() const { return displayListMode_; }
    bool HasPromptLabel() const { return !labelPixels_.empty(); }
    sys::DrawJig* RubberCursor() const { return rubberCursor_; }
    const sys::CursorSeleBox& SelectionBox() const { return selectionBox_; }
    const sys::ViewTransform& OwnView() const { return ownView_; }

    // The window pixel (from the top left) of a model point in the current sheet's view, and
    // the model point under a pixel at depth 0; false without a current sheet or a client
    // area.
    bool ModelToPixel(const sys::Point3d& model, sys::Point3d* pixel) const;
    bool PixelToModel(int x, int y, sys::Point3d* model) const;

private:
    void Paint();
    // Draws the current sheet's objects: all of them, or only the marked ones, thick.
    // `direct`: drawn into the frame, not into a display list (marks drawn thick while the
    // cut tool is current).
    void DrawObjects(bool selectedOnly, bool direct);
    void OnButtonDown(UINT message, WPARAM wParam, LPARAM lParam);
    void OnMouseMove(WPARAM wParam, LPARAM lParam);
    void OnMouseWheel(WPARAM wParam);
    void OnDestroy();
    // Pick, also answering the first object marked.
    int PickObjects(POINT pixel, const RECT& rectangle, int mode, bool firstOnly,
                    const char* const* typeNames, sys::CadEntry** firstHit);
    // Picks the first text in the +-10-pixel box about (x, y) and copies its text (at most
    // kNameBufferSize - 1 characters) into the buffer, which is cleared first; the text's
    // mark is reset.
    void PickName(int x, int y, wchar_t* buffer);
    // Ends the current tool without repainting: label, rubber cursor and marks cleared.
    void DetachTool();
    void ClearMarks(Sheet* sheet);
    // Deletes the sheet's display list, with the context made current.
    void DeleteDisplayList(Sheet& sheet);
    // The cursor's position in the window.
    POINT CursorInWindow() const;
    SIZE ClientSize() const;

    // ---- fields, in the order the control keeps them ----
    HWND window_ = nullptr;
    sys::ViewTransform ownView_; // the view when no sheet is shown
    std::unique_ptr<sys::GLContext> gl_;
    POINT panAnchor_{0, 0};
    bool fitPending_ = false;
    std::vector<std::unique_ptr<Sheet>> sheets_;
    Sheet* current_ = nullptr;
    std::int32_t mode_ = kModeNone;
    HWND owner_ = nullptr;
    std::vector<std::uint8_t> labelPixels_; // BGR, rows from the bottom; empty: no label
    std::int32_t labelWidth_ = 0;
    std::int32_t labelHeight_ = 0;
    sys::DrawJig* rubberCursor_ = nullptr;
    sys::CursorSeleBox selectionBox_;
    Tool* tool_ = nullptr;
    CutTool cutTool_;
    NameTool nameTool_;
    bool displayListMode_ = true;
};
