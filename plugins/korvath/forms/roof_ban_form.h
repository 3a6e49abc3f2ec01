// RoofBanForm: the side-panel form "屋面板". Three pages, 面筋 (top bars), 底筋 (bottom bars
// and bottom slab) and 盖筋 (cover bars), show the working records that the next roof-slab
// members receive; their buttons start the roof-slab commands. The commands, on the command
// thread, fetch a member's data by message, which also advances the name patterns. The
// records come from the module's roof-slab settings when the window is made and go back,
// and to the project's file, when it is destroyed.
#pragma once

#include "plugins/korvath/specs/roof_slab_bar_set.h"
#include "tolvek/ui/control/side_panel_form.h"
#include "tolvek/ui/widgets/button.h"
#include "tolvek/ui/widgets/group_box.h"
#include "tolvek/ui/widgets/label.h"
#include "tolvek/ui/widgets/tab_control.h"
#include "tolvek/ui/widgets/text_box.h"

namespace korvath {

class RoofBanForm final : public ui::SidePanelForm {
public:
    // Sent by the commands, lParam a RoofSlabBarSet* (1026, 1027) or a record with a
    // RoofCoverBarSet at its head (1028, 1029).
    static constexpr UINT kTopBarRecord = 1026;
    static constexpr UINT kBottomBarRecord = 1027;
    static constexpr UINT kCoverBarData = 1028;
    static constexpr UINT kCoverBarName = 1029;

    enum PageIndex { kTopPage = 0, kBottomPage = 1, kCoverPage = 2, kPageCount = 3 };
    // The rows of a page, by label.
    enum Row { kName = 0, kSpec = 1, kThickness = 2, kLeftEnd = 2, kRightEnd = 3 };

    RoofBanForm();
    ~RoofBanForm() override;

    // Rows, texts and events; once. The formwork edition has the 底筋 page only, without its
    // 规格 row, and no tabs.
    void Initialize(bool formworkEdition);

    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnSize(int width, int height) override;

    // Loads the records once for each window.
    void OnLoad() override;
    // The working records from the module's defaults, shown in the boxes; also without a
    // window.
    void LoadRecords();
    // The working records into the module's defaults and the project's file; false when the
    // file could not be written.
    bool SaveRecords();
    void ShowRecords();
    // One box from its record.
    void ShowRow(int page, int row);
    // As when the user leaves a changed box.
    void FinishEdit(ui::TextBox& box);

    // Message 1026 (page 0) or 1027 (page 1): a copy of the page's record named from its name
    // box, whose pattern advances in the box and the record.
    void TakeSlabRecord(int page, RoofSlabBarSet* out);
    // Message 1028: a pick without a spec takes the page's, one without a left length both
    // lengths of the page.
    void FillCoverData(RoofCoverBarSet* pick);
    // Message 1029: the next cover-bar name; the box advances, the record keeps its pattern.
    void TakeCoverName(RoofCoverBarSet* pick);

    bool HasPage(int page) const;
    // Null for a row or page the form does not have.
    ui::TextBox* Box(int page, int row);
    ui::Button* PageButton(int page, int index);

    RoofSlabBarSet topBars;
    RoofSlabBarSet bottomBars;
    RoofCoverBarSet coverBars;
    ui::TabControl tabs;

private:
    struct Page {
        ui::GroupBox box;
        ui::Label labels[4];
        ui::TextBox boxes[4];
        bool hasRow[4] = {};
        ui::Button buttons[3];
        int buttonCount = 0;
    };

    void OnTabSelecting(ui::Control*, void*);
    void OnTabChanged(ui::Control*, void*);
    void OnBoxEdited(ui::Control* sender, void*);
    void OnHintEnter(ui::Control* sender, void*);
    void OnHintLeave(ui::Control*, void*);
    void OnButtonClick(ui::Control* sender, void*);

    Page pages_[kPageCount];
    bool formworkEdition_ = false;
    bool initialized_ = false;
};

} // namespace korvath
