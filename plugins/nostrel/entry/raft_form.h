// RaftForm: the raft module's side panel "基础筏板". One page per member kind (筏板, 加筋,
// 集水坑, 下柱墩, 倒角; the formwork edition has no 加筋 page and no bar rows) shows what the
// next member drawn gets (RaftPanelSettings) and the buttons that start the drawing commands.
// The values come from the project's 基础筏板设置.xml when the window is made and go back
// there when it is destroyed. The commands run on the command thread and reach the panel
// only by the synchronous messages below.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "plugins/nostrel/forms/pier_table_rows.h"
#include "plugins/nostrel/forms/raft_panel_settings.h"
#include "tolvek/ui/control/form.h"
#include "tolvek/ui/shape/shape_control.h"
#include "tolvek/ui/widgets/button.h"
#include "tolvek/ui/widgets/combo_box.h"
#include "tolvek/ui/widgets/group_box.h"
#include "tolvek/ui/widgets/label.h"
#include "tolvek/ui/widgets/list_box.h"
#include "tolvek/ui/widgets/tab_control.h"
#include "tolvek/ui/widgets/text_box.h"

namespace nostrel {

class RaftForm final : public ui::Form {
public:
    // wParam 0 or 1, lParam a new ZrdRaft: it takes the 筏板 page's values; the name
    // pattern advances in its box.
    static constexpr UINT kApplyRaftSettings = 1025;
    // lParam a new ZrdRaft: it takes the 筏板 page's elevation and thickness only, so that the
    // rafts already there can be told by their band before it is named.
    static constexpr UINT kApplyRaftBand = 1034;
    // wParam 2, lParam a new ZrdCatch: it takes the 集水坑 page's values.
    static constexpr UINT kApplyPitPage = 1026;
    // lParam: the added-bar command's ZrdAddRebar::AddJig; the bar field is built from it.
    static constexpr UINT kAddedBars = 1030;
    // wParam 2, lParam a ZrdZD: it takes the pier template, named by the template's pattern
    // (1027) or not (1028). The answer is 1 when the pier's bar notations are to be read from
    // the drawing's texts (识别).
    static constexpr UINT kApplyPierNumbered = 1027;
    static constexpr UINT kApplyPierTemplate = 1028;
    // wParam 1, lParam four int32: the chamfer template's width, angle, slant width, height.
    static constexpr UINT kChamferTemplate = 1029;
    // wParam 1, lParam the picked text: into the box of the "》" button that asked for it.
    static constexpr UINT kPickedText = 1032;
    // wParam 2, lParam the recognised pier rows (a std::vector<PierTableRow>): listed.
    static constexpr UINT kRecognisedRows = 1040;
    // A drawing command is done (lParam 0): the member list is refreshed.
    static constexpr UINT kRefreshList = 1033;
    // The side panel's notification code when the current floor changes.
    static constexpr UINT kFloorChanged = 100;

    enum Page { kRaftPage = 0, kAddBarPage = 1, kPitPage = 2, kPierPage = 3, kChamferPage = 4, kPageCount = 5 };
    // The rows of the 筏板 and 集水坑 pages, by their label.
    enum RaftRow { kRaftName, kRaftTop, kRaftMiddle, kRaftBottom, kRaftThickness, kRaftElevation, kRaftRowCount };
    enum PitRow { kPitName, kPitDepth, kPitAngle, kPitBottom, kPitMouth, kPitRowCount };
    // The 加筋 page's rows; 类型 is a choice, not a box.
    enum AddBarRow { kAddBarName, kAddBarKindRow, kAddBarSpec, kAddBarStart, kAddBarCover, kAddBarRowCount };

    explicit RaftForm(bool formworkEdition);
    ~RaftForm() override;

    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnSize(int width, int height) override;
    void OnLoad() override;

    // The settings from the project's file (defaults without a readable one), shown.
    void LoadSettings();
    // The boxes' texts into the settings and the file. A save that fails is reported; a file
    // that could not be read is left as it is.
    void SaveSettings();
    // The page a tab shows in this edition; -1 for none.
    int PageOfTab(int tab) const;
    bool HasRow(int page, int row) const;
    // Null for a row the edition leaves out.
    ui::TextBox* Box(int page, int row);
    // As when the user leaves a changed box: its text rewritten by the box's rule.
    void FinishEdit(ui::TextBox& box);
    // The member list of the selected tab: the current floor's members of the page's kind in
    // groups of equal settings, sorted by their names.
    void RefreshList();
    // The list's lines, as shown.
    std::vector<std::wstring> ListLines();
    // As a click on line i of the member list: the page takes the group's settings.
    void SelectListLine(int line);
    // The lists under the page of the selected tab (none on 筏板 and 加筋).
    void LayoutLists();
    // As a click on line i of the recognised-pier list: the pier template takes the row.
    void SelectRecognisedRow(int line);
    // As when the tab of the page is chosen: the page alone shown, its member list refreshed.
    void ShowPage(int page);
    // The "》" button beside a row, null where the row has none.
    ui::Button* PickButton(int page, int row);
    // A page's command buttons, in their order; null beyond them.
    ui::Button* PageButton(int page, int index);
    // As a click on the button, without the command run: only the text-pick target is kept.
    void RememberPickTarget(ui::Button* button) { pickTarget_ = button; }

