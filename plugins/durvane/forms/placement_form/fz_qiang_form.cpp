/*
 * Hosts the wall placement pages and shows those of the selected tab. The pages are children of
 * the form, so their visibility is handled here: OnTabSelecting hides them all, then OnTabSelected
 * shows the ones for the new index. OnLoad sets up tabs and typed values for each new window,
 * whether the form is shown or docked through CreateDocked. WndProc keeps the wall table and the
 * sections in step with the current floor.
 */
#include "plugins/durvane/forms/placement_form/fz_qiang_form.h"

#include <memory>

#include "platform/windows.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/forms/module_forms.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/host_editor.h"

namespace durvane {

namespace {

constexpr int kOrderStrip = 137;

} // namespace

// The formwork flag is declared before secondaryWalls in the class, so it is already set when it
// is passed on; reordering the members would hand over an unset value.
FZQiangForm::FZQiangForm() : formwork(IsFormworkEdition()), secondaryWalls(formwork) {
    tabs.Selecting = ui::MakeEventHandler(this, &FZQiangForm::OnTabSelecting);
    tabs.SelectedIndexChanged = ui::MakeEventHandler(this, &FZQiangForm::OnTabSelected);
    // The pages are the strip's siblings, not its children: the strip shows only the headers.
    AddChild(&wallTable);
    AddChild(&sections);
    AddChild(&openings);
    AddChild(&columnWalls);
    AddChild(&secondaryWalls);
    AddChild(&tabs);
}

FZQiangForm::~FZQiangForm() = default;

void FZQiangForm::OnLoad() {
    // The window is made anew each time the side pane shows the form: tabs, pages and the
    // groups' typed values are put back every time.
    if (formwork) {
        SetText(L"柱墙放置");
        tabs.AddTab(L"结构柱墙");
        wallTable.Hide();
        sections.Hide();
        openings.Hide();
    } else {
        SetText(L"墙放置");
        for (const wchar_t* tab : {L"墙表", L"剖面图", L"墙洞", L"结构墙"}) tabs.AddTab(tab);
        sections.Hide();
        openings.Hide();
        columnWalls.Hide();
        secondaryWalls.Hide();
        // The three order buttons' pictures: one strip of 16 x 16 cells, white transparent.
        wallTable.toolbar.SetImageSize(16, 16);
        wallTable.toolbar.LoadImageStrip(sys::ModuleInstance(), kOrderStrip, 16, 16, RGB(255, 255, 255));
    }
    columnWalls.Restore();
    secondaryWalls.Restore();
    ui::Form::OnLoad();
}

void FZQiangForm::CreateDocked(HWND parent) {
    // Read before the base call, so tabs are added once per window: a repeated call on a living
    // window, or a failed creation, skips the load and the first layout.
    const bool made = Hwnd() == nullptr;
    ui::Form::CreateDocked(parent);
    if (made && Hwnd() != nullptr) {
        OnLoad();
        int width = 0, height = 0;
        GetClientSize(&width, &height);
        OnSize(width, height);
    }
}

LRESULT FZQiangForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    bool refresh = message == WM_SHOWWINDOW && wParam != 0;
    if (message == WM_NOTIFY && lParam != 0) {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        // The code alone is not enough: the sender must be the form's parent, so the same number
        // from a child control causes no refresh.
        refresh = header->code == kFloorChangedCode && Hwnd() != nullptr && header->hwndFrom == GetParent(Hwnd());
    }
    if (refresh) {
        wallTable.RefreshTree();
        sections.RefreshSections();
    }
    return ui::Form::WndProc(message, wParam, lParam);
}

void FZQiangForm::OnSize(int width, int height) {
    if (height == 0) return;
    const RECT display = tabs.AdjustRect(width, height);
    const int c = display.top;
    // The strip gets just the header height. With a display top of 24 in a 300 by 700 form, the
    // table and sections start at 24 and are 676 high.
    tabs.SetBounds(0, 0, width, c);
    wallTable.SetBounds(0, c, width, height - c);
    sections.SetBounds(0, c, width, height - c);
    openings.SetBounds(Scaled(4), c + Scaled(7), width - Scaled(8), Scaled(147));
    columnWalls.SetBounds(Scaled(4), c + Scaled(7), width - Scaled(8), Scaled(207));
    // The column group ends at 7 + 207 = 214 below the headers, so starting at 230 leaves a gap of
    // 16 before scaling. Changing either height means moving this offset.
    secondaryWalls.SetBounds(Scaled(4), c + Scaled(230), width - Scaled(8), Scaled(secondaryWalls.FieldHeight() + 50));
}

void FZQiangForm::OnTabSelecting(ui::Control*, void*) {
    for (ui::Control* page : std::initializer_list<ui::Control*>{&wallTable, &sections, &openings, &columnWalls,
                                                                 &secondaryWalls})
        page->Hide();
}

void FZQiangForm::OnTabSelected(ui::Control*, void*) {
    ShowPagesOf(tabs.GetSelectedIndex());
}

void FZQiangForm::ShowPagesOf(int index) {
    switch (index) {
    case 0: wallTable.Show(); break;
    case 1: sections.Show(); break;
    case 2: openings.Show(); break;
    case 3:
        columnWalls.Show();
        secondaryWalls.Show();
        break;
    default: break;
    }
}

FZQiangForm* PlaceWallFormInstance() {
    return static_cast<FZQiangForm*>(ModuleWallForms().placementForm.get());
}

void ShowPlaceWallForm() {
    // Taken by reference so that a new form lands in the module's own slot, which keeps ownership;
    // the editor gets a bare pointer.
    std::unique_ptr<ui::Form>& slot = ModuleWallForms().placementForm;
    if (!slot) slot = std::make_unique<FZQiangForm>();
    if (sys::Editor* editor = sys::OpenEditor()) editor->ShowPanel(slot.get());
}

} // namespace durvane
