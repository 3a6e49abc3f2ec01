// ui::SplitContainer: two panels side by side or stacked, divided by a 4-pixel bar that the
// user drags with the left mouse button.
#pragma once

#include <cstdint>

#include "tolvek/ui/control/control.h"

namespace ui {

// The panels are the container's first two children, in the order they were added; any
// further children are left where they are. The bar's place is kept as a percentage of the
// width (side by side) or height (stacked), so the panels keep their share when the
// container is resized. While dragging, the bar's future place is shown as an inverted
// checkered bar drawn straight onto the window and erased by drawing it again.
class SplitContainer : public Control {
public:
    static constexpr int kBarSize = 4;
    // A dragged bar stays this far from either edge.
    static constexpr int kEdgeMargin = 10;

    SplitContainer();
    ~SplitContainer() override;

    // 1: side by side (vertical bar); 0: stacked (horizontal bar). No relayout.
    void SetOrientation(std::uint8_t orientation) { orientation_ = orientation; }
    std::uint8_t Orientation() const { return orientation_; }
    // Held to 0..100; lays out at once when the window exists.
    void SetSplitPercent(int percent);
    int SplitPercent() const { return splitPercent_; }
    // Where the bar starts: the percentage of the width or height, in single precision.
    int SplitPosition() const;
    // The bar at position p.
    RECT BarRectangle(int position) const;
    // The position at which the drag bar is drawn now; -1 when none is.
    int DragBar() const { return dragBar_; }

    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnSize(int width, int height) override;
    void OnMouseDown(int button, int x, int y) override;
    void OnMouseUp(int button, int x, int y) override;
    void OnMouseMove(int keyState, int x, int y) override;

private:
    // The width or height, by orientation.
    int Extent() const;
    bool Draggable() const { return splitPercent_ > 0 && splitPercent_ < 100; }
    // The bar position the mouse at (x, y) asks for, kept kEdgeMargin from the edges.
    int Candidate(int x, int y) const;
    void MoveDragBar(int position);
    void InvertBar(int position);
    void LayOut();

    std::uint8_t orientation_ = 1;
    int dragBar_ = -1;
    int dragStartX_ = 0;
    int dragStartY_ = 0;
    int splitPercent_ = 50;
};

} // namespace ui