    RaftPanelSettings settings;
    ui::TabControl tabs;
    // The 类型 choice of the 加筋 page: 面加筋, 底加筋, 其它钢筋.
    class ListOnlyCombo final : public ui::ComboBox {
    public:
        ListOnlyCombo() { listOnly_ = true; }
    };
    ListOnlyCombo addBarKind;
    ui::ListBox memberList;
    ui::ListBox recognisedList;
    // The pier template's sketch (TEXT 102, 104 in the formwork edition) and the chamfer's (103).
    ui::ShapeControl pierSketch;
    ui::ShapeControl chamferSketch;
    static constexpr int kPierSketch = 102;
    static constexpr int kChamferSketch = 103;
    static constexpr int kFormworkPierSketch = 104;
    // The sketches' value callbacks, the form as their user data.
    static int GetPierValue(std::uint16_t id, void* form, wchar_t* buffer);
    static void SetPierValue(std::uint16_t id, const wchar_t* text, void* form, ui::ShapeControl::ManageShape*);
    static int GetChamferValue(std::uint16_t id, void* form, wchar_t* buffer);
    static void SetChamferValue(std::uint16_t id, const wchar_t* text, void* form, ui::ShapeControl::ManageShape*);

private:
    struct PageControls {
        ui::GroupBox box;
        std::array<ui::Label, 6> labels;
        std::array<ui::TextBox, 6> boxes;
        std::array<ui::Button, 6> picks;
        std::array<bool, 6> hasRow{};
        std::array<ui::Button, 4> buttons;
        int rowCount = 0;
        int buttonCount = 0;
    };

    void BuildPage(int page);
    void LoadSketches(bool again = false);
    void RepaintSketches();
    void ShowSettings();
    void TakeBoxes();
    void ApplyToRaft(LPARAM raft);
    void ApplyBandToRaft(LPARAM raft);
    void ApplyToPit(LPARAM pit);
    void CreateAddedBars(LPARAM jig);
    bool ApplyToPier(LPARAM pier, bool numbering);
    void TakePickedText(LPARAM text);
    void OnTabSelecting(ui::Control*, void*);
    void OnTabChanged(ui::Control*, void*);
    void OnBoxEdited(ui::Control* sender, void*);
    void OnHintEnter(ui::Control* sender, void*);
    void OnHintLeave(ui::Control*, void*);
    void OnButtonClick(ui::Control* sender, void*);
    void OnListSelect(ui::Control*, void* index);
    void OnListDoubleClick(ui::Control*, void*);
    void OnRecognisedSelect(ui::Control*, void* index);
    void OnMembersChanged();
    int SelectedPage();

    std::array<PageControls, kPageCount> pages_;
    bool formworkEdition_;
    HWND loadedFor_ = nullptr;
    // The "》" button that started the last text pick.
    ui::Button* pickTarget_ = nullptr;
    // The list's groups by the handle of their first member, looked up again when used: a
    // member erased since the refresh is not used.
    struct ListGroup {
        int count = 0;
        std::uint64_t representative = 0;
    };
    std::vector<ListGroup> groups_;
    std::vector<PierTableRow> recognisedRows_;
    // A rebuild asked by a member edit is posted once until it runs.
    bool refreshPosted_ = false;
    int shownPage_ = kRaftPage;
    int clientWidth_ = 0;
    int clientHeight_ = 0;
};

// The module's one panel, made on first use; its window while it is shown.
RaftForm& ModuleRaftForm();
// The panel when it has been made, else null.
RaftForm* MadeRaftForm();
HWND ModuleRaftFormWindow();
// Whether the panel is shown: the drawing commands do nothing otherwise.
bool RaftFormVisible();
void DeleteModuleRaftForm();
// The project folder the settings file lives in, kept when a project opens.
void SetRaftFormProjectFolder(const wchar_t* folder);

} // namespace nostrel
