// Form_DaYang_BianJi ("柱大样编辑"): the modal window in which the section detail of one
// placed column is edited where it stands. It works on a detail made from a copy of the
// column (the command ZY hands the copy in); "确定" writes the detail back into the stored
// column and makes its bars and stirrups anew where the edit decides them. Closing the window
// any other way leaves the project as it was.
#pragma once

#include <cstdint>
#include <memory>

#include "plugins/pellimor/detail_editor/shu_xin_string.h"
#include "plugins/pellimor/detail/data_base_da_yang.h"
#include "plugins/pellimor/detail_editor/form_da_yang.h"
#include "tolvek/ui/propgrid/property_grid.h"
#include "tolvek/ui/split/split_container.h"
#include "tolvek/ui/toolbar/tool_bar.h"

namespace pellimor {

class CZhuGouJian;
class ZhuDaYang;

class Form_DaYang_BianJi final : public Form_DaYang {
public:
    Form_DaYang_BianJi();
    ~Form_DaYang_BianJi() override;

    // The column the command copied (not owned; null attaches nothing); the working detail
    // is made anew from it, turned as the column stands when it stands by quarter turns.
    void AttachColumn(CZhuGouJian* column);
    // The stored column's handle.
    std::uint64_t columnHandle = 0;

    // First showing: 60 % by 70 % of the main window's client area (maximized when that is
    // empty); then the detail in the view and its three rows.
    void OnLoad() override;
    void OnSize(int width, int height) override;
    void OnMenuCommand(WPARAM) override {}
    std::unique_ptr<DaYang> NewDetail() override;
    void ResetView(bool) override {}
    bool IsSingleDetailEditor() const override { return true; }

    // A row's text changed: the notation, the name or the core stirrup of the working detail.
    void OnPropertyChanged(ui::Control* sender, void* property);
    // "确定": the view into the detail, the detail into the stored column, closed with 0.
    void OnConfirm(ui::Control* sender, void* args);
    // The right panel resized.
    void LayoutViewPanel(ui::Control* sender, void* args);

    ZhuDaYang* WorkingDetail() const;
    CZhuGouJian* EditedColumn() const { return column_; }

    ui::SplitContainer split;
    ui::PropertyGrid properties;
    ui::Control viewPanel;
    ui::ToolBar toolBar;
    ui::ToolBar::ToolBarComboBox* barTypeBox = nullptr;
    // Plain text boxes; the grid's change event applies them.
    ShuXinString nameRow{L"名称", L" ", {}, ShuXinString::kFreeText, false};
    ShuXinString stirrupRow{L"箍筋", L" ", {}, ShuXinString::kFreeText, false};
    ShuXinString coreRow{L"核心箍", L" ", {}, ShuXinString::kFreeText, false};

private:
    void FillRows();

    CZhuGouJian* column_ = nullptr; // the command's copy, not owned
    std::unique_ptr<DataBase_DaYang> working_;
};

// The module's one window, made on first use and gone with the module.
std::unique_ptr<Form_DaYang_BianJi>& InPlaceDetailEditorSlot();

} // namespace pellimor
