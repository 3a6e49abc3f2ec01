// QiangBiao_Form: the wall table (墙表) of one building in a grid: a row per wall type, edited
// in place; a right click on a row adds or deletes rows, one on the column header sorts them
// or deletes them all. Shown modeless by the wall placement form, one at a time.
#pragma once

#include <cstdint>
#include <memory>

#include "plugins/durvane/walltable/document_qbiao.h"
#include "tolvek/ui/control/form.h"
#include "tolvek/ui/grid/data_grid_view.h"

namespace durvane {

class QiangBiao_Form final : public ui::Form {
public:
    // The context-menu commands.
    enum Command : int {
        kAddRow = 1,    // 添加
        kDeleteRows = 2, // 删除
        kDeleteAll = 3, // 全部删除
        kSortByName = 4, // 名称排序
        kSortByElevation = 5, // 标高排序
    };
    static constexpr int kHeaderHeight = 30;

    explicit QiangBiao_Form(std::uint64_t buildingId);
    ~QiangBiao_Form() override;

    void OnLoad() override;
    void OnSize(int width, int height) override;
    // The context menu's choice (WM_COMMAND from the menu).
    void OnMenuCommand(WPARAM wParam) override;

    // Runs a context-menu command on the building's rows (deleting the selection: from its
    // first row, as many as selected, the last first) and redraws the grid.
    void RunCommand(int command, const ui::DataGridView::Range& selection);

    std::uint64_t BuildingId() const { return buildingId_; }
    WallTableRows& Rows() { return *rows_; }
    Document_QBiao& Document() { return document_; }
    ui::DataGridView& Grid() { return grid_; }

private:
    void OnGridMouseDown(ui::Control* sender, ui::MouseEventArgs* args);

    std::uint64_t buildingId_;
    WallTableRows* rows_;
    Document_QBiao document_;
    ui::DataGridView grid_;
};

} // namespace durvane
