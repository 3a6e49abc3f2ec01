// TreeView_MOBan: the template tree of the detail editor's template pop-up. Moving the mouse
// onto a template previews it in the owner window.
#pragma once

#include "tolvek/ui/widgets/tree_view.h"

namespace pellimor {

class Form_DaYang;

class TreeView_MOBan : public ui::TreeView {
public:
    Form_DaYang* owner = nullptr;
    // The item data of the template last previewed.
    void* lastHovered = nullptr;

    void OnMouseMove(int keyState, int x, int y) override;
};

} // namespace pellimor
