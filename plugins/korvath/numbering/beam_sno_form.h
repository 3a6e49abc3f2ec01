// BeamSNOForm: the side-panel form "梁编号" from which beams get their number texts (编号). It
// holds the number pattern, the type filter and the order of the numbering commands, and the
// list of the current floor's beams that the find command fills. The form lives on the UI
// thread; the commands (beam_numbering_commands.h) reach it only through the messages below,
// sent to its window, each with its argument in lParam.
#pragma once

#include <string>
#include <vector>

#include "plugins/korvath/numbering/beam_numbering.h"
#include "tolvek/ui/control/side_panel_form.h"
#include "tolvek/ui/widgets/button.h"
#include "tolvek/ui/widgets/combo_box.h"
#include "tolvek/ui/widgets/label.h"
#include "tolvek/ui/widgets/list_box.h"
#include "tolvek/ui/widgets/text_box.h"

namespace korvath {

// A drop-down list without an edit field.
class ListOnlyCombo final : public ui::ComboBox {
public:
    ListOnlyCombo() { listOnly_ = true; }
};

class BeamSNOForm final : public ui::SidePanelForm {
public:
    // std::wstring*: the pattern box's text.
    static constexpr UINT kGetPattern = WM_USER + 2;
    // int*: the selected type.
    static constexpr UINT kGetType = WM_USER + 3;
    // const std::vector<NumberingEntry>*: the found beams, copied, and listed.
    static constexpr UINT kSetFoundBeams = WM_USER + 4;
    // std::wstring*: the search box's text.
    static constexpr UINT kGetSearchText = WM_USER + 5;
    // Starts the find command.
    static constexpr UINT kRefresh = WM_USER + 6;
    // int*: the selected order.
    static constexpr UINT kGetOrder = WM_USER + 7;
    // const wchar_t*: the pattern box's new text.
    static constexpr UINT kSetPattern = WM_USER + 8;
    // The side panel's notice that the current floor or building changed.
    static constexpr int kFloorChangedNotice = 100;
    // Texts read from the boxes are cut here.
    static constexpr int kTextCapacity = 254;
    static constexpr const wchar_t* kDefaultPattern = L"<1+#>";

    BeamSNOForm();
    ~BeamSNOForm() override;

    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnSize(int width, int height) override;

    ui::Label numberLabel;
    ui::Label typeLabel;
    ui::Label orderLabel;
    ui::TextBox patternBox;
    ui::TextBox findBox;
    ListOnlyCombo typeCombo;
    ListOnlyCombo orderCombo;
    ui::Button multiButton;
    ui::Button singleButton;
    ui::Button findButton;
    ui::ListBox beamList;
    std::vector<NumberingEntry> foundBeams;

private:
    void OnLoad() override;
    void Layout(int width, int height);
    void FillList(const std::vector<NumberingEntry>& entries);
    void CentreOn(const NumberingEntry& entry);
    void StartFind();
    void OnButton(ui::Control* sender, void*);
    void OnListSelection(ui::Control* sender, void* index);
    void OnFindKeyUp(ui::Control* sender, void* args);
    void OnPatternEnter(ui::Control* sender, void*);
    void OnPatternLeave(ui::Control* sender, void*);
    std::wstring BoxText(ui::TextBox& box);
};

// The module's one form: made when the module loads, deleted when it unloads. Null between.
BeamSNOForm* ModuleBeamSNOForm();
void CreateModuleBeamSNOForm();
void DeleteModuleBeamSNOForm();

} // namespace korvath
