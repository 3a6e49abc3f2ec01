// BeamTable: the side-panel form of one beam rule table (kind 0 LL表, 1 腰筋表, 2 箍筋表): a
// toolbar, the scope tabs of kinds 1 and 2 and the table grid. The document is rebuilt from
// the table model on every reload; texts picked in an imported drawing fill a table on the
// document's command thread, which hands it back with SendMessageW.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/windows.h"
#include "tolvek/ui/control/form.h"
#include "tolvek/ui/grid/data_grid_view.h"
#include "tolvek/ui/toolbar/tool_bar.h"
#include "tolvek/ui/widgets/tab_control.h"

namespace korvath {

class BeamTableScope;
class IOBeamTable;
class UIBeamTable;

class BeamTable final : public ui::Form {
public:
    static constexpr UINT kPickedTableMessage = 0x4002;
    static constexpr UINT kReloadMessage = 0x4003;
    static constexpr UINT kShownLayoutMessage = 0x4004;
    static constexpr UINT kFloorChangedCode = 100;
    static constexpr int kImageStrip = 130;

    explicit BeamTable(int kind);
    ~BeamTable() override;
    BeamTable(const BeamTable&) = delete;
    BeamTable& operator=(const BeamTable&) = delete;

    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnLoad() override;
    void OnSize(int width, int height) override;

    void Reload();
    void OnMenuCommand(int command);

    int Kind() const { return kind_; }
    int Tab();
    bool AppendMode() const { return appendMode_; }
    UIBeamTable* Document() const { return document_.get(); }
    ui::DataGridView& Grid() { return grid_; }
    ui::ToolBar& Bar() { return toolBar_; }

    // Toolbar handlers, also called by tests.
    void OnPickClicked(ui::Control*, void*);
    void OnEnableClicked(ui::Control*, void*);
    void OnAppendClicked(ui::Control*, void*);
    void OnSingleSideClicked(ui::Control*, void*);
    void OnBeamHeightClicked(ui::Control*, void*);
    void OnLayoutChanged(ui::Control*, void*);
    void OnScopeChanged(ui::Control*, void*);
    void OnGridMouseUp(ui::Control*, ui::MouseEventArgs* args);

    // The picked table of the form's kind at `table` replaces (or, LL in append mode, is
    // appended to) the table in scope; then the form reloads.
    void ApplyPickedTable(void* table);

private:
    BeamTableScope Scope();
    int ShownLayout() const;

    ui::TabControl tabs_;
    int kind_;
    ui::ToolBar toolBar_;
    ui::ToolBar::ToolBarCheckBox* enableBox_ = nullptr;
    ui::ToolBar::ToolBarCheckBox* singleSideBox_ = nullptr;
    ui::ToolBar::ToolBarCheckBox* beamHeightBox_ = nullptr;
    ui::ToolBar::ToolBarComboBox* layoutCombo_ = nullptr;
    ui::ToolBar::ToolBarCheckBox* appendBox_ = nullptr;
    ui::DataGridView grid_;
    // The grid points at the document, the document at the adapter over the model.
    std::unique_ptr<IOBeamTable> adapter_;
    std::unique_ptr<UIBeamTable> document_;
    bool appendMode_ = false;
};

// The commands of the "拾 取" button (run on the document's command thread).
void PickLLTableCommand();
void PickSideBarTableCommand();
void PickStirrupTableCommand();

// The form of each kind while the module has made it (set by the module's panels).
BeamTable*& BeamTableFormOfKind(int kind);

} // namespace korvath
