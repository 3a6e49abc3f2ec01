// sys::DataGridView::ScrollV and ScrollH: placing, painting and dragging the overlay thumbs.
// The thumb's place follows the first visible row (column) alone, so neither painting nor
// dragging walks the table.
#include "tolvek/sys/datagrid/scroll_thumbs.h"

#include <algorithm>
#include <cmath>

#include "tolvek/sys/datagrid/data_grid_d2d_renderer.h"
#include "tolvek/sys/datagrid/grid_document.h"

namespace sys {

namespace {

// The row or column a thumb at `start` (device pixels) shows first, or -1 when the track
// leaves the thumb no room to move.
int FirstFromThumb(float start, float margin, float travel, int count) {
    // Written as a negation so that a NaN travel is refused as well.
    if (!(travel > 0) || count < 1) return -1;
    // With margin 3, travel 200 and 101 rows, a start of 103 gives 0.5 and so row 50. The result
    // is cut to a whole number, so the last row is reached only at the very end of the track.
    const double fraction = std::clamp((static_cast<double>(start) - margin) / travel, 0.0, 1.0);
    const int first = static_cast<int>(fraction * (count - 1));
    return std::min(first, count - 1);
}

void PaintThumb(DataGridViewD2DRenderer* renderer, bool dark, float x, float y, float w, float h,
                float radius) {
    // The thumb's rectangle is in device pixels, so the transform is reset for it; the saved state
    // goes back afterwards so that later painting keeps its own.
    ID2D1DrawingStateBlock* state = renderer->SaveState();
    renderer->SetTransform(D2D1::Matrix3x2F::Identity()); // device pixels
    renderer->SetColor(dark ? ScrollThumb::kHotColour : ScrollThumb::kColour);
    renderer->SetAntialias(true);
    renderer->FillRoundedRectangle(x, y, w, h, radius);
    renderer->RestoreState(state);
}

} // namespace

// Places the thumb from the first visible row, except during a drag: then OnMouseMove has set its
// top, and computing it again from a whole row would make the thumb jump away from the mouse.
void DataGridView::ScrollV::Paint(DataGridViewD2DRenderer* renderer) {
    const int n = grid_.document_ ? grid_.document_->GetRowCount() : 0;
    if (n < 2) {
        width = 0;
        return;
    }
    const bool dragged = grid_.activeView_ == this;
    if (!dragged) {
        // Device pixels per 1/96 inch: at 144 dpi this is 1.5, so the margin is 4.5 and the thumb
        // 9 wide, or 13.5 under the mouse.
        const float u = static_cast<float>(grid_.dpiY_) / 96.0f;
        const float g = 3 * u;
        const float viewWidth = renderer->ViewWidth() * grid_.zoom_;
        const float viewHeight = renderer->ViewHeight() * grid_.zoom_;
        width = grid_.hotView_ == this ? 9 * u : 6 * u;
        left = viewWidth - g - width;
        const float track = viewHeight - 2 * g;
        // The thumb shrinks as rows are added, but not below 65 units. At 96 dpi with a view 606
        // high and 100 rows, the track is 600 and the height 65 instead of 6; row 99 puts the top
        // at 538, ending at the lower margin.
        height = std::max(track / static_cast<float>(n), 65 * u);
        top = g + (track - height) * static_cast<float>(grid_.first_.row) / static_cast<float>(n - 1);
    }
    PaintThumb(renderer, dragged || grid_.hotView_ == this, left, top, width, height, width / 2);
}

void DataGridView::ScrollH::Paint(DataGridViewD2DRenderer* renderer) {
    const int n = grid_.document_ ? grid_.document_->GetColumnCount() : 0;
    // Hidden when the first column starts the view and the last one is wholly in it. This reads
    // lastInView_.column, so that must be up to date before the thumb is painted.
    if (grid_.first_.column == 0 && n == grid_.lastInView_.column + 1) {
        width = 0;
        left = 0;
        return;
    }
    const bool dragged = grid_.activeView_ == this;
    if (!dragged) {
        const float u = static_cast<float>(grid_.dpiX_) / 96.0f;
        const float g = 3 * u;
        const float viewWidth = renderer->ViewWidth() * grid_.zoom_;
        const float viewHeight = renderer->ViewHeight() * grid_.zoom_;
        height = grid_.hotView_ == this ? 9 * u : 6 * u;
        top = viewHeight - g - height;
        const float track = viewWidth - 2 * g;
        // The lower bound of 1 avoids a division by zero for a table without columns.
        width = std::max(track / static_cast<float>(std::max(1, n)), 65 * u);
        left = n > 1
                   ? g + (track - width) * static_cast<float>(grid_.first_.column) / static_cast<float>(n - 1)
                   : g;
    }
    PaintThumb(renderer, dragged || grid_.hotView_ == this, left, top, width, height, height / 2);
}

void DataGridView::ScrollV::OnMouseDown(int button, float, float y) {
    if (button != 1) return;
    grid_.activeView_ = this;
    // Mouse positions arrive in grid units; the zoom turns them into the thumb's device pixels.
    dragStart = y * grid_.zoom_;
    thumbStart = top;
}

void DataGridView::ScrollH::OnMouseDown(int button, float x, float) {
    if (button != 1) return;
    grid_.activeView_ = this;
    dragStart = x * grid_.zoom_;
    thumbStart = left;
}

void DataGridView::ScrollV::OnMouseMove(int, float, float y) {
    if (!grid_.document_ || !grid_.renderer_) return;
    const float g = 3 * static_cast<float>(grid_.dpiX_) / 96.0f;
    const float viewHeight = grid_.renderer_->ViewHeight() * grid_.zoom_;
    const float travel = viewHeight - 2 * g - height;
    const int n = grid_.document_->GetRowCount();
    if (!(travel > 0)) return; // a view too short for the thumb: nothing to drag along
    // Measured from the press, not from the previous move, so the grabbed point stays under the
    // mouse even after overshooting an end. The upper bound equals g + travel, so the check above
    // also keeps the bounds in order, as std::clamp requires.
    top = std::clamp(thumbStart + (y * grid_.zoom_ - dragStart), g, viewHeight - g - height);
    const int first = FirstFromThumb(top, g, travel, n);
    if (first >= 0) grid_.first_.row = first;
    grid_.Refresh();
}

void DataGridView::ScrollH::OnMouseMove(int, float x, float) {
    if (!grid_.document_ || !grid_.renderer_) return;
    const float g = 3 * static_cast<float>(grid_.dpiX_) / 96.0f;
    const float viewWidth = grid_.renderer_->ViewWidth() * grid_.zoom_;
    const float travel = viewWidth - 2 * g - width;
    const int n = grid_.document_->GetColumnCount();
    if (!(travel > 0)) return;
    left = std::clamp(thumbStart + (x * grid_.zoom_ - dragStart), g, viewWidth - g - width);
    const int first = FirstFromThumb(left, g, travel, n);
    // The thumb keeps its exact place while the view moves by whole columns: with 5 columns,
    // halfway along the travel shows column 2 first.
    if (first >= 0) grid_.first_.column = first;
    grid_.Refresh();
}

} // namespace sys
