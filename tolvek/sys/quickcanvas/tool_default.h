// sys::Tool_Default: the canvas's own tool, which selects, drags, box-selects, drags grips and
// draws rubber lines when no prompt is installed. A different family from the document's tools
// of the same name; only the plug-ins' build of the library carries this one.
#pragma once

#include <cstdint>

#include "tolvek/sys/quickcanvas/quick_jigs.h"

namespace sys {

class Tool_Default : public QuickDraw::IAction {
public:
    // The pressed item's entry and where it was pressed; draws the item moved with the cursor.
    class Drag_Jig : public QuickDraw::DrawJig {
    public:
        const Point2d* BasePoint() override { return nullptr; }
        void Draw(QuickDraw::IRender* renderer, const Point2d& cursorWorld, const POINT& cursorPixel) override;

        QuickDraw::ShapeEntry* entry = nullptr;
        Point2d start;
    };

    // 0 multiple selection with a window on empty space; 1 single selection; 2 single
    // selection with a rubber line on empty space.
    Tool_Default(QuickDraw* canvas, int mode) : canvas(canvas), mode(mode) {}

    void Cancel() override {}
    bool OnButtonDown(int button, int x, int y) override;
    bool OnButtonUp(int button, int x, int y) override;
    bool OnMouseMove(int keyFlags, int x, int y) override;
    bool OnDoubleClick(int button, int x, int y) override;
    int CursorKind() override;

    Drag_Jig drag;
    GetEntity_Jig box;
    POINT boxStartPixel{};
    RubberLine_Jig line;
    QuickDraw* canvas;
    int mode;
    std::uint32_t pressTick = 0;

private:
    void FinishBox(int x, int y);
};

} // namespace sys
