// sys::DataGridView::ScrollV and ScrollH: the overlay thumbs that stand in for scroll bars.
// Rounded bars near the right and bottom edges, thicker and darker under the mouse, dragged
// to scroll by whole rows and columns. Their geometry is in device pixels of the client area,
// as last painted; a thumb of zero thickness (vertical) or length (horizontal) is hidden.
#pragma once

#include "tolvek/sys/datagrid/view_object.h"

namespace sys {

// What the two thumbs share: the rectangle, the drag start and the constants.
class ScrollThumb {
public:
    static constexpr std::uint32_t kHotColour = 0x979797;
    static constexpr std::uint32_t kColour = 0xD2D3D7;

    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    float dragStart = 0;
    float thumbStart = 0;
};

class DataGridView::ScrollV final : public DataGridView::ViewObject, public ScrollThumb {
public:
    using ViewObject::ViewObject;
    ~ScrollV() = default;

    void OnMouseDown(int button, float x, float y) override;
    void OnMouseMove(int keyFlags, float x, float y) override;
    void Paint(DataGridViewD2DRenderer* renderer) override;
};

class DataGridView::ScrollH final : public DataGridView::ViewObject, public ScrollThumb {
public:
    using ViewObject::ViewObject;
    ~ScrollH() = default;

    void OnMouseDown(int button, float x, float y) override;
    void OnMouseMove(int keyFlags, float x, float y) override;
    void Paint(DataGridViewD2DRenderer* renderer) override;
};

} // namespace sys
