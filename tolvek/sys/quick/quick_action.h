// sys::QuickDraw::IAction, DrawJig and IGripList: the canvas's tools and prompts, its live
// previews, and the collector of an item's grips.
#pragma once

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/quick/quick_draw.h"

namespace sys {

// Buttons are 1 left, 2 right, 16 middle; keyFlags is the mouse message's key-state word;
// x and y are client pixels. A true answer asks the canvas to repaint.
class QuickDraw::IAction {
public:
    virtual ~IAction() = default;
    virtual void Cancel() {}
    virtual bool OnButtonDown(int /*button*/, int /*x*/, int /*y*/) { return false; }
    virtual bool OnButtonUp(int /*button*/, int /*x*/, int /*y*/) { return false; }
    virtual bool OnMouseMove(int /*keyFlags*/, int /*x*/, int /*y*/) { return false; }
    virtual bool OnDoubleClick(int /*button*/, int /*x*/, int /*y*/) { return false; }
    virtual void OnText(const wchar_t* /*text*/, unsigned /*length*/) {}
    // 0 cross with a pick box, 1 pick box only, 2 plain cross.
    virtual int CursorKind() { return 0; }
};

class QuickDraw::DrawJig {
public:
    // The point the cursor aligns with (null: none).
    virtual const Point2d* BasePoint() = 0;
    virtual void Draw(IRender* renderer, const Point2d& cursorWorld, const POINT& cursorPixel) = 0;

protected:
    ~DrawJig() = default;
};

class QuickDraw::IGripList {
public:
    virtual Grip* Add(const Point2d& position, void* data, bool lineOnly) = 0;
    // The kind of the grips added after it (1 round, else square).
    virtual void SetKind(int kind) = 0;

protected:
    ~IGripList() = default;
};

} // namespace sys
