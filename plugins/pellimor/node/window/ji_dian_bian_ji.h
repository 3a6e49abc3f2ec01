// JiDian_BianJi ("编辑节点大样"): the modal window in which the section of one placed node is
// edited, a detail editor cut down to one drawing: a tool bar over the drawing view. It edits
// a copy made from the node; "确定" writes the copy back into the node (its bars erased) in
// one transaction, and closing the window any other way leaves the node as it was.
//
// The tool bar holds the node detail tools (node_detail_tools.h) of the host's edition and
// "确定" last.
#pragma once

#include <cstdint>
#include <memory>

#include "plugins/pellimor/detail/da_yang.h"
#include "plugins/pellimor/detail/data_base_da_yang.h"
#include "plugins/pellimor/detail_editor/form_da_yang.h"
#include "tolvek/ui/toolbar/tool_bar.h"

namespace pellimor {

class CZaoXingGouJian;

class JiDian_BianJi final : public Form_DaYang {
public:
    explicit JiDian_BianJi(const CZaoXingGouJian& node);
    ~JiDian_BianJi() override;

    // Before the first showing: 60 % of the width and 70 % of the height of the main window's
    // client area; then the node's section in the view.
    void OnLoad() override;
    void OnSize(int width, int height) override;
    // No drawing is made here, and there is no library to reset.
    std::unique_ptr<DaYang> NewDetail() override { return nullptr; }
    void ResetView(bool) override {}
    bool IsSingleDetailEditor() const override { return true; }

    // "确定": the view's shapes into the copy, the copy into the node, the window closed with 1.
    void OnConfirm(ui::Control* sender, void* args);
    // "基准点": the base-point command in the view.
    void OnBasePointClicked(ui::Control* sender, void* args);
    // The "路径" box (args: the tool bar's TextChangedArgs).
    void OnPathOffsetBox(ui::Control* sender, void* args);

    ui::ToolBar toolBar;
    std::uint64_t nodeId = 0;
    // The "路径" box; null in the formwork edition.
    ui::ToolBar::ToolBarTextBox* pathBox = nullptr;

private:
    // The copy being edited; the base's current entry points at it.
    std::unique_ptr<DataBase_DaYang> detail_;
};

} // namespace pellimor
