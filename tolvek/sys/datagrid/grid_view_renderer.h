// sys::DataGridView::GridViewRenderer: what the views and the documents paint through.
// Coordinates are float grid units; colours 0xAARRGGBB (top byte 0 or 255 opaque, 1
// transparent, else that byte / 255); a negative stroke width is in device pixels.
#pragma once

#include "tolvek/sys/datagrid/data_grid_view.h"

namespace sys {

class DataGridView::GridViewRenderer {
public:
    // Anchor flags of DrawText: where (x, y) lies on the text's box.
    static constexpr int kAnchorCentreX = 1;
    static constexpr int kAnchorRight = 2;
    static constexpr int kAnchorCentreY = 4;
    static constexpr int kAnchorBottom = 8;

    virtual void SetColor(std::uint32_t colour) = 0;
    virtual void DrawLine(float x1, float y1, float x2, float y2, float strokeWidth) = 0;
    virtual void FillRect(float x, float y, float width, float height) = 0;
    // Names the next text drawn (title texts that can be edited carry one).
    virtual void SetTextTag(void* tag) = 0;
    // One line of text anchored at (x, y), turned by `angle` radians (clockwise on screen)
    // about the anchor. A negative length is counted up to the terminating 0.
    virtual void DrawText(const wchar_t* text, int length, float x, float y, float angle,
                          IDWriteTextFormat* format, int anchorFlags) = 0;

protected:
    ~GridViewRenderer() = default;
};

} // namespace sys
