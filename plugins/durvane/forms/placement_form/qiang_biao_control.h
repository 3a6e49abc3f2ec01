// QiangBiao_Control: the page "墙表" of the placement form: the wall types of the current
// building's wall table that reach into the current floor, as a tree; a click on a type places
// walls of that type by points.
#pragma once

#include <vector>

#include "plugins/durvane/walltable/wall_table_row.h"
#include "tolvek/ui/toolbar/tool_bar.h"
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
    // The types again: by name (natural order), grouped by name, grouped by levels.
    void OnOrderBySequence(ui::Control* sender, void* args);
    void OnOrderByName(ui::Control* sender, void* args);
    void OnOrderByLevel(ui::Control* sender, void* args);
    void OnPickTable(ui::Control* sender, void* args);
    void OnEditTable(ui::Control* sender, void* args);

    ui::ToolBar toolbar;
    ui::TreeView tree;
    // The page's only child: it holds the toolbar and the tree and lays them out itself.
    ui::Control container;
    // What the tree lists, by item, while it lists it.
    std::vector<WallTableRow*> listed;

private:
    // The container's Resize handler: the toolbar across the top, the tree below it.
    void LayoutContainer(ui::Control* sender, void* args);
    void Insert(HTREEITEM parent, WallTableRow* row);
    // Groups of consecutive rows alike by `same`, each under a root item "<label> 共<n>个".
    template <typename Same, typename Label> void ListGroups(std::vector<WallTableRow*> rows, Same same, Label label);
};

// The group texts of the two grouped orders.
std::wstring NameGroupText(const WallTableRow& row, int count);
std::wstring LevelGroupText(const WallTableRow& row, int count);
// By bottom level, then top level, then name (plain text order); stable.
void SortRowPointersByLevel(std::vector<WallTableRow*>& rows);

} // namespace durvane
