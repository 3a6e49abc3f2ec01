// PileForm: the side-panel form "承台基础". It keeps one record per pile-cap kind (rectangular,
// sloped, stepped, cage, beam-type), shows each as a group of text boxes under a tab, starts
// the placement tools (pile_cap_tools.h) and lists the distinct caps of the visible kind on
// the current floor. The records come from the foundation settings when the window is made
// and go back there when it is destroyed.
//
// The tools run on the command thread and reach the form only through the messages below,
// sent to its window, so the records and boxes are touched on the user-interface thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "plugins/korvath/forms/pile_form/pile_list_entry.h"
#include "tolvek/ui/control/side_panel_form.h"
#include "tolvek/ui/widgets/button.h"
#include "tolvek/ui/widgets/group_box.h"
#include "tolvek/ui/widgets/label.h"
#include "tolvek/ui/widgets/list_box.h"
#include "tolvek/ui/widgets/tab_control.h"
#include "tolvek/ui/widgets/text_box.h"

namespace korvath {

class PileShapeForm;

class PileForm final : public ui::SidePanelForm {
public:
    // wParam 0, lParam the pointer named.
    static constexpr UINT kCopyCapRecord = 1025;    // PileCapParams*: the form's record of its kind
    static constexpr UINT kReadCapTexts = 1026;     // PileCapParams*: the boxes, name advanced
    static constexpr UINT kReadBeamText = 1027;     // PileBeamSettings*
    static constexpr UINT kSetBeamText = 1028;      // const wchar_t*
    static constexpr UINT kSetBeamParams = 1029;    // PileBeamSettings*
    static constexpr UINT kReadCageTexts = 1030;    // PileCageSettings*: the boxes
    static constexpr UINT kReadCageAdvance = 1031;  // PileCageSettings*: the boxes, name advanced
    static constexpr UINT kCopyEntries = 1032;      // std::vector<PileListEntry>*
    static constexpr UINT kAddCurrentEntry = 1033;  // CurrentPileEntry() joins the list
    static constexpr UINT kVisibleKind = 1040;      // int*
    static constexpr UINT kSetCapParams = 1041;     // PileCapParams*

    // Kind codes of the groups, in tab order.
    static constexpr int kRectangular = 0;
    static constexpr int kStepped = 1;
    static constexpr int kSloped = 2;
    static constexpr int kCage = 3;
    static constexpr int kBeam = 4;
    static constexpr int kGroupCount = 5;
    static constexpr int kTextCapacity = 255;

    enum class Tool { kPick, kCorners, kSize, kEdit, kRefresh, kByName, kDraw };

    PileForm();
    ~PileForm() override;

    // Rows, texts, fonts and events; once, at the module's registration.
    void Initialize(bool formworkEdition);
    bool Initialized() const { return initialized_; }

    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnSize(int width, int height) override;

    void SetPileCapParams(const PileCapParams& record);
    void SetCageParams(const PileCageSettings& record);
    void SetBeamParams(const PileBeamSettings& record);
    void ReadPileCapTexts(PileCapParams& record, bool advance);
    void ReadCageTexts(PileCageSettings& record, bool advance);
    void ReadBeamText(PileBeamSettings& record);
    // -1 for every group.
    void ShowTexts(int kind);
    // The kind code of the visible group; left as it was for the rectangular group.
    void VisibleKind(int& out) const;
    void RefreshList();
    void AddCurrentEntry();
    // The pop-up picture of a group's record (cap groups and the cage group), below the group.
    void ShowSectionPicture(int kind);
    PileShapeForm& SectionPicture() { return *shapeForm_; }

    // The records of the groups, by kind code 0 to 2.
    PileCapParams& CapRecord(int kind);
    PileCageSettings cageRecord;
    PileBeamSettings beamRecord;
    const std::vector<PileListEntry>& Entries() const { return entries_; }
    bool IsFormworkEdition() const { return formworkEdition_; }

    // Rows of a group: name (the beam group's "标注"), top bars, bottom bars (the "钢筋" box
    // of the stepped and cage groups), size.
    static constexpr int kNameRow = 0;
    static constexpr int kTopRow = 1;
    static constexpr int kBottomRow = 2;
    static constexpr int kSizeRow = 3;
    // The box of a row in the group of a kind code; null for a row the group has not.
    ui::TextBox* RowBox(int kind, int row);
    // As when the user leaves a changed box.
    void FinishEdit(ui::TextBox& box);

    // The button of a tool in the group of a kind code; null when that group has none.
    ui::Button* ToolButton(int kind, Tool tool);
    ui::TabControl tabs;
    ui::ListBox list;

private:
    struct Button {
        ui::Button control;
        Tool tool = Tool::kRefresh;
    };
    struct Row {
        ui::Label label;
        ui::TextBox box;
        bool used = false;
    };
    struct Group {
        ui::GroupBox box;
        int kind = 0;
        // name, top bars, bottom bars (the "钢筋" box of the stepped and cage groups), size;
        // the beam group's one box "标注" is its name row.
        Row rows[4];
        Button buttons[6];
        int firstRowButtons = 0;
        int buttonCount = 0;
    };
    Group& GroupOfKind(int kind);
    int TabOfKind(int kind) const;
    int VisibleTab() const;
    std::wstring BoxText(ui::TextBox& box, int capacity = kTextCapacity);
    void OnLoad() override;
    void SaveRecords();
    void PlaceList(int tab);
    void RewriteList();
    void AddButton(Group& group, const wchar_t* text, Tool tool);

    void OnTabSelecting(ui::Control*, void*);
    void OnTabChanged(ui::Control*, void*);
    void OnNameEdited(ui::Control* sender, void*);
    void OnSizeEdited(ui::Control* sender, void*);
    void OnBarsEdited(ui::Control* sender, void*);
    void OnHintEnter(ui::Control* sender, void*);
    void OnHintLeave(ui::Control*, void*);
    void OnButtonClick(ui::Control* sender, void*);
    void OnListSelect(ui::Control*, void*);
    void OnListDoubleClick(ui::Control*, void*);

    std::unique_ptr<PileShapeForm> shapeForm_;
    PileCapParams capRecords_[3];
    Group groups_[kGroupCount];
    std::vector<PileListEntry> entries_;
    bool formworkEdition_ = false;
    bool initialized_ = false;
    int visibleTab_ = 0;
    int groupBottoms_[kGroupCount] = {};
};

// The module's one pile-cap form, kept until the module unloads.
PileForm& ModulePileForm();

} // namespace korvath
