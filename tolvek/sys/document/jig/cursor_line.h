// sys::CursorLine: the rubber line from a base point to the cursor that a point prompt with
// a base point shows (a jig the prompt builds on its stack).
#pragma once

#include "tolvek/sys/document/jig/draw_jig.h"
#include "tolvek/sys/draw/world_draw.h"

namespace sys {

class CursorLine final : public DrawJig {
public:
    CursorLine() = default;
    explicit CursorLine(const Point3d& base) : base_(base) {}

    // Always true: the view aligns the cursor to the base point.
    bool GetBasePoint(Point3d& out) override {
        out = base_;
        return true;
    }
    void Draw(const JigCursor& cursor, WorldDraw* draw) override {
        if (!draw) return;
        draw->SetColor(255, 255, 255);
        draw->DrawLine3d(base_, cursor.point);
    }

    const Point3d& Base() const { return base_; }
    void SetBase(const Point3d& base) { base_ = base; }

private:
    Point3d base_;
};

} // namespace sys
