// TreeView_DY: the detail tree of a section-detail editor. Its library kind (0 column details,
// 1 civil-air-defence details, 2 shaped nodes) chooses the texts of its right-button menu; the
// chosen command reaches the tree's MenuCommand event with its id.
#pragma once

#include <vector>

#include "tolvek/ui/widgets/tree_view.h"

namespace pellimor {

class TreeView_DY : public ui::TreeView {
public:
    // The menu's command ids.
    static constexpr int kSaveAsTemplate = 1, kCopy = 2, kDelete = 3, kSortByOrder = 7, kSortByName = 8,
                         kSortByElevation = 9, kDeleteDuplicates = 10, kDeleteAll = 11, kDeleteCollection = 20,
                         kModifyElevation = 22;

    struct MenuItem {
        int id;
        const wchar_t* text;
    };
    // The menu over the item, or over empty space for null.
    std::vector<MenuItem> MenuItems(HTREEITEM item);

    // A right click selects the item under the cursor, whose commands the menu offers, and
    // opens the menu there, owned by the tree.
    bool OnNotify(WPARAM wParam, NMHDR* header, LRESULT* result) override;

    int libraryKind = 0;
};

} // namespace pellimor
