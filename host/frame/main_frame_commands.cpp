// The main frame's ribbon commands: 3D views, the rebar view, named commands of the
// library and the plug-ins, hiding and showing members, floor overlays and snapping.
#include <cstdio>
#include <map>
#include <memory>

#include "host/frame/calc_context.h"
#include "host/frame/main_frame.h"
#include "host/frame/member_commands.h"
#include "host/print/cover_design.h"
#include "host/project/partition_form.h"
#include "host/project/property_pane.h"
#include "host/quantity/formwork/mold_table.h"
#include "host/quantity/formwork/mold_table_form.h"
#include "host/quantity/table_view_pane.h"
#include "host/shell/app_f.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/document/command/mold_polyline_form.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/document/prompt/in_editor.h"
#include "tolvek/sys/pick/display_mode.h"

namespace {

sys::DocumentA* CommandsOpenDocument() { return theAppF.document; }

bool HasCurrentFloor(sys::DocumentA* document) {
    return document && document->GetInDatabase() && document->CurrentFloorId() != 0;
}

sys::InBlockTable* MainFrameCommandsCurrentFloor(sys::DocumentA* document) {
    if (!HasCurrentFloor(document)) return nullptr;
    return dynamic_cast<sys::InBlockTable*>(document->GetInDatabase()->Lookup(document->CurrentFloorId()));
}

// The 3D views of the three buttons; a second press (or a press of another of them) goes
// back to the plan.
void ShowWhole3D(CMainFrame& frame, int mode) {
    sys::DocumentA* document = CommandsOpenDocument();
    if (!document) return;
    const int state = sys::DocumentA::DisplayMode();
    if (state == sys::kDisplayRebar) return;
    if (mode == 4 && !HasCurrentFloor(document)) return;
    if (state == sys::kDisplayBuilding || state == sys::kDisplayFloor3d || state == sys::kDisplayAllBuildings) {
        document->SetDisplayMode(0);
        document->Redraw();
        return;
    }
    frame.HideSidePanes(true);
    document->SetDisplayMode(mode);
    if (mode == 3 || mode == 5) document->Redraw();
    document->SetStandardView(5, false);
    // Fitted as the turned view sees the scene: the plan's fit would make the view a plan
    // again and size it by the floor's outline, not by what the turned view shows.
    document->ZoomToEntities(nullptr, 0, 0.0);
    document->Redraw();
}

// The named commands of the ribbon's buttons.
const char* NamedCommand(UINT id) {
    static const std::map<UINT, const char*> names = {
        {32862, "ToFront"},       {32863, "ToAfter"},        {32865, "LockRebar"},    {32866, "UnlockRebar"},
        {32879, "AxisGridInput"}, {32880, "AxisGridOffset"}, {32881, "AxisGridMove"}, {32885, "RebarExtend"},
        {32886, "RebarCutof"},    {32887, "RebarJoin"},      {32888, "RebarExplode"}, {32891, "RebarMerge"},
        {32889, "RebarComJoin"},  {32890, "RebarSetEnd"},    {32894, "AddGrip"},      {32895, "SetNumber"},
    };
    const auto found = names.find(id);
    return found == names.end() ? nullptr : found->second;
}

} // namespace

void CMainFrame::OnShowBuilding3D() { ShowWhole3D(*this, 3); }

void CMainFrame::OnShowAll3D() { ShowWhole3D(*this, 5); }

void CMainFrame::OnShowFloor3D() { ShowWhole3D(*this, 4); }

void CMainFrame::OnShowRebar() {
    sys::DocumentA* document = CommandsOpenDocument();
    if (!document) return;
    const int state = sys::DocumentA::DisplayMode();
    if (state == sys::kDisplayBuilding || state == sys::kDisplayFloor3d || state == sys::kDisplayAllBuildings)
        document->SetDisplayMode(0);
    // The command thread refuses to start in the rebar view; this command starts from it.
    const int remembered = sys::DocumentA::DisplayMode();
    sys::StoreDisplayMode(sys::kDisplayFloor);
    document->RunCommand(&ShowMemberRebar);
    sys::StoreDisplayMode(remembered);
}

void CMainFrame::OnHideRebar() {
    if (m_rebarListPane && m_rebarListPane->GetSafeHwnd() && m_rebarListPane->IsVisible()) {
        m_rebarListPane->ShowPane(FALSE, FALSE, FALSE);
        RecalcLayout();
    }
    if (sys::DocumentA* document = CommandsOpenDocument()) {
        document->ResetRebarHidden();
        document->SetDisplayMode(0);
        document->SetStandardView(0, true);
    }
    if (m_rebarListPane) m_rebarListPane->Clear();
}

