// A tree control that paints chosen items' texts in a colour of their own: after the
// tree's own painting, every visible item for which the colour callback answers a colour
// has its text drawn again in that colour.
#pragma once

#include <functional>

#include "platform/afx/tree_ctrl.h"

class ColorTreeView : public CTreeCtrl {
public:
    // What the callback answers for an item painted as usual.
    static constexpr COLORREF kNormalColour = static_cast<COLORREF>(-1);
    // (tree, item) → the item's text colour, or kNormalColour.
    using ColourCallback = std::function<COLORREF(ColorTreeView* tree, HTREEITEM item)>;

    void SetColourCallback(ColourCallback callback) { colourCallback_ = std::move(callback); }
    // kNormalColour without a callback.
    COLORREF ItemColour(HTREEITEM item);

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    ColourCallback colourCallback_;
};
