// Form_FZ_CT: the side-panel dialog "承台放置". Its two pages, "三桩" and "六边形", each show
// a schematic of their cap whose ID'd texts are the page's current values and take a typed
// value in place (schematic_values.h). "放置" and, on the hexagonal page, "两点放置" hand the
// document the placement commands, which take their copy of the values when they start.
#pragma once

#include <cstdint>

#include "plugins/haldric/dialog/form_ct_ls.h"
#include "plugins/haldric/placement/placement_values.h"
#include "tolvek/ui/control/form.h"
#include "tolvek/ui/shape/shape_control.h"
#include "tolvek/ui/widgets/button.h"
#include "tolvek/ui/widgets/group_box.h"
#include "tolvek/ui/widgets/tab_control.h"

namespace haldric {

class Form_FZ_CT final : public ui::Form {
public:
    // The schematic documents (resource type "TEXT"): with bars, and without them for the
    // formwork edition.
    static constexpr int kThreePileSchematic = 112;
    static constexpr int kHexagonSchematic = 105;
    static constexpr int kFormworkThreePileSchematic = 114;
    static constexpr int kFormworkHexagonSchematic = 113;

    Form_FZ_CT();
    ~Form_FZ_CT() override;

    void OnSize(int width, int height) override;
    void OnLoad() override;
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    ui::TabControl tabs;
    ui::Control* pages[2] = {};
    ui::GroupBox threePilePage;
    ui::GroupBox hexPage;
    ui::Button threePilePlace;
    ui::Button threePileHistory;
    ui::Button hexPlace;
    ui::Button hexHistory;
    ui::Button hexTwoPoints;
    ui::ShapeControl threePileSchematic;
    ui::ShapeControl hexSchematic;
    // The records and numbers of both pages. They live with the module (placement_values.h),
    // as the dialog does, so a dialog made again keeps them.
    PlacementValues& values;
    // The drop-down of both "历史承台" buttons; its window lives only while it is shown.
    Form_CT_LS history{*this};

    void OnPlaceThreePileClick(ui::Control* sender, void*);
    void OnPlaceHexagonClick(ui::Control* sender, void*);
    void OnTwoPointHexagonClick(ui::Control* sender, void*);
    // Fill the history list with the page's caps and open it against the button.
    void OnThreePileHistoryClick(ui::Control* sender, void*);
    void OnHexagonHistoryClick(ui::Control* sender, void*);
    void OnTabSelecting(ui::Control* sender, bool* cancel);
    void OnTabSelected(ui::Control* sender, void*);

private:
    // What each schematic hands back to the value callbacks: the dialog and the page code.
    struct Page {
        Form_FZ_CT* form;
        int code;
    };
    // A schematic draws onto a surface of the size its window had when it took its drawing
    // context: the documents are loaded anew when the schematics change size.
    void LoadSchematics();
    static int GetSchematicValue(std::uint16_t id, void* page, wchar_t* buffer);
    static void SetSchematicValue(std::uint16_t id, const wchar_t* text, void* page,
                                  ui::ShapeControl::ManageShape* document);

    Page threePileCode_{this, 5};
    Page hexCode_{this, 3};
    HWND loadedFor_ = nullptr;
};

// The module's one dialog, made on the first click of 三桩承台; null before and after detach.
Form_FZ_CT* PlacementForm();
// The ribbon callback of 三桩承台: makes the dialog on first use and shows it in the side panel.
void OnPlaceThreePileCap();
// Code 2: frees the dialog when there is one.
void ClosePlacementForm();

} // namespace haldric
