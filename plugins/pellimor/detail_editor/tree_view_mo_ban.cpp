/*
 * Previews the template under the mouse in the owner window, once the base class has handled the
 * move.
 */
#include "plugins/pellimor/detail_editor/tree_view_mo_ban.h"

#include "plugins/pellimor/detail/da_yang.h"
#include "plugins/pellimor/detail_editor/form_da_yang.h"

namespace pellimor {

void TreeView_MOBan::OnMouseMove(int keyState, int x, int y) {
    ui::TreeView::OnMouseMove(keyState, x, y);
    UINT flags = 0;
    HTREEITEM item = HitTest(x, y, &flags);
    void* data = item != nullptr ? GetItemData(item) : nullptr;
    // Empty space does not clear lastHovered, so coming back to the same template previews
    // nothing.
    if (data == nullptr || data == lastHovered) return;
    lastHovered = data;
    if (owner != nullptr) owner->PreviewTemplate(static_cast<DaYang*>(data));
}

} // namespace pellimor
