// BanForm_DiJin: the slab rebar panel 布置板钢筋 in the side panel of the plan view, from
// which all slab bar work starts. It holds a notation box for each bar kind with its history,
// the numbering pattern, the options, the current floor's rebar table and one button per
// command. A command button first runs the command runner, which copies what the panel shows
// into the module-wide slab rebar state (SlabRebarPageData, SlabRebarOptions, the X and Y
// notations), then starts its command on the document's command thread and shows its hint.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "plugins/gravik/forms/ban_form.h"
#include "plugins/gravik/forms/zbutton_ban.h"
#include "plugins/gravik/placement/notation_box_edits.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/ui/control/form.h"
#include "tolvek/ui/grid/data_grid_view.h"
#include "tolvek/ui/widgets/check_box.h"
#include "tolvek/ui/widgets/label.h"

namespace gravik {

namespace LCSet_Ban {
class DJ_Table;
}

class BanForm_DiJin final : public ui::Form {
public:
    BanForm_DiJin();
    ~BanForm_DiJin() override;

    // Docked in the side panel the window is made without OnLoad: its creation runs the load
    // once per window.
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnLoad() override;
    void OnSize(int width, int height) override;
    void OnMenuCommand(WPARAM wParam) override;

    // Copies the panel into the module-wide slab rebar state; true.
    bool RunCommandPrep();
    // What finishing an edit in the box does: the text written back in its regular form and
    // remembered in the box's history.
    void OnNotationEdited(NotationBox box);

    EditCombo& Box(NotationBox box) { return boxes_[static_cast<int>(box)]; }
    CentredTextBox& NumberBox() { return number_; }
    ui::CheckBox& TopBarsCheck() { return topBars_; }
    ui::CheckBox& OpeningsCheck() { return openings_; }
    ui::CheckBox& PickNotationCheck() { return pickNotation_; }
    ui::CheckBox& ContinuousCheck() { return continuous_; }
    ui::CheckBox& ShowLinesCheck() { return showLines_; }
    ui::CheckBox& ApplyLayersCheck() { return applyLayers_; }
    ui::DataGridView& Grid() { return grid_; }
    // The table of the floor that was current when the window was made, or null before the
    // first window's load.
    LCSet_Ban::DJ_Table* Table() { return table_; }
    // The button of the caption (the pick buttons beside the boxes have none), or null.
    ZButtonBan* Button(const wchar_t* caption);
    // The pick button beside 底筋 (1), 盖筋 (2) or 加强筋 (3).
    ZButtonBan& PickButton(int kind) { return *pickButtons_[kind - 1]; }
    // Every control added to the panel, in order.
    const std::vector<ui::Control*>& Shown() const { return shown_; }

    // The right press in the grid: on the row header of a row that is not the last one, the
    // menu 添加行 / 删除行 opens at the pointer.
    void OnGridMouseDown(ui::Control* sender, void* args);
    // Whether a right press at the grid's client point opens the menu.
    bool OpensRowMenu(int x, int y) const;

private:
    struct Command {
        ZButtonBan* button;
        const wchar_t* caption;
    };

    void Place(ui::Control& control, int x, int y, int width, int height);
    ui::Label& AddLabel(const wchar_t* text, int x, int y, int width, int height);
    ZButtonBan& AddButton(const wchar_t* text, int x, int y, int width, int height);
    void Layout();
    void FillHistories();
    void LoadWindow();
    void OnButton(ui::Control* sender, void*);
    void OnButtonRight(ui::Control* sender, void*);
    void OnBoxEdited(ui::Control* sender, void*);
    void OnShowLinesChanged(ui::Control* sender, void*);
    void OnApplyLayersChanged(ui::Control* sender, void*);
    void OnNumberPressed(ui::Control* sender, void*);
    // Runs the runner (unless told not to) and starts the command when a document is open.
    bool Start(sys::CommandFunction run, bool runner);

    HWND loadedFor_ = nullptr;
    LCSet_Ban::DJ_Table* table_ = nullptr;
    int labelFont_ = -1, notationFont_ = -1;
    std::vector<std::unique_ptr<ui::Label>> labels_;
    std::vector<std::unique_ptr<ZButtonBan>> buttons_;
    std::vector<Command> commands_;
    std::vector<ZButtonBan*> pickButtons_;
    std::vector<ui::Control*> shown_;
    EditCombo boxes_[5];
    CentredTextBox number_;
    ui::CheckBox pickNotation_, topBars_, openings_, showLines_, continuous_, applyLayers_;
    ui::DataGridView grid_;
};

// The ribbon button's callback: with a project open, makes the panel once and shows it.
void ShowSlabRebarDialog();
// The panel while the module is loaded, or null before its first showing.
BanForm_DiJin* SlabRebarDialog();

// The pick beside a box, as a command: the notation read from the picked drawing texts into
// the 底筋 (1), 盖筋 (2) or 加强筋 (3) box.
void PickBarInfo(int kind);

} // namespace gravik
