// FootForm: the side-panel form "独立基础". Three pages (矩形, 坡形, 阶形) show the records of
// FootFormPages as name, bar and size boxes; their buttons start the placement commands
// (foot_form_tools.h), and the list shows the distinct footings of the visible kind on the
// current floor with their counts. The records are loaded when the window is made and saved
// when it is destroyed.
#pragma once

#include <memory>
#include <vector>

#include "plugins/korvath/forms/foot_form/foot_form_pages.h"
#include "tolvek/ui/control/side_panel_form.h"
#include "tolvek/ui/widgets/button.h"
#include "tolvek/ui/widgets/group_box.h"
#include "tolvek/ui/widgets/label.h"
#include "tolvek/ui/widgets/list_box.h"
#include "tolvek/ui/widgets/tab_control.h"
#include "tolvek/ui/widgets/text_box.h"

namespace korvath {

class FootShapeForm;

struct FootListEntry {
    explicit FootListEntry(const FootingParams& placed) : record(placed), count(1) {}
    // A record equal but for its position counts once more.
    bool Matches(const FootingParams& other);
    // "[2] DJ-1 1400x1400x300".
    std::wstring FormatLine() const;
    FootingParams record;
    int count = 0;
};

class FootForm final : public ui::SidePanelForm {
public:
    // Sent by the tools on the command thread, lParam a FootingParams* (1040 an int*).
    static constexpr UINT kCopyPageRecord = 1025;
    static constexpr UINT kReadPage = 1026;    // the boxes, name advanced
    static constexpr UINT kAddPlaced = 1027;
    static constexpr UINT kCopyEntries = 1032; // std::vector<FootListEntry>*
    static constexpr UINT kVisibleKind = 1040;
    static constexpr UINT kApplySection = 1041;

    enum class Tool { kCorners, kPick, kSize, kEdit };

    FootForm();
    ~FootForm() override;

    // Rows, texts and events; once.
    void Initialize(bool formworkEdition);

    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnSize(int width, int height) override;

    void ApplySectionParams(const FootingParams& record);
    // "编辑": the page's record in the section picture, popped up below the page.
    void ShowSectionPicture(int tab);
    FootShapeForm& SectionPicture() { return *shapeForm_; }
    void ReadPageInto(FootingParams& record, bool advance);
    void ShowAllPages();
    void VisibleKind(int& out) const;
    void RefreshList();
    void AddPlaced(const FootingParams& record);

    // The boxes of a tab; the bar box is null in the formwork edition.
    ui::TextBox* NameBox(int tab) { return &pages_[tab].name; }
    ui::TextBox* BarsBox(int tab) { return formworkEdition_ ? nullptr : &pages_[tab].bars; }
    ui::TextBox* SizeBox(int tab) { return &pages_[tab].size; }
    ui::Button* ToolButton(int tab, Tool tool) { return &pages_[tab].buttons[static_cast<int>(tool)]; }
    // As when the user leaves a changed box.
    void FinishEdit(ui::TextBox& box);

    FootFormPages records;
    const std::vector<FootListEntry>& Entries() const { return entries_; }
    ui::TabControl tabs;
    ui::ListBox list;
    ui::Button refreshButton;
    ui::Button byNameButton;

private:
    struct Page {
        ui::GroupBox box;
        ui::Label nameLabel, barsLabel, sizeLabel;
        ui::TextBox name, bars, size;
        ui::Button buttons[4];
    };

    void OnLoad() override;
    void SaveRecords();
    void RewriteList();
    void OnTabSelecting(ui::Control*, void*);
    void OnTabChanged(ui::Control*, void*);
    void OnBoxEdited(ui::Control* sender, void*);
    void OnHintEnter(ui::Control* sender, void*);
    void OnHintLeave(ui::Control*, void*);
    void OnButtonClick(ui::Control* sender, void*);
    void OnListSelect(ui::Control*, void*);
    void OnListDoubleClick(ui::Control*, void*);

    Page pages_[FootFormPages::kPageCount];
    std::vector<FootListEntry> entries_;
    std::unique_ptr<FootShapeForm> shapeForm_;
    bool formworkEdition_ = false;
    bool initialized_ = false;
    int visibleTab_ = 0;
};

// The module's one footing form, kept until the module unloads.
FootForm& ModuleFootForm();

} // namespace korvath
