// The view's links to the main frame: what the host's view reaches of the frame by default.
// The print, drawing-sheet and component forms belong to other parts of the host, which
// link them in here.
#include "host/frame/main_frame.h"
#include "host/print/components_form.h"
#include "host/print/drawing_print_form.h"
#include "host/print/print_table_form.h"
#include "host/project/dwg_form.h"
#include "host/quantity/query_form.h"
#include "host/view/cad_view.h"
#include "platform/afx/ribbon_bar.h"
#include "platform/afx/ribbon_base_element.h"
#include "platform/windows.h"

namespace {

void ShowDockForm(ui::Control* form) {
    if (HostMainFrame)
        HostMainFrame->ShowDockForm(form);
}

void SelectionChanged(int count, int flag) {
    if (HostMainFrame)
        HostMainFrame->OnSelectionChanged(count, flag);
}

void DataChanged(int bits) {
    if (HostMainFrame)
        HostMainFrame->SetPropertyPaneState(static_cast<std::uint32_t>(bits));
}

void DisplayModeChanged(int mode) {
    if (HostMainFrame)
        HostMainFrame->Update3DButtonText(mode);
}

void PrepareProjectChange() {
    if (HostMainFrame)
        HostMainFrame->ResetForProject();
}

void HideRebar() {
    if (HostMainFrame)
        HostMainFrame->OnHideRebar();
}

void ClosePanels(bool closeForm) {
    if (HostMainFrame)
        HostMainFrame->HideSidePanes(closeForm);
}

void ReloadFloorPane() {
    if (HostMainFrame)
        HostMainFrame->ReloadFloorList();
}

void SetFloorPaneCaption(const wchar_t* text) {
    if (HostMainFrame)
        HostMainFrame->SetFloorPaneCaption(text);
}

void SetSyncTimer(bool on) {
    if (!HostMainFrame || !HostMainFrame->GetSafeHwnd())
        return;
    if (on)
        HostMainFrame->SetTimer(kSyncTimer, kSyncTimerPeriod);
    else
        HostMainFrame->KillTimer(kSyncTimer);
}

void SelectedFloors(std::vector<std::uint64_t>& out) {
    if (HostMainFrame)
        HostMainFrame->GetSelectedFloors(out);
}

// The rebar statistics, run modally; without an open document the form is not made.
void RunQuery(const std::uint64_t* handles, int count) {
    QueryForm::HostServices().selectedFloorIds = &SelectedFloors;
    try {
        QueryForm form(handles, count, HostMainFrame);
        form.DoModal();
    } catch (const char*) {
    }
}

const CImage* StartImage() { return HostMainFrame ? &HostMainFrame->StartImage() : nullptr; }

// The element's rectangle is in the ribbon bar's client coordinates.
bool RibbonElementRect(UINT id, RECT* screenRect) {
    if (!HostMainFrame)
        return false;
    CMFCRibbonBar& ribbon = HostMainFrame->Ribbon();
    CMFCRibbonBaseElement* element = ribbon.FindByID(id);
    if (!element || !ribbon.GetSafeHwnd())
        return false;
    const RECT& r = element->GetRect();
    POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
    ::ClientToScreen(ribbon.GetSafeHwnd(), &corners[0]);
    ::ClientToScreen(ribbon.GetSafeHwnd(), &corners[1]);
    *screenRect = RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
    return true;
}

// The display-filter drop-down under ribbon button 32830, which must know the button to
// tell a click on it (closing the drop-down) from one elsewhere.
bool ShowComponents(CWnd* view, const RECT& screenRect) {
    RibbonElementRect(32830, &host::print::ComponentsForm::CategoryButton());
    return host::print::ShowComponentsForm(view, screenRect);
}

} // namespace

ViewLinks MainFrameViewLinks() {
    ViewLinks links;
    links.showDockForm = &ShowDockForm;
    links.selectionChanged = &SelectionChanged;
    links.dataChanged = &DataChanged;
    links.displayModeChanged = &DisplayModeChanged;
    links.startImage = &StartImage;
    links.ribbonElementRect = &RibbonElementRect;
    links.showDwgForm = &ShowSheetForm;
    links.runQuery = &RunQuery;
    links.showRebarPrint = &host::print::ShowRebarPrintForm;
    links.showDrawingPrint = &host::print::ShowDrawingPrintForm;
    links.showComponents = &ShowComponents;
    links.prepareProjectChange = &PrepareProjectChange;
    links.hideRebar = &HideRebar;
    links.closePanels = &ClosePanels;
    links.reloadFloorPane = &ReloadFloorPane;
    links.setFloorPaneCaption = &SetFloorPaneCaption;
    links.setSyncTimer = &SetSyncTimer;
    return links;
}
