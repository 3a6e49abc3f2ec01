// FZQiangForm: the wall placement form, shown in the host's side pane. A tab strip across its
// top switches between its pages: the wall table, the sections, the openings, and the
// column-wall and secondary-wall groups shown together; the formwork edition offers only the
// last. The module keeps one instance from the first click on its button until it detaches.
#pragma once

#include "plugins/durvane/forms/placement_form/jie_gou_1_control.h"
#include "plugins/durvane/forms/placement_form/jie_gou_2_control.h"
#include "plugins/durvane/forms/placement_form/qiang_biao_control.h"
#include "plugins/durvane/forms/placement_form/qiang_dong_control.h"
#include "plugins/durvane/forms/placement_form/qiang_pmt_control.h"
#include "tolvek/ui/control/form.h"
#include "tolvek/ui/widgets/tab_control.h"

namespace durvane {

class FZQiangForm final : public ui::Form {
public:
    // The side pane's notice that the current floor or building changed.
    static constexpr UINT kFloorChangedCode = 100;

    FZQiangForm();
    ~FZQiangForm() override;

    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnSize(int width, int height) override;
    void OnLoad() override;
    // The side pane makes the window as a plain child; the form then loads as when shown.
    void CreateDocked(HWND parent) override;

    void OnTabSelecting(ui::Control* sender, void* args);
    void OnTabSelected(ui::Control* sender, void* args);
    // Shows the page or pages of a tab index (0 table, 1 sections, 2 openings, 3 the two groups).
    void ShowPagesOf(int index);

    bool formwork;
    JieGou_1_Control columnWalls;
    JieGou_2_Control secondaryWalls;
    QiangDong_Control openings;
    QiangBiao_Control wallTable;
    QiangPmt_Control sections;
    ui::TabControl tabs;
};

// The single instance, null until the first click on the button.
FZQiangForm* PlaceWallFormInstance();
// The ribbon callback: makes the instance on first use and shows it in the side pane of the
// active document's editor (no document: made, not shown).
void ShowPlaceWallForm();

} // namespace durvane
