// QiangBiao_Control: the page "墙表" of the placement form: the wall types of the current
// building's wall table that reach into the current floor, as a tree; a click on a type places
// walls of that type by points.
#pragma once

#include <vector>

#include "plugins/durvane/walltable/wall_table_row.h"
#include "tolvek/ui/widgets/group_box.h"
#include "tolvek/ui/widgets/tree_view.h"

namespace durvane {

// The tree text of a row: name, thickness and its levels ("Q1 200 基础～顶").
std::wstring WallTypeItemText(const WallTableRow& row);
// The rows of the current building's wall table that reach into the current floor, in order.
std::vector<WallTableRow*> RowsOfCurrentFloor();

// The command of a click on a type: walls of the clicked row's type, following the floor.
void DrawWallFromRowCommand();

class QiangBiao_Control final : public ui::GroupBox {
public:
    QiangBiao_Control();
    ~QiangBiao_Control() override;

    void OnSize(int width, int height) override;
    // The rows of the current floor, in the table's order.
    void RefreshTree();
    // A click on a type's label: select it and place walls of its type.
    void OnTreeClick(ui::Control* sender, void* item);

    ui::TreeView tree;
    // What the tree lists, by item, while it lists it.
    std::vector<WallTableRow*> listed;
};

} // namespace durvane