void CMainFrame::OnMoldFormat() {
    if (m_moldPane && m_moldPane->GetSafeHwnd() && m_moldPane->IsVisible()) {
        m_moldPane->ShowPane(FALSE, FALSE, FALSE);
        RecalcLayout();
        return;
    }
    sys::DocumentA* document = CommandsOpenDocument();
    if (HasCurrentFloor(document)) document->RunCommand(&RequestMoldPane);
}

// The cover page designer, for the open project only.
void CMainFrame::OnCoverDesign() { host::print::RunCoverDesign(this); }

void CMainFrame::OnNamedCommand(UINT nID) {
    sys::DocumentA* document = CommandsOpenDocument();
    const char* name = NamedCommand(nID);
    if (!document || !name) return;
    if (nID == 32862 || nID == 32863) document->SetDisplayMode(0);
    document->RunCommandByName(name);
}

void CMainFrame::OnHideMembers() {
    sys::DocumentA* document = CommandsOpenDocument();
    if (!document || sys::DocumentA::DisplayMode() != sys::kDisplayFloor) return;
    document->RunCommand(&HideMembers);
}

void CMainFrame::OnShowAllMembers() {
    if (sys::DocumentA::DisplayMode() != sys::kDisplayFloor) return;
    ShowAllComponentCategories(theAppF.categoryRoots);
    if (sys::DocumentA* document = CommandsOpenDocument()) document->RunCommand(&ShowAllMembers);
}

void CMainFrame::OnToggleDrawingSheet() {
    sys::DocumentA* document = CommandsOpenDocument();
    if (sys::InBlockTable* floor = MainFrameCommandsCurrentFloor(document)) {
        floor->SetDrawingShown(!floor->IsDrawingShown());
        document->Redraw();
    }
}

void CMainFrame::OnUpdateToggleDrawingSheet(CCmdUI* pCmdUI) {
    sys::DocumentA* document = CommandsOpenDocument();
    sys::InBlockTable* floor = MainFrameCommandsCurrentFloor(document);
    pCmdUI->SetCheck(floor && floor->IsDrawingShown() ? 1 : 0);
}

void CMainFrame::OnShowLowerFloor() {
    sys::DocumentA* document = CommandsOpenDocument();
    if (!document) return;
    document->SetNeighbourFloor(document->NeighbourFloor() == 0 ? 1 : 0);
    document->Redraw();
}

void CMainFrame::OnUpdateShowLowerFloor(CCmdUI* pCmdUI) {
    sys::DocumentA* document = CommandsOpenDocument();
    pCmdUI->SetCheck(document && document->NeighbourFloor() == 1 ? 1 : 0);
}

void CMainFrame::OnShowUpperFloor() {
    sys::DocumentA* document = CommandsOpenDocument();
    if (!document) return;
    document->SetNeighbourFloor(document->NeighbourFloor() == 0 ? 2 : 0);
    document->Redraw();
}

void CMainFrame::OnUpdateShowUpperFloor(CCmdUI* pCmdUI) {
    sys::DocumentA* document = CommandsOpenDocument();
    pCmdUI->SetCheck(document && document->NeighbourFloor() == 2 ? 1 : 0);
}

void CMainFrame::OnToggleSnap() {
    ObjectSnapEnabled = !ObjectSnapEnabled;
    sys::DocumentA::SetSnapSwitch(ObjectSnapEnabled);
}

void CMainFrame::OnUpdateToggleSnap(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(CommandsOpenDocument() && ObjectSnapEnabled ? 1 : 0);
}

void CMainFrame::OnMoldPolyline() {
    sys::DocumentA* document = CommandsOpenDocument();
    if (!document || !document->GetInEditor()) return;
    // The form's window owns it once the side panel has made one: the form deletes itself
    // with its window. A panel that made none leaves it here.
    auto form = std::make_unique<sys::MoldPolylineForm>();
    document->GetInEditor()->ShowPanel(form.get());
    if (::IsWindow(form->Hwnd())) form.release();
}

void CMainFrame::OnOpenConsole() {
    // There is no separate console window here: the process's standard output already is
    // the terminal the program was started from, in text mode.
    std::fflush(stdout);
}

void CMainFrame::OnCalculate() {
    sys::DocumentA* document = CommandsOpenDocument();
    if (!document) return;
    document->SetDisplayMode(0);
    document->RunCommand(&SelectComponentsToCalculate);
}

void CMainFrame::OnPartitionCommand(UINT id) {
    if (id == ID_PARTITION_DRAW_A)
        OnPartitionDrawRect();
    else if (id == ID_PARTITION_DRAW_B)
        OnPartitionDrawPolygon();
    else if (id == ID_PARTITION_FORM)
        OnPartitionForm(GetSafeHwnd());
}

void CMainFrame::OnMoldReport() { ShowMoldReport(); }

void CMainFrame::OnMoldCompute() {
    sys::DocumentA* document = CommandsOpenDocument();
    if (!document) return;
    document->SetDisplayMode(0);
    document->RunCommand(&SelectComponentsForFormwork);
}
