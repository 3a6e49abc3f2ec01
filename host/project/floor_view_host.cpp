/*
 * Answers the floor list's requests by passing them on to the open document, the main frame or the
 * active view. The object holds no state: document, frame and view are looked up at the time of
 * the call, so a project opened or closed in between is followed. When the one looked up is
 * absent, the request is dropped or answered with null.
 */
#include "host/project/floor_view_host.h"

#include "host/frame/main_frame.h"
#include "host/frame/view_bridge.h"
#include "host/project/add_building_dialog.h"
#include "host/project/progress_dialog.h"
#include "host/project/project_sheet_xml.h"
#include "host/project/sheet_floor_commands.h"
#include "host/shell/app_f.h"
#include "host/shell/settings_dialog.h"
#include "host/view/cad_view.h"
#include "host/view/linked_floors_dialog.h"
#include "tolvek/sys/document/document_a.h"

namespace {

sys::DocumentA* OpenDocument() {
    return theAppF.document;
}

CView* ActiveView() {
    // dynamic_cast gives null both for a missing main window and for one that is not a frame
    // window, so callers must test the result.
    auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    return frame ? frame->GetActiveView() : nullptr;
}

class ProgramHost final : public FloorViewHost {
public:
    sys::InDatabase* Database() override {
        sys::DocumentA* document = OpenDocument();
        return document ? document->GetInDatabase() : nullptr;
    }
    int DisplayMode() override { return sys::DocumentA::DisplayMode(); }
    void RunCommand(sys::CommandFunction function) override {
        if (sys::DocumentA* document = OpenDocument()) document->RunCommand(function);
    }
    void FloorChanged() override {
        if (HostMainFrame) HostMainFrame->ResetForFloor();
    }
    void ResetViewForFloor() override {
        // The active view may be absent or of another kind; the cast then gives null and nothing
        // is reset.
        if (auto* view = dynamic_cast<CADView*>(ActiveView())) view->ResetViewForFloor();
    }
    void LoadFloorSheet(std::uint64_t floor) override { ReadSheetXml(floor, &PumpMessagesCallback); }
    void ReloadFloorPane() override {
        if (HostMainFrame) HostMainFrame->ReloadFloorList();
    }
    void ClearSelection() override {
        if (HostMainFrame) HostMainFrame->OnSelectionChanged(0, 0);
    }
    void ClosePanels() override {
        if (HostMainFrame) HostMainFrame->HideSidePanes(true);
    }
    void SaveProject() override { SaveProjectThroughView(); }
    void Redraw3DView() override {
        // A view object can exist without a window, so the handle is tested as well as the cast.
        if (auto* view = dynamic_cast<CADView*>(ActiveView()); view && view->GetSafeHwnd()) view->InvalidateDrawing();
    }
    void Focus3DView() override {
        CView* view = ActiveView();
        if (view && view->GetSafeHwnd()) ::SetFocus(view->GetSafeHwnd());
    }
    void ShowPrompt(const wchar_t* text) override { theAppF.ShowPrompt(text); }
    void SheetCommand(UINT command) override {
        // Without a main frame the owner is null and the sheet command still runs.
        const HWND owner = HostMainFrame ? HostMainFrame->GetSafeHwnd() : nullptr;
        switch (command) {
        case ID_FLOOR_OPEN_SHEET: OpenFloorSheet(owner); break;
        case ID_FLOOR_EDIT_SHEET: EditFloorSheet(owner); break;
        case ID_FLOOR_REFRESH_SHEET: RefreshFloorSheet(owner); break;
        default: break;
        }
    }
    void OpenSettings(std::uint64_t floor) override { OpenSettingsDialog(floor); }
    void ShowDisplaySettings(HWND owner) override { ShowLinkedFloorsDialog(Database(), owner); }
    int RunBuildingDialog(AddBuildingDialog& dialog, HWND owner) override { return dialog.ShowDialog(owner); }
};

} // namespace

FloorViewHost& ProgramFloorViewHost() {
    // Built on the first call and kept until the program ends, so a FloorView can hold the
    // reference for its whole life.
    static ProgramHost host;
    return host;
}
